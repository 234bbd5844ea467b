/*
 * Works out what a label shows by dropping complete tags when rich text is on, then counting
 * characters in what remains.
 */
#include "engine/ui/Text.h"

namespace engine {

std::string Text::StripTags(const std::string& s) {
    std::string out;
    out.reserve(s.size());
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '<') {
            const size_t close = s.find('>', i + 1);
            if (close != std::string::npos) {
                i = close;
                continue;
            }
        }
        out += s[i];
    }
    return out;
}

int Text::CodePointCount(const std::string& s) {
    int n = 0;
    // UTF-8 continuation bytes have the form 10xxxxxx and are skipped, so a two-byte letter counts
    // once.
    for (unsigned char c : s)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

std::string Text::VisibleText() const {
    return richText ? StripTags(text) : text;
}

int Text::VisibleLength() const {
    return CodePointCount(VisibleText());
}

}  // namespace engine
