/*
 * Checks how a running profile grows: experience and levels, balances, weapons, talents, items,
 * chests and reward lists. The tests write values straight into the live profile through vo(), run
 * an operation on character(), then compare the profile, the messages sent, the captured log and
 * the save flag. Experience gains and some diamond gains also queue records in effects(), which
 * the tests drain themselves, since the level-up pop-up waits until the experience queue is empty.
 * The expected numbers come from the fixture's tables, so a change there moves them.
 */
#include "tests/game/data/ProfileFixture.h"

#include "game/data/profile/LevelUpParam.h"
#include "game/data/profile/TrackRichEventParam.h"

#include <functional>

using namespace game;
using namespace profiletest;

namespace {

// Every test here begins with a started profile whose save flag is down, so a raised flag can be
// put down to the operation under test.
class ProfileGrowthTest : public ProfileFixture {
protected:
    void SetUp() override {
        ProfileFixture::SetUp();
        Start();
        character().SavePlayerData(true);  // the creation's own save, out of the way
        // Clearing has to come after Start and the save. Messages or errors from either would
        // otherwise count towards expectations such as Sent(...) == 1 or satisfy a log check too
        // early.
        ClearSent();
        engine::Log::ClearCaptured();
    }
    // Returns the body of the newest message with this name. At least one must have been sent,
    // because back() needs a non-empty container, and T must be the exact type stored, or any_cast
    // throws std::bad_any_cast.
    template <typename T>
    const T& Last(const std::string& name) {
        return std::any_cast<const T&>(Bodies(name).back());
    }
};

}  // namespace

