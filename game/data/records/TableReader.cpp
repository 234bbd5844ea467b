/*
 * Turns loosely typed JSON into C++ values: each reader accepts several forms of a value, such as
 * a number written as text, and returns false with an error text when none fits. Integers and
 * vectors that have the right form but are too large count as read, with the output left
 * untouched, so whatever the caller put there beforehand stays. Keys are matched by exact
 * spelling, then without regard to ASCII case.
 */
#include "game/data/records/TableReader.h"

#include <charconv>
#include <cmath>

namespace game {

namespace {

char Lower(char c) {
    // Only ASCII letters are folded, whatever the locale; other bytes must match exactly.
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

}  // namespace

bool TableReader::SameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (Lower(a[i]) != Lower(b[i])) return false;
    return true;
}

const engine::Json* TableReader::FindKey(const engine::Json& object, std::string_view name) {
    // Exact spelling first: the common case, and it wins over a key differing only in case.
    auto exact = object.find(name);
    // The pointer leads into `object` itself, so it is usable only while that object lives and
    // keeps the entry.
    if (exact != object.end()) return &*exact;
    for (auto it = object.begin(); it != object.end(); ++it)
        if (SameName(it.key(), name)) return &it.value();
    return nullptr;
}

std::optional<engine::Json> TableReader::ParseObject(std::string_view text, std::string& error) {
    // Saves end in the NULs of the cipher's zero padding; they are not part of the text.
    while (!text.empty() && text.back() == '\0') text.remove_suffix(1);
    std::optional<engine::Json> json = engine::JsonUtil::Parse(text, error);
    // Valid JSON of another kind, such as [1, 2], is refused here as well.
    if (json && !json->is_object()) {
        error = std::string("the text is ") + json->type_name() + ", not an object";
        return std::nullopt;
    }
    return json;
}

double TableReader::ShortestFloat(float v) {
    if (!std::isfinite(v)) return 0;  // JSON has no NaN or infinity
    char text[32];
    // Going through the shortest text keeps decimals short: 0.1f becomes the double 0.1, where a
    // plain cast gives 0.10000000149011612.
    auto [end, ec] = std::to_chars(text, text + sizeof text, v);
    double out = v;
    if (ec == std::errc()) std::from_chars(text, end, out);
    return out;
}

bool TableReader::ReadBool(const engine::Json& j, bool& out, std::string& error) {
    if (j.is_boolean()) {
        out = j.get<bool>();
        return true;
    }
    if (j.is_number()) {
        out = j.get<double>() != 0;
        return true;
    }
    if (j.is_string()) {
        const auto& s = j.get_ref<const std::string&>();
        if (SameName(s, "true") || s == "1") {
            out = true;
            return true;
        }
        if (SameName(s, "false") || s == "0") {
            out = false;
            return true;
        }
    }
    error = std::string("expected a boolean, got ") + engine::JsonUtil::Excerpt(j);
    return false;
}

// Returns true on purpose: the message is filled in, but the caller carries on with its untouched
// output.
bool TableReader::OutOfRange(const engine::Json& j, std::string& error) {
    error = "value " + engine::JsonUtil::Excerpt(j) + " out of range, read as the default";
    return true;
}

bool TableReader::ReadInteger(const engine::Json& j, long long& out, std::string& error,
                              bool& inRange) {
    inRange = true;
    if (j.is_number_integer()) {
        // Values from 2^63 up do not fit a long long and would turn negative in the conversion
        // below.
        if (j.is_number_unsigned() && j.get<unsigned long long>() > 9223372036854775807ULL) {
            inRange = false;
            return true;
        }
        out = j.get<long long>();
        return true;
    }
    if (j.is_number_float()) {
        double d = j.get<double>();
        // The bound lies just under 2^63 (about 9.22e18), because casting a double beyond the
        // integer's range is undefined.
        if (!std::isfinite(d) || std::fabs(d) > 9.2e18) {
            inRange = false;
            return true;
        }
        // The fraction is cut towards zero: 3.7 gives 3 and -3.7 gives -3.
        out = static_cast<long long>(d);  // table tools write 3.0 for 3
        return true;
    }
    if (j.is_boolean()) {
        out = j.get<bool>() ? 1 : 0;
        return true;
    }
    if (j.is_string()) {
        const auto& s = j.get_ref<const std::string&>();
        if (engine::JsonUtil::ParseInt64(s, out)) return true;
        long long ignored = 0;
        // Parsed again to tell two failures apart: a text made up wholly of too many digits is out
        // of range, while "12x" is an error.
        auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), ignored);
        if (!s.empty() && ec == std::errc::result_out_of_range && ptr == s.data() + s.size()) {
            inRange = false;
            return true;
        }
    }
    error = std::string("expected an integer, got ") + engine::JsonUtil::Excerpt(j);
    return false;
}

bool TableReader::ReadNumber(const engine::Json& j, double& out, std::string& error) {
    if (j.is_number()) {
        out = j.get<double>();
        return true;
    }
    if (j.is_string()) {
        const auto& s = j.get_ref<const std::string&>();
        auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
        // The whole text must be used up, so "1.5m" is refused although it starts with a number.
        if (!s.empty() && ec == std::errc() && ptr == s.data() + s.size()) return true;
    }
    error = std::string("expected a number, got ") + engine::JsonUtil::Excerpt(j);
    return false;
}

bool TableReader::ReadString(const engine::Json& j, std::string& out, std::string& error) {
    if (j.is_string()) {
        out = j.get<std::string>();
        return true;
    }
    if (j.is_number() || j.is_boolean()) {
        // dump writes the JSON spelling, so 12 becomes "12" and true becomes "true".
        out = j.dump();
        return true;
    }
    error = std::string("expected a text, got ") + j.type_name();
    return false;
}

bool TableReader::ReadVector2(const engine::Json& j, glm::vec2& out, std::string& error) {
    double x = 0, y = 0;
    auto take = [&] {
        const double limit = std::numeric_limits<float>::max();
        // Checked while still doubles, since narrowing a value beyond float's range is undefined.
        if (!std::isfinite(x) || !std::isfinite(y) || std::fabs(x) > limit || std::fabs(y) > limit)
            return OutOfRange(j, error);
        out = glm::vec2(static_cast<float>(x), static_cast<float>(y));
        return true;
    };
    if (j.is_array() && j.size() == 2 && ReadNumber(j[0], x, error) && ReadNumber(j[1], y, error))
        return take();
    if (j.is_object()) {
        const engine::Json* jx = FindKey(j, "x");
        const engine::Json* jy = FindKey(j, "y");
        // A missing axis stays 0: {"x": 2} reads as (2, 0).
        if ((!jx || ReadNumber(*jx, x, error)) && (!jy || ReadNumber(*jy, y, error))) return take();
    }
    // Replaces the message of a failed axis with one that shows the whole value.
    error = std::string("expected a 2D vector, got ") + engine::JsonUtil::Excerpt(j);
    return false;
}

}  // namespace game
