#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

// Objects keep their keys in text order: tables rely on row order and saves on field order.
using Json = nlohmann::ordered_json;

// Tolerant JSON reading for tables, saves and messages.
class JsonUtil {
public:
    // Deeper than this is refused as a parse error. Our files nest a dozen levels at most; the
    // bound keeps every walk over a parsed value (copies, dumps, record reads) off the stack's
    // edge, whatever a damaged save or a hostile message holds.
    static constexpr int MaxDepth = 256;

    // Every text from outside goes through here: saves, tables, settings, templates, scenes,
    // the index, bridge messages. Null on a parse error (logged with `what` when given). The
    // message gives the reason and the byte, never the text, so a save's contents stay private.
    static std::optional<Json> Parse(std::string_view text, std::string_view what = {});
    // The same, with the reason in `error` instead of the log.
    static std::optional<Json> Parse(std::string_view text, std::string& error);

    // A value for a message: its JSON text cut to `maxLength` characters with "...".
    static std::string Excerpt(const Json& value, size_t maxLength = 48);

    // The field's value, or `fallback` when it is missing, null or of another type.
    template <typename T>
    static T Read(const Json& object, std::string_view key, T fallback = T{}) {
        if (!object.is_object()) return fallback;
        auto it = object.find(key);
        if (it == object.end() || it->is_null()) return fallback;
        try {
            return it->template get<T>();
        } catch (const nlohmann::json::exception&) {
            return fallback;
        }
    }

    // Whole-string integer parse; "12x", "" and overflow fail.
    static bool ParseInt(std::string_view text, int& out);
    static bool ParseInt64(std::string_view text, long long& out);

    // Rows of an object keyed by integer ids written as strings, in text order. A key that is
    // not an integer is logged under `table` and skipped.
    static std::vector<std::pair<int, const Json*>> IntKeyedRows(const Json& table,
                                                                 std::string_view tableName = {});
};

}  // namespace engine
