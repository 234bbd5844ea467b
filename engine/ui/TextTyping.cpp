/*
 * Computes a single moment of a typing effect from its arguments alone, keeping no state between
 * calls. The target is split into characters and tags, progress is turned into a count of
 * characters to show, and the untyped part is filled with scrambled characters or the tail of the
 * old text.
 */
#include "engine/ui/TextTyping.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine {
namespace {

// Splits into visible code points and whole tags.
struct Piece {
    std::string text;
    bool isTag = false;
};

std::vector<Piece> Split(const std::string& s, bool richText) {
    std::vector<Piece> out;
    for (size_t i = 0; i < s.size();) {
        if (richText && s[i] == '<') {
            const size_t close = s.find('>', i + 1);
            if (close != std::string::npos) {
                out.push_back({s.substr(i, close - i + 1), true});
                i = close + 1;
                continue;
            }
        }
        // The UTF-8 lead byte gives the length of the character. The clamp below keeps a sequence
        // cut off at the end of the string within bounds.
        size_t len = 1;
        const unsigned char c = static_cast<unsigned char>(s[i]);
        if (c >= 0xF0)
            len = 4;
        else if (c >= 0xE0)
            len = 3;
        else if (c >= 0xC0)
            len = 2;
        len = std::min(len, s.size() - i);
        out.push_back({s.substr(i, len), false});
        i += len;
    }
    return out;
}

std::string ScrambleSet(ScrambleMode mode, const std::string& custom) {
    switch (mode) {
        case ScrambleMode::All:
            return "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
        case ScrambleMode::Uppercase:
            return "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
        case ScrambleMode::Lowercase:
            return "abcdefghijklmnopqrstuvwxyz";
        case ScrambleMode::Numerals:
            return "0123456789";
        case ScrambleMode::Custom:
            return custom;
        case ScrambleMode::None:
            break;
    }
    return {};
}

}  // namespace

int TextTyping::VisibleLength(const std::string& text, bool richText) {
    int n = 0;
    for (const Piece& p : Split(text, richText))
        if (!p.isTag) ++n;
    return n;
}

std::string TextTyping::At(const std::string& from, const std::string& to, float progress,
                           bool richText, ScrambleMode scramble, const std::string& scrambleChars,
                           uint32_t seed) {
    const std::vector<Piece> target = Split(to, richText);
    int total = 0;
    for (const Piece& p : target)
        if (!p.isTag) ++total;
    progress = std::clamp(progress, 0.0f, 1.0f);
    // Rounds to the nearest character: progress 0.5 over 5 characters gives 3.
    const int shown = progress >= 1 ? total : static_cast<int>(std::round(progress * total));
    // A tag is written once a character after it shows; a closing tag as soon as it is reached.
    std::string out, pending;
    int visible = 0;
    for (const Piece& p : target) {
        // For "a<b>b</b>" with one character shown, "<b>" waits in pending and is dropped at the
        // break, leaving just "a". The break comes at the next character, not right after the last
        // shown one, so a closing tag directly behind it is still written.
        if (p.isTag) {
            if (pending.empty() && p.text.rfind("</", 0) == 0 && visible > 0)
                out += p.text;
            else
                pending += p.text;
            continue;
        }
        if (visible >= shown) break;
        ++visible;
        out += pending + p.text;
        pending.clear();
    }
    if (shown >= total) return out;
    const std::string set = ScrambleSet(scramble, scrambleChars);
    // An empty set, from None or an empty custom string, goes on to the old text and never reaches
    // the modulo by zero.
    if (!set.empty()) {
        // Mixing in the shown count changes the scramble with each typed character, while equal
        // arguments repeat it. Unsigned arithmetic wraps by design of the language.
        uint32_t state = seed * 2654435761u + static_cast<uint32_t>(shown) * 40503u + 1u;
        for (int i = shown; i < total; ++i) {
            state = state * 1664525u + 1013904223u;
            out += set[(state >> 8) % set.size()];
        }
        return out;
    }
    // Typing over an old text replaces it character by character.
    const std::vector<Piece> old = Split(from, false);
    // With "hello" as the old text and two characters of "HEY" shown, the result is "HEllo".
    for (size_t i = static_cast<size_t>(shown); i < old.size(); ++i) out += old[i].text;
    return out;
}

}  // namespace engine
