#pragma once

#include "game/data/profile/ChestData.h"

#include <cstdint>
#include <optional>
#include <string>

namespace game {

class ChapterProxy;
class CharacterProxy;
class DataTableProxy;
struct TalentData;
struct UpgradeConsumeData;

// The rules behind the home screen's red dots. Each reads the profile and the tables only;
// the chest scan alone fills in chest times the bag has not started yet.
class RedpotRules {
public:
    // The chapter and stage position an upgrade waits for have been reached: a later chapter
    // at once, the limit chapter itself from its PassLimit position on.
    static bool Reached(const UpgradeConsumeData& cost, int chapter, int stageIndex);
    // Reached, not at the maximum level, and the remould points cover the cost. A talent
    // without a "Talent_C" or cost row cannot be upgraded.
    static bool TalentCanUpgrade(CharacterProxy& character, DataTableProxy& tables,
                                 ChapterProxy& chapters, const TalentData& talent);
    // Some talent of the profile, in profile order, can be upgraded now.
    static bool AnyTalentCanUpgrade(CharacterProxy& character, DataTableProxy& tables,
                                    ChapterProxy& chapters);
    // The equipped weapon can go up a level, or some owned weapon up a star.
    static bool WeaponReady(CharacterProxy& character, DataTableProxy& tables);
    // Tries left in the four challenges; none (logged) when a record is missing.
    static std::optional<bool> ChallengeReady(CharacterProxy& character);
    // A finished daily task or a score chest waits to be taken.
    static bool DailyTaskReady(CharacterProxy& character);

    struct ChestScan {
        bool due = false;                    // a chest may be opened now
        std::optional<ChestData> showChest;  // else the one whose time comes first
        bool changed = false;                // a chest time was filled in
    };
    // The profile's chests in order until one is due; a chest without a time gets now plus its
    // item's unlock seconds, and one whose item has none is due at once.
    static ChestScan ScanChests(CharacterProxy& character, DataTableProxy& tables, int64_t now);
    // A span as "hh:mm:ss"; the hours are those of the span's day part (0 to 23).
    static std::string CountdownText(int64_t spanTicks);
};

}  // namespace game
