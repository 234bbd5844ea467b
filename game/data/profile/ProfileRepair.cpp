/*
 * Brings a player profile back to values the game can work with, changing it in place, and tells
 * whether a hero can be created from it. Repair checks identity, health and speed itself, then
 * passes the profile to the steps for weapons, stages, talents, bag and the rest. A bad single
 * value is replaced by the new player's value or a fixed fallback, while a bad list entry is
 * usually dropped. The steps share the set of traced fields, so a field repaired many times is
 * traced once. Without tables or chapters, the checks that need them let values pass.
 */
#include "game/data/profile/ProfileRepair.h"

#include "engine/core/Clock.h"
#include "engine/core/Guid.h"
#include "engine/core/Trace.h"
#include "game/data/tables/ChapterProxy.h"
#include "game/data/tables/DataTableProxy.h"
#include "game/data/tables/GameConsts.h"
#include "game/data/tables/ItemConfigData.h"
#include "game/data/tables/PlayerLevelData.h"
#include "game/data/tables/TalentDataVO.h"
#include "game/data/tables/UpgradeConsumeData.h"
#include "game/data/tables/UpgradeStarConsumeData.h"
#include "game/data/tables/WeaponAttribute.h"
#include "game/data/tables/WeaponDataVO.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace game {

namespace {

using Tables = GameConsts::DataTable;

int64_t YearTicks(int year) {
    engine::DateTime start;
    start.year = year;
    return start.ToTicks();
}

template <typename T>
std::string Shown(const T& value) {
    if constexpr (std::is_same_v<T, int16_t> || std::is_same_v<T, uint16_t>)
        return std::to_string(static_cast<int>(value));
    else
        return fmt::format("{}", value);
}

// A text too long to trace whole is shown by its length.
std::string ShownText(const std::string& text) {
    if (text.size() > ProfileRepair::MaxTextLength) return fmt::format("({} bytes)", text.size());
    // An empty text is shown as two quotes, so the trace line still has something on both sides of
    // its arrow.
    return text.empty() ? std::string("\"\"") : text;
}

}  // namespace

// Both pointers may be null: without tables any id counts as known and the level limits widen to
// MaxCount, and without chapters the stages are left alone.
ProfileRepair::ProfileRepair(const PlayerDataVO& fresh, DataTableProxy* tables,
                             ChapterProxy* chapters)
    : fresh(fresh), tables(tables), chapters(chapters) {}

// Only traces; the caller does the repair. Later bad entries of the same field are therefore still
// repaired, though no further line appears. The old value has to be passed before it is
// overwritten.
void ProfileRepair::Traced(const std::string& field, const std::string& old,
                           const std::string& now) {
    // Once per field: a list of a million bad entries is one line.
    if (!traced.insert(field).second) return;
    engine::Trace::Event("profile", "repaired {} {} -> {}", field, old, now);
}

// Both bounds are allowed values. A value outside is not clamped to the nearer bound but takes the
// new player's value, or low if that is out of range as well: for 0 to 98, a saved 120 becomes 40
// when the new player has 40, and 0 when the new player has 200.
template <typename T>
void ProfileRepair::InRange(const char* field, T& value, T low, T high, T freshValue) {
    if (value >= low && value <= high) return;
    const T repaired = freshValue >= low && freshValue <= high ? freshValue : low;
    Traced(field, Shown(value), Shown(repaired));
    value = repaired;
}

void ProfileRepair::Ticks(const char* field, int64_t& ticks, int64_t freshValue) {
    // 0 passes as "not set", as with a VIP time that was never bought. The upper end is exclusive
    // at the start of the year after LastYear, so LastYear itself counts in full.
    if (ticks == 0 || (ticks >= YearTicks(FirstYear) && ticks < YearTicks(LastYear + 1))) return;
    Traced(field, Shown(ticks), Shown(freshValue));
    ticks = freshValue;
}

// Treats an empty text as bad too, so a field that may be empty has to be tested by its caller
// first.
void ProfileRepair::Text(const char* field, std::string& text, const std::string& freshValue) {
    if (!text.empty() && text.size() <= MaxTextLength) return;
    Traced(field, ShownText(text), ShownText(freshValue));
    text = freshValue;
}

