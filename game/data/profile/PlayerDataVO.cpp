/*
 * Lets the record reader and writer handle an absent bag video record as JSON null, and copies a
 * profile by writing and rereading it, so the copy carries just the fields GAME_RECORD lists.
 */
#include "game/data/profile/PlayerDataVO.h"

#include "engine/core/Log.h"

namespace game {

template <>
bool TableReader::ReadValue<std::optional<BagAdLimitData>>(const engine::Json& j,
                                                           std::optional<BagAdLimitData>& out,
                                                           std::string& error) {
    if (j.is_null()) {
        out.reset();
        return true;
    }
    // Read into a local first, so a failed read leaves the caller's value untouched.
    BagAdLimitData value;
    if (!ReadRecord(j, value, error)) return false;
    out = value;
    return true;
}

template <>
engine::Json TableReader::WriteValue<std::optional<BagAdLimitData>>(
    const std::optional<BagAdLimitData>& v) {
    return v ? WriteRecord(*v) : engine::Json(nullptr);
}

PlayerDataVO PlayerDataVO::Clone() const {
    PlayerDataVO copy;
    std::string error;
    if (!TableReader::ReadRecord(TableReader::WriteRecord(*this), copy, error))
        engine::Log::Error("PlayerDataVO::Clone: {}", error);
    return copy;
}

}  // namespace game
