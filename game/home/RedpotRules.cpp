/*
 * Answers yes-or-no questions about the profile against the config tables, and picks the chest
 * whose countdown should be shown. The methods are static and keep no state between calls, so a
 * result holds only for the moment it was asked. The talent checks build on one another:
 * AnyTalentCanUpgrade asks TalentCanUpgrade, which in turn gates on Reached. ScanChests may write
 * to the profile; it does not save, but reports the change in its result.
 */
#include "game/home/RedpotRules.h"

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "game/data/profile/CharacterProxy.h"
#include "game/data/tables/ChapterProxy.h"
#include "game/data/tables/DataTableProxy.h"
#include "game/data/tables/GameConsts.h"
#include "game/data/tables/ItemConfigData.h"
#include "game/data/tables/TalentDataVO.h"
#include "game/data/tables/UpgradeConsumeData.h"
#include "game/data/tables/UpgradeStarConsumeData.h"
#include "game/data/tables/WeaponDataVO.h"

#include <fmt/format.h>

namespace game {

namespace {

using Tables = GameConsts::DataTable;

}  // namespace

bool RedpotRules::Reached(const UpgradeConsumeData& cost, int chapter, int stageIndex) {
    // With ChaptersLimit 3 and PassLimit 5, chapter 3 fails at position 4 and passes at 5, while
    // chapter 4 passes even at position 0.
    return chapter > cost.ChaptersLimit ||
           (chapter == cost.ChaptersLimit && stageIndex >= cost.PassLimit);
}

bool RedpotRules::TalentCanUpgrade(CharacterProxy& character, DataTableProxy& tables,
                                   ChapterProxy& chapters, const TalentData& talent) {
    const TalentDataVO* row = tables.GetVO<TalentDataVO>(Tables::TalentData, talent.id);
    const UpgradeConsumeData* cost =
        row ? tables.GetConsume(row->ConsumeId, talent.level) : nullptr;
    if (!cost) return false;
    const int chapter = character.Chapter();
    const int stageIndex = chapters.GetStageIndex(chapter, character.Stage());
    // Slot 1 holds the price in remould points. A price of 0 marks the maximum level and has to be
    // refused explicitly, since a balance of 0 would already cover it.
    const int64_t need = cost->ConsumeNum.Get(1);
    return Reached(*cost, chapter, stageIndex) && need != 0 && character.Remould() >= need;
}

bool RedpotRules::AnyTalentCanUpgrade(CharacterProxy& character, DataTableProxy& tables,
                                      ChapterProxy& chapters) {
    for (const TalentData& talent : character.Talents())
        if (TalentCanUpgrade(character, tables, chapters, talent)) return true;
    return false;
}

bool RedpotRules::WeaponReady(CharacterProxy& character, DataTableProxy& tables) {
    // Our fix: an equipped weapon without its record or rows is not ready, rather than read.
    bool levelReady = false;
    const WeaponData* equipped = character.GetPlayerWeapon(character.WeaponId());
    const WeaponDataVO* row =
        equipped ? tables.GetVO<WeaponDataVO>(Tables::Weapon, equipped->id) : nullptr;
    const UpgradeConsumeData* cost =
        row ? tables.GetConsume(row->WeaponConsume, equipped->level) : nullptr;
    if (cost && cost->ConsumeNum.Get(1) != 0) {
        // Readiness is assumed here and withdrawn at the first shortfall, so all listed items must
        // be covered together.
        levelReady = true;
        for (const auto& [slot, itemId] : cost->ItemID) {
            // ItemID and ConsumeNum share slot numbers: the item in slot 2 is needed in the amount
            // ConsumeNum holds for slot 2. Gold is compared with its own balance instead of an
            // item count.
            const int64_t need = cost->ConsumeNum.Get(slot);
            const int64_t held = itemId == GameConsts::ItemID::Gold
                                     ? character.Gold()
                                     : character.GetItemCount(itemId);
            if (held < need) {
                levelReady = false;
                break;
            }
        }
    }
    if (levelReady) return true;
    for (const WeaponData& weapon : character.Weapons()) {
        const WeaponDataVO* vo = tables.GetVO<WeaponDataVO>(Tables::Weapon, weapon.id);
        const UpgradeStarConsumeData* star =
            vo ? tables.GetUpGradeStarData(vo->WeaponStar, weapon.grade) : nullptr;
        // The comparison is strict: at a cost of 3, a count of 3 is not enough but 4 is, so one is
        // left over after paying.
        if (star && star->CostWeaponNum != 0 && weapon.count > star->CostWeaponNum) return true;
    }
    return false;
}

std::optional<bool> RedpotRules::ChallengeReady(CharacterProxy& character) {
    int remaining = 0;
    for (LevelType type :
         {LevelType::Boss, LevelType::TreasureChest, LevelType::Occupy, LevelType::Rescue}) {
        const ChallengeData* record = character.GetChallengeDataWithType(type);
        // One missing record voids the whole answer, even if earlier types had tries left, so
        // callers must handle nullopt apart from false.
        if (!record) {
            engine::Log::Error("日常玩法数据为空，请检查");
            return std::nullopt;
        }
        remaining += record->remainingTimes;
    }
    return remaining > 0;
}

bool RedpotRules::DailyTaskReady(CharacterProxy& character) {
    for (const DailyTaskData& task : character.DailyTask())
        if (task.taskStatus == DailyTaskStatus::NotReceived) return true;
    // A box counts only between becoming receivable and being taken.
    for (const game::DailyTaskReward& box : character.DailyTaskReward())
        if (box.canReceived && !box.isReceived) return true;
    return false;
}

RedpotRules::ChestScan RedpotRules::ScanChests(CharacterProxy& character, DataTableProxy& tables,
                                               int64_t now) {
    ChestScan scan;
    PlayerDataVO* vo = character.player();
    if (!vo) return scan;
    // Taken by reference, so a time filled in below lands in the profile itself and not in a copy.
    for (ChestData& chest : vo->chests) {
        if (chest.amount <= 0) continue;
        // A timestamp of 0 means not started. Effect parameter 2 gives the wait in seconds,
        // converted to ticks: 3600 becomes now + 3600 * TicksPerSecond. Without that parameter the
        // 0 stays and the due test below succeeds.
        if (chest.timestamp == 0) {
            const ItemConfigData* row = tables.GetVO<ItemConfigData>(Tables::Item, chest.id);
            if (const int* seconds = row ? row->EffectParams.Find(2) : nullptr) {
                chest.timestamp = now + *seconds * engine::DateTime::TicksPerSecond;
                scan.changed = true;
            }
        }
        if (now >= chest.timestamp) {
            scan.due = true;
            // A due chest makes any countdown pointless, so the candidate found so far is dropped.
            // The scan stops here, and chests further on keep their unset times until a later scan
            // reaches them.
            scan.showChest.reset();
            break;
        }
        // On equal times the earlier chest in the list stays, as only a strictly smaller time
        // replaces it.
        if (!scan.showChest || chest.timestamp < scan.showChest->timestamp) scan.showChest = chest;
    }
    return scan;
}

std::string RedpotRules::CountdownText(int64_t spanTicks) {
    // Negative spans become 00:00:00, and so does a last fraction of a second. 90061 seconds, a
    // day plus 1:01:01, gives 01:01:01 because the whole day is dropped.
    const int64_t seconds = spanTicks > 0 ? spanTicks / engine::DateTime::TicksPerSecond : 0;
    return fmt::format("{:02}:{:02}:{:02}", (seconds / 3600) % 24, (seconds / 60) % 60,
                       seconds % 60);
}

}  // namespace game
