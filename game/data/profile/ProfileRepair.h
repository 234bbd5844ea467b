#pragma once

#include "game/data/profile/PlayerDataVO.h"

#include <cstdint>
#include <set>
#include <string>

namespace game {

class ChapterProxy;
class DataTableProxy;

// Checks a profile read from the save against what the game can use, field by field. A field
// out of range takes the new player's value for it (the "PlayerData" profile), traced once per
// field as "profile repaired <field> <old> -> <new>"; the good fields around it stay. List
// entries that name no table row are dropped. A save is outside input: an edited one must give
// a profile that plays, never a crash or one that can never start a level.
class ProfileRepair {
public:
    // The limits of fields without a table cap.
    static constexpr int64_t MaxCurrency = 1'000'000'000'000'000;  // gold, diamonds, points
    static constexpr int32_t MaxCount = 1'000'000'000;  // experience, scores, copies, days
    static constexpr int32_t MaxStamina = 1'000'000;    // items may stock above the maximum
    static constexpr int32_t MaxHealth = 1'000'000;
    static constexpr float MinSpeed = 0.1f;  // units per second
    static constexpr float MaxSpeed = 100.0f;
    static constexpr size_t MaxTextLength = 64;  // uid and names, in bytes
    static constexpr size_t MaxOrderIds = 1000;  // a store never re-delivers an older order
    static constexpr size_t MaxOrderIdLength = 256;
    static constexpr int FirstYear = 2000;  // ticks lie in these years, or are 0 ("never")
    static constexpr int LastYear = 2200;

    // `fresh` is the new player's profile with its recovery time set; an empty uid there draws
    // a new one for a save without a usable uid.
    ProfileRepair(const PlayerDataVO& fresh, DataTableProxy* tables, ChapterProxy* chapters);

    // Repairs `vo` in place; false when it still cannot be played (no weapon can be mounted).
    bool Repair(PlayerDataVO& vo);
    int repairedFields() const { return static_cast<int>(traced.size()); }

    // Drops the oldest ids beyond MaxOrderIds.
    static void BoundOrderIds(std::vector<std::string>& ids);

private:
    void Traced(const std::string& field, const std::string& old, const std::string& now);
    template <typename T>
    void InRange(const char* field, T& value, T low, T high, T freshValue);
    void Ticks(const char* field, int64_t& ticks, int64_t freshValue);
    void Text(const char* field, std::string& text, const std::string& freshValue);
    void Stages(PlayerDataVO& vo);
    void Weapons(PlayerDataVO& vo);
    void Talents(PlayerDataVO& vo);
    void Bag(PlayerDataVO& vo);
    void Rest(PlayerDataVO& vo);
    bool NamesItem(int id) const;
    // The highest level a weapon reaches by its attribute and cost rows; MaxCount without rows.
    int TopLevel(const char* attributes, int attributeId, const char* costs, int costId) const;

    const PlayerDataVO& fresh;
    DataTableProxy* tables;
    ChapterProxy* chapters;
    std::set<std::string> traced;
};

}  // namespace game