// The cases imply that levels 1, 2 and 3 need 100, 150 and 200 experience. From level 1 with 80, a
// gain of 200 makes 280: 100 pays for level 2, 150 for level 3, and 30 is left. Reaching levels 2,
// 3 and 4 pays 2, 3 and 4 remould points, so this case earns 5.
TEST_F(ProfileGrowthTest, ExperienceGainsAndLevelUps) {
    struct Case {
        const char* name;
        int level, exp, gain;
        int newLevel, newExp;
        int64_t remould;
        bool expRecord;
        // Expected value of the record's beforeLevel, which holds experience rather than a level:
        // 80 when a gain goes from 80 to 90 inside one level, and 0 when a level was gained.
        int recordBefore;
        int levelsUp, reward;  // the merged level-up; 0 for none
    };
    const Case cases[] = {
        {"two levels at once", 1, 80, 200, 3, 30, 5, true, 0, 2, 5},
        {"inside the level", 1, 80, 10, 1, 90, 0, true, 80, 0, 0},
        {"the rest stays on the last level", 3, 150, 100, 4, 50, 4, true, 0, 1, 4},
        {"the last level drops the gain", 4, 0, 500, 4, 0, 0, false, 0, 0, 0},
        {"exactly the missing amount", 1, 80, 20, 2, 0, 2, true, 0, 1, 2},
        {"nothing gained", 1, 80, 0, 1, 80, 0, false, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Kill does not save, so Start loads the profile that SetUp wrote. This keeps the level,
        // experience and queued effects of one case out of the next.
        Kill();
        Start();
        vo().level = c.level;
        vo().exp = c.exp;
        // Taken before the gain so that the check compares the difference and does not depend on
        // the balance the loaded profile starts with.
        const int64_t remould = vo().remouldPoint;
        ClearSent();
        character().PlayerAddExp(c.gain);
        EXPECT_EQ(character().Level(), c.newLevel);
        EXPECT_EQ(character().Exp(), c.newExp);
        EXPECT_EQ(vo().remouldPoint - remould, c.remould);
        EXPECT_EQ(effects().ExpAddCount(), c.expRecord ? 1u : 0u);
        // One gain queues at most one level-up entry, however many levels it crosses: the first
        // case climbs two levels and still counts 1.
        EXPECT_EQ(effects().LevelAddCount(), c.levelsUp ? 1u : 0u);
        // Taking the experience record sends the level bar update and empties the queue. It must
        // precede OnExpAddEffClear, which opens no pop-up while a record is waiting.
        effects().RetrieveExpAddEff();
        if (c.expRecord) {
            const auto& record = Last<PlayerDataTranscript>(UIEffectRequestProxy::UPDATE_LEVEL_UI);
            EXPECT_EQ(record.beforeLevel, c.recordBefore);
            EXPECT_EQ(record.level, c.newLevel);
            EXPECT_FLOAT_EQ(record.exp, float(c.newExp));
        }
        effects().OnExpAddEffClear();
        EXPECT_EQ(Sent("OpenLevelUpCommand"), c.levelsUp ? 1 : 0);
        if (c.levelsUp) {
            const auto& param = Last<LevelUpParam>("OpenLevelUpCommand");
            EXPECT_EQ(param.upgradeLevel, c.levelsUp);
            // ASSERT rather than EXPECT, because the next two lines dereference the reward and a
            // missing one would crash the test.
            ASSERT_TRUE(param.reward);
            EXPECT_EQ(param.reward->id, 41);
            EXPECT_EQ(param.reward->amount, c.reward);
            EXPECT_FALSE(param.openBag);
        }
    }
}

// Gold is not clamped at zero: 30 - 50 gives -20. Gold and diamond changes leave the save flag
// alone, so a caller has to request the save itself, while AddRemould raises the flag but sends no
// balance message.
TEST_F(ProfileGrowthTest, BalancesNotifyAndLeaveTheSaveToTheCaller) {
    vo().gold = 30;
    character().PlayerAddGold(-50);
    EXPECT_EQ(character().Gold(), -20) << "callers test the balance before spending";
    EXPECT_EQ(Sent(CharacterProxy::UPDATE_GOLD), 1);
    character().PlayerAddDiamond(5, false);
    EXPECT_EQ(Sent("UPDATE_DIAMOND_RAW"), 1);
    const int64_t before = character().Diamond();
    character().PlayerAddDiamond(10, true);
    EXPECT_EQ(Sent("UPDATE_DIAMOND_RAW"), 1) << "the effect announces it later";
    EXPECT_EQ(effects().DiamondCount(), 1u);
    // The record holds the balance on both sides of the gain, here 10 apart. Fields unrelated to
    // diamonds keep their defaults, which is why level is 0 and not the player's level.
    const PlayerDataTranscript record = effects().RetrieveDiamondEff();
    EXPECT_EQ(record.beforeDimond, before);
    EXPECT_EQ(record.dimond, before + 10);
    EXPECT_EQ(record.level, 0);
    // Long enough to pass the one-second save interval, so a pending request would have been
    // written by now.
    Run(1.1f);
    EXPECT_EQ(Writes(), 0) << "balances ask for no save";
    EXPECT_FALSE(character().SaveFlag());
    character().AddRemould(3);
    EXPECT_TRUE(character().SaveFlag());
    EXPECT_EQ(Sent(CharacterProxy::UPDATE_REMOULDPOINT), 0);
}

// Progress is experience divided by what the level needs: 25 / 100 is 0.25 at level 1 and 75 / 150
// is 0.5 at level 2. Without arguments the player's own experience and level are used. A level
// with nothing further to reach gives 0 instead of a division.
TEST_F(ProfileGrowthTest, ExperienceProgress) {
    vo().exp = 25;
    EXPECT_FLOAT_EQ(character().GetPlayerExpProgress(), 0.25f);
    EXPECT_FLOAT_EQ(character().GetPlayerExpProgress(75, 2), 0.5f);
    EXPECT_FLOAT_EQ(character().GetPlayerExpProgress(10, 4), 0) << "last level";
    EXPECT_FLOAT_EQ(character().GetPlayerExpProgress(10, 9), 0) << "no row";
}

// Two separate gains queue two experience records and two level-up entries, yet the player sees a
// single pop-up. The entries are merged when the experience queue runs empty: 1 + 1 levels, and 2
// + 3 points as the reward of 5.
TEST_F(ProfileGrowthTest, TwoUpgradesOfOneLevelEachOpenOneLevelUpPopUp) {
    vo().exp = 80;
    character().WeaponUpGrades(1001, 1);  // +20: level 2
    character().WeaponUpGrades(1001, 1);  // +150: level 3
    EXPECT_EQ(character().Level(), 3);
    EXPECT_EQ(character().GetPlayerWeapon(1001)->level, 3);
    EXPECT_EQ(effects().LevelAddCount(), 2u);
    // The weapon window's order after an upgrade.
    effects().OnExpAddEffClear();
    EXPECT_EQ(Sent("OpenLevelUpCommand"), 0) << "experience records still queued";
    effects().RetrieveExpAddEff();
    effects().OnExpAddEffClear();
    EXPECT_EQ(Sent("OpenLevelUpCommand"), 0);
    // This takes the second and last record, so the following OnExpAddEffClear is the first one
    // allowed to open the pop-up.
    effects().RetrieveExpAddEff();
    effects().OnExpAddEffClear();
    ASSERT_EQ(Sent("OpenLevelUpCommand"), 1);
    const auto& param = Last<LevelUpParam>("OpenLevelUpCommand");
    EXPECT_EQ(param.upgradeLevel, 2);
    EXPECT_EQ(param.reward->amount, 5);
    // A successful merge consumes the level-up entries, so a later OnExpAddEffClear cannot show
    // the same levels again.
    EXPECT_EQ(effects().LevelAddCount(), 0u);
    effects().RetrieveExpAddEff();
    EXPECT_EQ(Sent(UIEffectRequestProxy::UPDATE_LEVEL_UI), 2) << "an empty queue sends nothing";
}

// The levels gained must add up to less than the current level, since a player starts at level 1.
// One queued level against level 1 breaks that rule, so the merge logs an error, opens nothing and
// leaves the entry queued.
TEST_F(ProfileGrowthTest, MergingAWrongLevelSumKeepsTheQueue) {
    vo().exp = 80;
    character().PlayerAddExp(20);  // level 2, one level queued
    vo().level = 1;                // the sum now equals the level
    effects().RetrieveExpAddEff();
    effects().OnExpAddEffClear();
    EXPECT_EQ(Sent("OpenLevelUpCommand"), 0);
    EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Error, "等级累加值错误 : 1"));
    EXPECT_EQ(effects().LevelAddCount(), 1u);
}