// False means no weapon was left to equip. Weapons() points weaponId at an owned weapon whenever
// the list has one, so this happens only when neither the profile nor the new player offers a
// known weapon.
bool ProfileRepair::Repair(PlayerDataVO& vo) {
    // A new identity is drawn only when needed: drawing moves the seeded random source.
    if (vo.uid.empty() || vo.uid.size() > MaxTextLength)
        Text("uid", vo.uid, fresh.uid.empty() ? engine::Guid::NewGuid() : fresh.uid);
    // An empty name is allowed, hence the length test here: Text alone would replace it.
    if (vo.name.size() > MaxTextLength) Text("name", vo.name, fresh.name);
    InRange("health", vo.health, 1, MaxHealth, fresh.health);
    // NaN is neither below the minimum nor above the maximum, so without isfinite it would pass.
    // The test of the new player's speed uses >= and <=, which NaN fails by itself.
    if (!std::isfinite(vo.speed) || vo.speed < MinSpeed || vo.speed > MaxSpeed) {
        const float repaired =
            fresh.speed >= MinSpeed && fresh.speed <= MaxSpeed ? fresh.speed : MinSpeed;
        Traced("speed", Shown(vo.speed), Shown(repaired));
        vo.speed = repaired;
    }
    Weapons(vo);
    Stages(vo);
    Talents(vo);
    Bag(vo);
    Rest(vo);
    // Without a weapon the hero cannot be created: no level could ever start.
    return std::any_of(vo.weapons.begin(), vo.weapons.end(),
                       [&](const WeaponData& w) { return w.id == vo.weaponId; });
}

// The highest level that either table allows for one weapon. With attribute rows up to level 8 and
// cost rows up to 9, the cost rows lead to 9 + 1 = 10, and 10 is the answer. When no rows are
// found the limit is MaxCount, so a gap in the tables does not reset a player's levels.
int ProfileRepair::TopLevel(const char* attributes, int attributeId, const char* costs,
                            int costId) const {
    if (!tables) return MaxCount;
    int top = 0;
    // Generic because the attribute table and the two cost tables have different row types; all
    // that is needed of a row is its Level. A missing table or group leaves top as it is.
    auto scan = [&top](const auto* grouped, int outerId, int beyond) {
        if (const auto* group = grouped ? grouped->Find(outerId) : nullptr)
            for (const auto& [id, row] : group->rows) top = std::max(top, row.Level + beyond);
    };
    scan(tables->GetGroupedTable<WeaponAttribute>(attributes), attributeId, 0);
    // The cost rows name the level paid from: the last one leads one level further.
    if (std::string(costs) == Tables::WeaponConsume)
        scan(tables->GetGroupedTable<UpgradeConsumeData>(costs), costId, 1);
    else
        scan(tables->GetGroupedTable<UpgradeStarConsumeData>(costs), costId, 1);
    return top > 0 ? top : MaxCount;
}

// Builds a new list in the old order: unknown ids and repeats are dropped, and the first of
// several equal ids stays. The survivors are then limited one by one, and the equipped weapon is
// settled last against the finished list.
void ProfileRepair::Weapons(PlayerDataVO& vo) {
    auto known = [this](int id) {
        return !tables || tables->GetVO<WeaponDataVO>(Tables::Weapon, id) != nullptr;
    };
    std::vector<WeaponData> kept;
    for (WeaponData& w : vo.weapons) {
        if (!known(w.id)) {
            Traced("weapons.id", Shown(w.id), "dropped");
            continue;
        }
        if (std::any_of(kept.begin(), kept.end(),
                        [&](const WeaponData& k) { return k.id == w.id; })) {
            Traced("weapons.id", Shown(w.id) + " twice", "dropped");
            continue;
        }
        // Null only when there are no tables, since unknown ids were dropped above; the limits are
        // then MaxCount.
        const WeaponDataVO* row =
            tables ? tables->GetVO<WeaponDataVO>(Tables::Weapon, w.id) : nullptr;
        const int topLevel = row ? TopLevel(Tables::WeaponAttribute, row->WeaponAttribute,
                                            Tables::WeaponConsume, row->WeaponConsume)
                                 : MaxCount;
        const int topGrade = row ? TopLevel(Tables::WeaponStarAttribute, row->WeaponStarAttribute,
                                            Tables::WeaponStarLevelCost, row->WeaponStar)
                                 : MaxCount;
        // Grade, count and level all fall back to 1, even from above: with a top level of 60, a
        // saved 75 becomes 1.
        InRange("weapons.level", w.level, 1, topLevel, 1);
        InRange("weapons.grade", w.grade, 1, topGrade, 1);
        InRange("weapons.count", w.count, 1, MaxCount, 1);
        kept.push_back(w);
    }
    // The new player's weapons have to be known to the table too, so the list can still end up
    // empty, which makes Repair return false.
    if (kept.empty()) {
        for (const WeaponData& w : fresh.weapons)
            if (known(w.id)) kept.push_back(w);
        Traced("weapons", vo.weapons.empty() ? "none" : "none usable",
               fmt::format("{} of the new player", kept.size()));
    }
    // Not earlier, because the trace above needs the old list to tell "none" from "none usable",
    // and not later, because owned() below has to search the repaired one.
    vo.weapons = std::move(kept);
    auto owned = [&vo](int id) {
        return std::any_of(vo.weapons.begin(), vo.weapons.end(),
                           [id](const WeaponData& w) { return w.id == id; });
    };
    if (!owned(vo.weaponId) && !vo.weapons.empty()) {
        // Prefers the new player's weapon if it is owned, otherwise the first in the list.
        const int repaired = owned(fresh.weaponId) ? fresh.weaponId : vo.weapons.front().id;
        Traced("weaponId", Shown(vo.weaponId), Shown(repaired));
        vo.weaponId = repaired;
    }
}

