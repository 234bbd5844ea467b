#include "engine/json/JsonUtil.h"

#include "engine/core/Log.h"

#include <charconv>

namespace engine {

std::optional<Json> JsonUtil::Parse(std::string_view text, std::string_view what) {
    Json j = Json::parse(text.begin(), text.end(), nullptr, false);
    if (j.is_discarded()) {
        if (!what.empty()) Log::Error("JsonUtil::Parse: {} is not valid JSON", what);
        return std::nullopt;
    }
    return j;
}

bool JsonUtil::ParseInt(std::string_view text, int& out) {
    if (text.empty()) return false;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}

bool JsonUtil::ParseInt64(std::string_view text, long long& out) {
    if (text.empty()) return false;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}

std::vector<std::pair<int, const Json*>> JsonUtil::IntKeyedRows(const Json& table,
                                                                std::string_view tableName) {
    std::vector<std::pair<int, const Json*>> rows;
    if (!table.is_object()) return rows;
    rows.reserve(table.size());
    for (auto it = table.begin(); it != table.end(); ++it) {
        int id = 0;
        if (!ParseInt(it.key(), id)) {
            Log::Warning("JsonUtil::IntKeyedRows: {} has a row key that is not an id: {}",
                         tableName, it.key());
            continue;
        }
        rows.emplace_back(id, &it.value());
    }
    return rows;
}

}  // namespace engine