// ClearEffSeq is the shortcut for dropping pending experience effects: it discards the records,
// opens the level-up pop-up and sends one update with the final state. Here 80 + 120 is 200, of
// which 100 pays for level 2 and 100 remains.
TEST_F(ProfileGrowthTest, ClearingTheEffectsShowsTheLevelAtOnce) {
    vo().exp = 80;
    character().PlayerAddExp(120);  // level 2 with 100
    effects().ClearEffSeq();
    EXPECT_EQ(effects().ExpAddCount(), 0u);
    EXPECT_EQ(Sent("OpenLevelUpCommand"), 1);
    const auto& record = Last<PlayerDataTranscript>(UIEffectRequestProxy::UPDATE_LEVEL_UI);
    EXPECT_EQ(record.beforeLevel, 0);
    EXPECT_EQ(record.level, 2);
    EXPECT_FLOAT_EQ(record.exp, 100);
    EXPECT_EQ(Sent(CharacterProxy::UPDATE_LEVEL), 1);
    // The displayed copy of the player data has to catch up as well, because the discarded records
    // will no longer bring it to level 2.
    EXPECT_EQ(character().PlayerDTS().level, 2);
    effects().ClearEffSeq();
    EXPECT_EQ(Sent(UIEffectRequestProxy::UPDATE_LEVEL_UI), 1) << "nothing was dropped";
    character().PlayerAddDiamond(1, true);
    // Unlike taking the record, clearing it must still announce the balance, or the display would
    // miss a gain that was held back for the effect.
    effects().ClearDiamondEff();
    EXPECT_EQ(effects().DiamondCount(), 0u);
    EXPECT_EQ(Sent("UPDATE_DIAMOND_RAW"), 1);
    // Retrieving from an empty queue yields a default record with zero balances and no user data,
    // so callers can do it without asking for the count first.
    const PlayerDataTranscript none = effects().RetrieveDiamondEff();
    EXPECT_EQ(none.beforeDimond, 0);
    EXPECT_EQ(none.dimond, 0);
    EXPECT_FALSE(none.userData.has_value());
}