void ProfileRepair::Stages(PlayerDataVO& vo) {
    if (!chapters) return;
    // The chapter that holds a stage id, 0 for none.
    auto chapterOf = [this](int stage) {
        for (const auto& [chapter, stages] : chapters->ChapterDic())
            for (const ChapterData& row : stages)
                if (row.Check_level == stage) return chapter;
        return 0;
    };
    // Chapter and stage have to match as a pair. The stage leads: if it belongs to another
    // chapter, only the chapter is corrected and the progress stays. If no chapter holds it, both
    // are replaced together, since a new stage with the old chapter could be another mismatch.
    if (!chapters->GetStageData(vo.chapter, vo.stage)) {
        if (const int chapter = chapterOf(vo.stage); chapter != 0) {
            Traced("chapter", Shown(vo.chapter), Shown(chapter));
            vo.chapter = chapter;
        } else {
            Traced("stage", Shown(vo.stage), Shown(fresh.stage));
            if (vo.chapter != fresh.chapter)
                Traced("chapter", Shown(vo.chapter), Shown(fresh.chapter));
            vo.stage = fresh.stage;
            vo.chapter = fresh.chapter;
        }
    }
    // Only two zeros mean that no promotion is pending; a single zero goes through the lookup like
    // any other pair.
    const bool nonePending = vo.nextStage == 0 && vo.nextChapter == 0;
    // Unlike the current stage, a bad pending pair is not searched for in other chapters: both
    // halves take the new player's values, under one trace entry.
    if (!nonePending && !chapters->GetStageData(vo.nextChapter, vo.nextStage)) {
        Traced("nextStage", Shown(vo.nextStage), Shown(fresh.nextStage));
        vo.nextStage = fresh.nextStage;
        vo.nextChapter = fresh.nextChapter;
    }
}

void ProfileRepair::Talents(PlayerDataVO& vo) {
    std::vector<TalentData> kept;
    for (TalentData& t : vo.talents) {
        const TalentDataVO* row =
            tables ? tables->GetVO<TalentDataVO>(Tables::TalentData, t.id) : nullptr;
        // Without tables row is null for each talent, so the id is judged only when there are
        // tables.
        if (tables && !row) {
            Traced("talents.id", Shown(t.id), "dropped");
            continue;
        }
        // Level 0 is valid here, unlike for weapons, and is also the fallback.
        InRange("talents.level", t.level, 0, MaxCount, 0);
        kept.push_back(t);
    }
    vo.talents = std::move(kept);
}

bool ProfileRepair::NamesItem(int id) const {
    return !tables || tables->GetVO<ItemConfigData>(Tables::Item, id) != nullptr;
}

void ProfileRepair::Bag(PlayerDataVO& vo) {
    // Serves items and chests alike. A bad amount drops the whole entry instead of being replaced;
    // an amount of 0 is kept.
    auto usable = [this](const ItemData& item, const char* field) {
        if (!NamesItem(item.id)) {
            Traced(std::string(field) + ".id", Shown(item.id), "dropped");
            return false;
        }
        if (item.amount < 0 || item.amount > MaxCurrency) {
            Traced(std::string(field) + ".amount", Shown(item.amount), "dropped");
            return false;
        }
        return true;
    };
    std::erase_if(vo.items, [&](const ItemData& i) { return !usable(i, "items"); });
    std::erase_if(vo.chests, [&](const ChestData& c) { return !usable(c, "chests"); });
    // Runs after the removal, so only chests that stay have their time repaired.
    for (ChestData& c : vo.chests) Ticks("chests.timestamp", c.timestamp, 0);
}

