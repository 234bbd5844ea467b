/*
 * Parses text fields strictly: white space at both ends is trimmed, a leading plus is dropped for
 * numbers, and the whole remainder must be a valid value. Nothing is thrown for bad text, so a
 * caller can't tell "0" from a failed parse.
 */
#include "game/data/utils/ConvertUtils.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <string_view>

namespace game {

namespace {

// The view points into `str`, so it must not outlive that string.
std::string_view Trimmed(const std::string& str) {
    std::string_view s(str);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
    return s;
}

// from_chars takes no leading "+"; the tables sometimes write one.
std::string_view WithoutPlus(std::string_view s) {
    // "+5" becomes "5", while "+-5" keeps its plus so that from_chars rejects it instead of
    // reading -5.
    if (s.size() > 1 && s.front() == '+' && s[1] != '-' && s[1] != '+') s.remove_prefix(1);
    return s;
}

}  // namespace

int ConvertUtils::ToInt(const std::string& str) {
    std::string_view s = WithoutPlus(Trimmed(str));
    int value = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    // "12abc" stops before the end and gives 0, not 12; an overflowing number sets `ec` and gives
    // 0 too.
    if (ec != std::errc() || end != s.data() + s.size()) return 0;
    return value;
}

float ConvertUtils::ToFloat(const std::string& str) {
    std::string_view s = WithoutPlus(Trimmed(str));
    float value = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    if (ec != std::errc() || end != s.data() + s.size()) return 0;
    return value;
}

bool ConvertUtils::ToBoolean(const std::string& str) {
    std::string word(Trimmed(str));
    std::transform(word.begin(), word.end(), word.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return word == "true";
}

}  // namespace game