// A callback fires when the score reaches its threshold, the equal value included, and is then
// used up. A score of 250 fires 100 and 200, a second 250 fires nothing, and 300 fires the one
// left.
TEST_F(ProfileGrowthTest, ScoreCallbacksFireOnceAtTheirThreshold) {
    std::vector<int> fired;
    for (int threshold : {100, 200, 300})
        effects().RegisterCallBackEffect(
            {CallBackEffectType::IntegralTask,
             threshold,
             [&fired](const std::any& data) { fired.push_back(std::any_cast<int>(data)); },
             threshold,
             {}});
    // Filed without a function. Calling an empty std::function throws std::bad_function_call, so
    // the last call of this test passes only if emptiness is checked before the call.
    effects().RegisterCallBackEffect({CallBackEffectType::IntegralDailtTask, 0, nullptr, {}, {}});
    effects().InvokeCallBackEffect(CallBackEffectType::IntegralTask, 250);
    EXPECT_EQ(fired, (std::vector<int>{100, 200}));
    effects().InvokeCallBackEffect(CallBackEffectType::IntegralTask, 250);
    EXPECT_EQ(fired.size(), 2u);
    effects().InvokeCallBackEffect(CallBackEffectType::IntegralTask, 300);
    EXPECT_EQ(fired, (std::vector<int>{100, 200, 300}));
    effects().InvokeCallBackEffect(CallBackEffectType::IntegralDailtTask, 0);  // no function set
}

// A widget going back to its pool takes its own callbacks along and leaves the others filed.
TEST_F(ProfileGrowthTest, ScoreCallbacksAreRemovedByTheirOwner) {
    std::vector<int> fired;
    auto file = [&](int threshold, engine::HandleId owner) {
        CallBackEffect effect;
        effect.type = CallBackEffectType::IntegralDailtTask;
        effect.triggerIntegral = threshold;
        // The threshold is captured by value because the stored function outlives this lambda's
        // parameters. The vector can be captured by reference, since it lives until the end of the
        // test.
        effect.callBack = [&fired, threshold](const std::any&) { fired.push_back(threshold); };
        effect.owner = owner;
        effects().RegisterCallBackEffect(std::move(effect));
    };
    const engine::HandleId box{7, 1};
    const engine::HandleId other{8, 1};
    file(20, box);
    file(50, other);
    file(80, box);
    file(90, {});
    effects().RemoveCallBackEffects({});  // a null owner is nobody's
    EXPECT_EQ(effects().CallBackEffectCount(), 4u);
    effects().RemoveCallBackEffects(box);
    EXPECT_EQ(effects().CallBackEffectCount(), 2u);
    // A score of 100 is above all four thresholds, so whatever is missing from the result was
    // removed beforehand: 20 and 80 belonged to box.
    effects().InvokeCallBackEffect(CallBackEffectType::IntegralDailtTask, 100);
    EXPECT_EQ(fired, (std::vector<int>{50, 90}));
}

