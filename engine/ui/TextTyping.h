#pragma once

#include <cstdint>
#include <string>

namespace engine {

enum class ScrambleMode { None, All, Uppercase, Lowercase, Numerals, Custom };

// The text of a typing effect part way through: the first visible characters of `to` (whole
// code points; rich-text tags come in whole, never half shown), then either the rest of `from`
// or scrambled characters for the part not typed yet.
class TextTyping {
public:
    static std::string At(const std::string& from, const std::string& to, float progress,
                          bool richText, ScrambleMode scramble = ScrambleMode::None,
                          const std::string& scrambleChars = {}, uint32_t seed = 0);
    // Visible characters of a text (code points, tags left out when richText).
    static int VisibleLength(const std::string& text, bool richText);
};

}  // namespace engine
