#pragma once

#include "engine/ui/Graphic.h"

#include <string>

namespace engine {

enum class TextAlignment {
    TopLeft,
    Top,
    TopRight,
    Left,
    Center,
    Right,
    BottomLeft,
    Bottom,
    BottomRight,
};

// A rich-text label. The text is kept exactly as given; with richText on, tags such as
// <color=red>...</color> style the text and are not shown.
class Text : public Graphic {
public:
    std::string text;
    bool richText = true;
    TextAlignment alignment = TextAlignment::TopLeft;
    float fontSize = 36;

    void SetText(std::string t) { text = std::move(t); }
    // What the player reads: the text without its tags (when rich text is on).
    std::string VisibleText() const;
    // The number of characters shown (code points, tags left out).
    int VisibleLength() const;

    // Strips "<...>" tags; a lone "<" that never closes is kept as text.
    static std::string StripTags(const std::string& text);
    static int CodePointCount(const std::string& text);
};

}  // namespace engine