// A weapon the player lacks is created with count 1 whatever amount is passed, and its data is
// returned. For an owned weapon the amount is added, 1 + 2 = 3, the result is empty and the red
// dot message goes out.
TEST_F(ProfileGrowthTest, WeaponAcquisition) {
    WeaponDataParam first = character().AddWeapon(1003, 3);
    ASSERT_TRUE(first.personWeaponData);
    EXPECT_EQ(*first.personWeaponData, (WeaponData{1003, 1, 1, 1, true}))
        << "a first copy starts with count 1";
    EXPECT_TRUE(character().SaveFlag());
    EXPECT_EQ(Sent("RRFRESH_WEAPON_REDPOT"), 0);
    WeaponDataParam again = character().AddWeapon(1003, 2);
    EXPECT_TRUE(again.IsEmpty());
    EXPECT_EQ(character().GetPlayerWeapon(1003)->count, 3);
    EXPECT_EQ(Sent("RRFRESH_WEAPON_REDPOT"), 1);
    // Takes the newly added 1003 off the end again, so that the map below mixes an owned weapon
    // with a new one. Only the new one is reported back; 1001 just rises from 1 to 2.
    vo().weapons.pop_back();
    const auto added = character().AddWeapon(IntMap<int>{{1001, 1}, {1003, 4}});
    ASSERT_EQ(added.size(), 1u);
    EXPECT_EQ(added[0].personWeaponData->id, 1003);
    EXPECT_EQ(character().GetPlayerWeapon(1001)->count, 2);
    character().SetPlayerWeapon(1003);
    EXPECT_EQ(character().WeaponId(), 1003);
}

TEST_F(ProfileGrowthTest, UpgradesAndStarUps) {
    character().WeaponUpGrades(1001, 5);
    EXPECT_EQ(character().GetPlayerWeapon(1001)->level, 2) << "one level, whatever is asked";
    EXPECT_EQ(character().Exp(), 20);
    // Set directly to a level without a cost row. The upgrade must then stop before changing
    // anything and log the missing row.
    character().GetPlayerWeapon(1001)->level = 9;
    character().WeaponUpGrades(1001, 1);
    EXPECT_EQ(character().GetPlayerWeapon(1001)->level, 9) << "no consume row at level 9";
    EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Error, "no consume row at level 9"));
    character().WeaponUpGrades(1003, 1);  // not owned: nothing

    // A reference into the live profile, so the checks below see what WeaponUpStar changed. The
    // star-up from grade 2 uses 3 copies (5 - 2) and brings 10 experience (20 to 30).
    WeaponData& weapon = *character().GetPlayerWeapon(1001);
    weapon.grade = 2;
    weapon.count = 5;
    character().WeaponUpStar(1001);
    EXPECT_EQ(weapon.grade, 3);
    EXPECT_EQ(weapon.count, 2);
    ASSERT_EQ(Sent("UPSTAR_EFFECT"), 1);
    // The message needs its own snapshot of the weapon before the change. If both sides shared the
    // live object, the old grade would read 3 instead of 2.
    const auto& param = Last<WeaponDataParam>("UPSTAR_EFFECT");
    EXPECT_EQ(param.lastWeapaonData->grade, 2);
    EXPECT_EQ(param.lastWeapaonData->count, 5);
    EXPECT_EQ(param.personWeaponData->grade, 3);
    EXPECT_EQ(character().Exp(), 30);
    character().WeaponUpStar(1001);  // no star row at grade 3
    EXPECT_EQ(weapon.grade, 3);
    EXPECT_EQ(Sent("UPSTAR_EFFECT"), 1);
}