void ProfileRepair::Rest(PlayerDataVO& vo) {
    // MaxCount stands when the level table is missing or empty. Otherwise the limit is the highest
    // key in the table, and at least 1.
    int32_t topLevel = MaxCount;
    if (const auto* levels =
            tables ? tables->GetTable<PlayerLevelData>(Tables::PlayerLevel) : nullptr;
        levels && !levels->empty()) {
        topLevel = 1;
        for (const auto& [id, row] : *levels) topLevel = std::max(topLevel, id);
    }
    InRange("level", vo.level, 1, topLevel, fresh.level);
    InRange("exp", vo.exp, 0, MaxCount, fresh.exp);
    // The zero is written as int64_t because the template needs one type for value and bounds; a
    // plain 0 would not compile here.
    InRange("gold", vo.gold, int64_t{0}, MaxCurrency, fresh.gold);
    InRange("remouldPoint", vo.remouldPoint, int64_t{0}, MaxCurrency, fresh.remouldPoint);
    InRange("diamond", vo.diamond, int64_t{0}, MaxCurrency, fresh.diamond);
    InRange("stamina", vo.stamina, 0, MaxStamina, fresh.stamina);
    InRange("dropRandomNum", vo.dropRandomNum, 0, 98, fresh.dropRandomNum);
    InRange("playerOccScore", vo.playerOccScore, 0, MaxCount, fresh.playerOccScore);
    Ticks("nextRefreshTimestamp", vo.nextRefreshTimestamp, fresh.nextRefreshTimestamp);
    Ticks("vipExpiredTimestamp", vo.vipExpiredTimestamp, fresh.vipExpiredTimestamp);
    Ticks("lastStaminaRecoverTimestamp", vo.lastStaminaRecoverTimestamp,
          fresh.lastStaminaRecoverTimestamp);
    // The target has to be repaired before the current score, whose upper limit it is. With a
    // target of 150, a score of 200 goes back to 0.
    InRange("targetDailyTaskScore", vo.targetDailyTaskScore, 0, MaxCount,
            fresh.targetDailyTaskScore);
    InRange("currDailyTaskScore", vo.currDailyTaskScore, 0, vo.targetDailyTaskScore, 0);
    Ticks("signData.fistSignInTimeTick", vo.signData.fistSignInTimeTick,
          fresh.signData.fistSignInTimeTick);
    Ticks("signData.lastReceivedTimeTick", vo.signData.lastReceivedTimeTick,
          fresh.signData.lastReceivedTimeTick);
    InRange("signData.accumulatedRecivedDays", vo.signData.accumulatedRecivedDays, 0, MaxCount, 0);
    InRange("signData.unRepeatingDays", vo.signData.unRepeatingDays, 0, MaxCount,
            fresh.signData.unRepeatingDays);
    if (vo.bagAdLimitData) {
        // The maximum comes first because it limits the next field: a maximum of -1 becomes 0, and
        // a limitTimes of 3 then becomes 0 as well. With a maximum of 5, a limitTimes of 9 becomes
        // 5.
        InRange<int16_t>("bagAdLimitData.limitMaxTimes", vo.bagAdLimitData->limitMaxTimes, 0,
                         INT16_MAX, 0);
        InRange<int16_t>("bagAdLimitData.limitTimes", vo.bagAdLimitData->limitTimes, 0,
                         vo.bagAdLimitData->limitMaxTimes, vo.bagAdLimitData->limitMaxTimes);
    }
    for (ShopLimitData& limit : vo.shopLimitData) {
        Ticks("shopLimitData.timestamp", limit.timestamp, 0);
        // The type is unsigned, so only a count above the entry's own maximum is changed, and it
        // takes that maximum.
        InRange<uint16_t>("shopLimitData.limitTimes", limit.limitTimes, 0, limit.limitMaxTimes,
                          limit.limitMaxTimes);
    }
    for (ChallengeData& c : vo.challenge)
        InRange("challenge.remainingTimes", c.remainingTimes, 0, MaxCount, 0);
    // Bad ids go before the list is shortened, so they cannot take the place of good ones among
    // those kept.
    std::erase_if(vo.grantedOrderIds, [this](const std::string& id) {
        if (!id.empty() && id.size() <= MaxOrderIdLength) return false;
        Traced("grantedOrderIds", ShownText(id), "dropped");
        return true;
    });
    BoundOrderIds(vo.grantedOrderIds);
    if (vo.owedResult.gold < 0 || vo.owedResult.gold > MaxCurrency) {
        Traced("owedResult.gold", Shown(vo.owedResult.gold), "0");
        // Clears the whole record, not just the gold: a stage left over would still make IsOwed()
        // true.
        vo.owedResult = OwedResultData{};
    }
}

void ProfileRepair::BoundOrderIds(std::vector<std::string>& ids) {
    if (ids.size() <= MaxOrderIds) return;
    // Drops from the front, so new ids must be appended at the end for the latest to survive. With
    // a limit of 1,000, a list of 1,003 loses its first 3.
    ids.erase(ids.begin(), ids.end() - static_cast<std::ptrdiff_t>(MaxOrderIds));
}

}  // namespace game