// The arguments after the talent id are the cost in remould points and the experience gained: 50 -
// 10 leaves 40, and experience becomes 30, below the 100 that would add a level-up reward to the
// balance.
TEST_F(ProfileGrowthTest, TalentsPayRemouldPointsAndRaiseTheirAttribute) {
    vo().remouldPoint = 50;
    EXPECT_FLOAT_EQ(character().GetTalentAttribute(PropertyType::MaxHealth), 50);
    character().TalentUpgrade(1, 10, 30);
    EXPECT_EQ(character().GetPlayerTalent(1)->level, 2);
    EXPECT_EQ(character().Remould(), 40);
    EXPECT_EQ(character().Exp(), 30);
    EXPECT_FLOAT_EQ(character().GetTalentAttribute(PropertyType::MaxHealth), 80);
    EXPECT_FLOAT_EQ(character().GetTalentAttribute(PropertyType::BasicSpeed), 0.5f);
    // An attribute that no talent of the profile raises counts as 0.
    EXPECT_FLOAT_EQ(character().GetTalentAttribute(PropertyType::HitFury), 0);
    // An unknown talent must be rejected before the payment, or the points would be lost for
    // nothing.
    character().TalentUpgrade(9, 10, 30);
    EXPECT_EQ(character().Remould(), 40) << "a talent the profile lacks";
}

// A new stack puts the bag back in order, so the items added as 6001, 3001, 6002 end up as 6002,
// 6001, 3001.
TEST_F(ProfileGrowthTest, ItemsKeepBagOrder) {
    character().AddItem(6001, 1);
    character().AddItem(3001, 2);
    character().AddItem(6002, 3);
    std::vector<int> ids;
    for (const ItemData& item : character().Items()) ids.push_back(item.id);
    EXPECT_EQ(ids, (std::vector<int>{6002, 6001, 3001}));
    EXPECT_EQ(Sent(CharacterProxy::UPDATE_ITEM), 3);
    EXPECT_FALSE(character().SaveFlag()) << "the caller saves";
    // Adding to a stack does not sort.
    std::swap(vo().items[0], vo().items[2]);
    // The swap leaves 3001 in front. It is still there after this call, which shows that growing
    // an existing stack leaves the positions alone.
    character().AddItem(6001, 1);
    EXPECT_EQ(vo().items[0].id, 3001);
    EXPECT_EQ(character().GetItemCount(6001), 2);
}

TEST_F(ProfileGrowthTest, CountingAndReducingItems) {
    vo().gold = 70;
    vo().diamond = 9;
    character().AddItem(6001, 2);
    // Ids 20 and 21 are answered from the gold and diamond balances, not from the bag, so counting
    // them works although no such stack exists.
    EXPECT_EQ(character().GetItemCount(20), 70);
    EXPECT_EQ(character().GetItemCount(21), 9);
    EXPECT_EQ(character().GetItemCount(6002), 0);
    EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Info, "you not have item ID : 6002"));
    // Having exactly the required amount is enough.
    EXPECT_TRUE(character().DetectionItemAmount(6001, 2));
    EXPECT_FALSE(character().DetectionItemAmount(6001, 3));

    struct Case {
        const char* name;
        int id, amount;
        const char* error;
    };
    // A refused reduction must change nothing at all: stack, gold and save flag stay as they are.
    // Gold can be counted by its id but not reduced by it.
    const Case refused[] = {
        {"gold is not a stack", 20, 1, "you not have item ID : 20"},
        {"too many", 6001, 3, "you not have enough itemCount  ItemID : 6001"},
        {"zero", 6001, 0, "refused amount 0"},
        {"negative would add", 6001, -5, "refused amount -5"},
    };
    for (const Case& c : refused) {
        SCOPED_TRACE(c.name);
        // Without this, an error logged by an earlier case could satisfy the check of a later one.
        engine::Log::ClearCaptured();
        character().ReduceItems(c.id, c.amount);
        EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Error, c.error));
        EXPECT_EQ(character().GetItemCount(6001), 2);
        EXPECT_EQ(character().Gold(), 70);
        EXPECT_FALSE(character().SaveFlag());
    }
    // In contrast to AddItem, a successful reduction asks for the save itself.
    character().ReduceItems(6001, 2);
    EXPECT_TRUE(character().Items().empty()) << "an emptied stack goes";
    EXPECT_TRUE(character().SaveFlag());
}

// A chest records the moment it may be opened, the current time plus its wait. Chests of one id
// share a stack and a single timestamp, so adding more never restarts the wait, though each
// addition is tracked.
TEST_F(ProfileGrowthTest, ChestsGetTheirOpeningTime) {
    const int64_t now = engine::Clock::LocalTicks();
    const int64_t second = engine::DateTime::TicksPerSecond;
    character().AddChest(5001, 1);
    EXPECT_EQ(character().Chests()[0].timestamp, now + 3601 * second);
    ASSERT_EQ(Sent(TrackRichEventParam::NAME), 1);
    const auto& event = Last<TrackRichEventParam>(TrackRichEventParam::NAME);
    EXPECT_EQ(event.eventName, "af_box");
    EXPECT_EQ(event.values,
              (std::vector<std::pair<std::string, std::string>>{{"af_box_get", "5001"}}));
    Run(10);
    character().AddChest(5001, 2);
    EXPECT_EQ(character().Chests()[0].amount, 3);
    EXPECT_EQ(character().Chests()[0].timestamp, now + 3601 * second) << "the stack keeps it";
    EXPECT_EQ(Sent(TrackRichEventParam::NAME), 2);

    // The old stack would keep its timestamp, so it has to go before the VIP wait can be seen on a
    // new one: 3601 / 2 gives 1800 seconds.
    vo().chests.clear();
    character().PlayerAddVip(1, {});
    character().AddChest(5001, 1);
    EXPECT_EQ(character().Chests()[0].timestamp, engine::Clock::LocalTicks() + 1800 * second)
        << "VIP halves the wait, rounding down";
    character().AddChest(5002, 1);
    EXPECT_EQ(character().Chests()[0].id, 5002) << "bag order by Show";
    EXPECT_EQ(character().Chests()[0].timestamp, engine::Clock::LocalTicks());
    // An id without an item row is logged and adds no stack, so the two chests above remain the
    // only ones.
    character().AddChest(404, 1);
    EXPECT_EQ(character().Chests().size(), 2u);
    EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Error, "no item row 404"));
}

TEST_F(ProfileGrowthTest, GrantingARewardListByItemType) {
    const int64_t gold = vo().gold;
    const int64_t diamond = vo().diamond;
    // Each entry is routed by its item's type, and one that cannot be granted is logged without
    // stopping the rest: everything after 2001 still arrives. Weapon 1003 is new, so its amount of
    // 2 still gives count 1.
    character().PlayerAddEvertyItem({{20, 100},
                                     {2001, 1},
                                     {22, 5},
                                     {1003, 2},
                                     {21, 7},
                                     {5002, 1},
                                     {6001, 2},
                                     {3001, 4},
                                     {41, 3},
                                     {404, 1}},
                                    true);
    EXPECT_EQ(vo().gold, gold + 100);
    EXPECT_EQ(vo().stamina, 15);
    ASSERT_NE(character().GetPlayerWeapon(1003), nullptr);
    EXPECT_EQ(character().GetPlayerWeapon(1003)->count, 1);
    EXPECT_EQ(vo().diamond, diamond + 7);
    EXPECT_EQ(effects().DiamondCount(), 1u) << "with the diamond effect";
    EXPECT_EQ(character().Chests().size(), 1u);
    EXPECT_EQ(character().GetItemCount(6001), 2);
    EXPECT_EQ(character().GetItemCount(3001), 4);
    EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Error, "Item Errer: 2001"));
    EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Error, "Item Errer: 404"));
    // Talent points from stage rewards are the remould balance.
    EXPECT_EQ(character().Remould(), 3);
    EXPECT_FALSE(engine::Log::Contains(engine::LogLevel::Error, "Item Errer: 41"));

    const WeaponDataParam param = character().PlayerAddEvertyItem(ItemData{1001, 1});
    EXPECT_TRUE(param.IsEmpty()) << "an owned weapon";
    // With the weapon gone, the same grant now counts as a first copy and returns its data, which
    // the call above did not.
    vo().weapons.clear();
    EXPECT_TRUE(character().PlayerAddEvertyItem(ItemData{1001, 1}).personWeaponData);
    EXPECT_TRUE(character().PlayerAddEvertyItem(ItemData{21, 1}).IsEmpty());
    EXPECT_EQ(effects().DiamondCount(), 2u) << "the one-item form always plays the effect";
}

// Pins down which operations raise the save flag themselves. For those marked false the caller has
// to call SavePlayerData, or the change may not reach the disk.
TEST_F(ProfileGrowthTest, OperationsAskForASaveWhereTheGameDoes) {
    struct Case {
        const char* name;
        std::function<void(CharacterProxy&)> op;
        bool asksForSave;
    };
    // The cases share one profile, so their order matters: "new weapon" relies on 1003 not having
    // been granted by an earlier case.
    const Case cases[] = {
        {"gold", [](CharacterProxy& c) { c.PlayerAddGold(5); }, false},
        {"diamonds", [](CharacterProxy& c) { c.PlayerAddDiamond(5, false); }, false},
        {"diamonds with effect", [](CharacterProxy& c) { c.PlayerAddDiamond(5, true); }, false},
        {"remould points", [](CharacterProxy& c) { c.AddRemould(1); }, true},
        {"experience", [](CharacterProxy& c) { c.PlayerAddExp(10); }, true},
        {"no experience", [](CharacterProxy& c) { c.PlayerAddExp(0); }, false},
        {"weapon upgrade", [](CharacterProxy& c) { c.WeaponUpGrades(1001, 1); }, true},
        {"equip", [](CharacterProxy& c) { c.SetPlayerWeapon(1001); }, false},
        {"owned weapon copy", [](CharacterProxy& c) { c.AddWeapon(1001, 1); }, false},
        {"new weapon", [](CharacterProxy& c) { c.AddWeapon(1003, 1); }, true},
        {"talent", [](CharacterProxy& c) { c.TalentUpgrade(1, 0, 0); }, true},
        {"item", [](CharacterProxy& c) { c.AddItem(6001, 1); }, false},
        {"chest", [](CharacterProxy& c) { c.AddChest(5001, 1); }, false},
        {"reward list",
         [](CharacterProxy& c) {
             c.PlayerAddEvertyItem({{20, 1}, {6001, 1}}, false);
         },
         false},
        {"stamina spent", [](CharacterProxy& c) { c.PlayerAddStamina(-1, false); }, true},
        {"stamina item", [](CharacterProxy& c) { c.PlayerAddStaminaFromItem(1); }, true},
        {"daily event",
         [](CharacterProxy& c) { c.OnDailyTaskCurrScoreChange(DailyTaskType::WeaponUpgrade); },
         true},
        {"daily score", [](CharacterProxy& c) { c.AddDailyTaskScore(1); }, true},
        {"sign-in claim", [](CharacterProxy& c) { c.RefreshSignReawrd(); }, true},
        {"challenge entered", [](CharacterProxy& c) { c.SetChallengeEnter(LevelType::Boss); },
         true},
        {"vip", [](CharacterProxy& c) { c.PlayerAddVip(1, {}); }, true},
        {"shop limit", [](CharacterProxy& c) { c.AddShopLimitData(3, 1); }, true},
        {"purchase flag", [](CharacterProxy& c) { c.OnPurchaseUser(); }, true},
        {"bag video", [](CharacterProxy& c) { c.OnUpdateBagAdLimitData(-1); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Writes at once and lowers the flag left by the previous case. The ASSERT makes sure of
        // it, since a flag still raised would make every true case pass.
        character().SavePlayerData(true);
        ASSERT_FALSE(character().SaveFlag());
        c.op(character());
        EXPECT_EQ(character().SaveFlag(), c.asksForSave);
    }
}
