/*
 * Adds buffs to a spawned target and lets game time run to see attributes change, ticks land and
 * buffs end. Running buffs are stored by group, so adding a row of a group already present
 * refreshes that buff instead of stacking a second one. Timer tasks carry the ticks and the
 * expiry, which means that nothing ticks or expires until the clock is run.
 */
#include "BattleFixture.h"

#include "engine/core/Time.h"
#include "framework/kit/TimerManager.h"
#include "game/battle/state/BuffDataVO.h"

using namespace game;
using namespace battletest;

namespace {

class BuffTest : public BattleFixture {
protected:
    void SetUp() override {
        BattleFixture::SetUp();
        Start();
        Spawn(kPlayer, NpcType::None, 100);
        target = Spawn("target", NpcType::Common, 1000, kGrunt);
        Run(1);
    }
    BattlePropertyVO& T() { return Vo("target"); }
    // Health gained since hpBefore. The heal rows used with it give 1 health per tick, so the
    // result is also the number of ticks.
    int Heals() { return static_cast<int>(T().hp) - hpBefore; }

    Entity* target = nullptr;
    int hpBefore = 0;
};

}  // namespace

TEST_F(BuffTest, AStatBuffChangesItsAttributeUntilItExpires) {
    T().damage = AttributeParam(10);
    battle().AddBuff(target, 101, 2, nullptr);
    EXPECT_FLOAT_EQ(T().damage.Value(), 18) << "(10 + 5) x 1.2";
    EXPECT_EQ(Sent(BattleProxy::ADD_BUFF), 1);
    Run(1.5f);
    EXPECT_FLOAT_EQ(T().damage.Value(), 18);
    // Brings the total to 2.5 s, past the 2 s duration, and the attribute must return to its plain
    // 10.
    Run(1);
    EXPECT_FLOAT_EQ(T().damage.Value(), 10);
    EXPECT_TRUE(T().buffList.empty());
    EXPECT_EQ(Sent(BattleProxy::REMOVE_BUFF), 1);
}

TEST_F(BuffTest, ARefreshReArmsTheExpiryWithoutASecondAnnouncement) {
    T().damage = AttributeParam(10);
    battle().AddBuff(target, 101, 2, nullptr);
    BuffDataVO* buff = T().buffList.at(1).get();
    // Set by hand because the buff was added without a source; the refresh below passes null again
    // and must not clear it.
    buff->src = &Vo(kPlayer);
    Run(1.5f);
    battle().AddBuff(target, 101, 2, nullptr);
    EXPECT_EQ(Sent(BattleProxy::ADD_BUFF), 1);
    EXPECT_EQ(T().buffList.at(1).get(), buff);
    EXPECT_EQ(buff->src, &Vo(kPlayer)) << "the source stays";
    EXPECT_FLOAT_EQ(T().damage.Value(), 18) << "a refresh applies nothing twice";
    // The refresh at 1.5 s moves the end from 2 s to 3.5 s. At 3 s the buff therefore still runs
    // with 0.5 s left, and at 4 s it is gone.
    Run(1.5f);
    EXPECT_FLOAT_EQ(buff->RestTime(), 0.5f);
    EXPECT_EQ(Sent(BattleProxy::REMOVE_BUFF), 0);
    Run(1);
    EXPECT_EQ(Sent(BattleProxy::REMOVE_BUFF), 1);
    EXPECT_FLOAT_EQ(T().damage.Value(), 10);
}

TEST_F(BuffTest, ARefreshWithAnotherRowOfTheGroupSwapsTheChange) {
    T().damage = AttributeParam(10);
    battle().AddBuff(target, 101, 0, nullptr);
    battle().AddBuff(target, 102, 0, nullptr);
    // Row 101 alone also gives 18, as (10 + 5) x 1.2. The checks after the removal, a value of 10
    // and a multiplier of 0, show that nothing of either row is left.
    EXPECT_FLOAT_EQ(T().damage.Value(), 18) << "10 + 8, the first row's change undone";
    battle().RemoveBuff("target", 102);
    EXPECT_FLOAT_EQ(T().damage.Value(), 10);
    EXPECT_FLOAT_EQ(T().damage.valueMul, 0);
}

TEST_F(BuffTest, PeriodicHealsTickTheirCountOrUntilTheirDurationEnds) {
    struct Case {
        const char* name;
        float duration;
        int heals;
        bool listedAfter;
    };
    const Case cases[] = {
        {"five ticks, then listed without ticking", 10, 5, true},
        {"stopped by the first tick 3 s after its start", 3, 4, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        T().hp = 10;
        hpBefore = 10;
        ClearSent();
        battle().AddBuff(target, 201, c.duration, nullptr);
        Run(8);
        EXPECT_EQ(Heals(), c.heals);
        EXPECT_EQ(T().buffList.count(2), c.listedAfter ? 1u : 0u);
        EXPECT_EQ(Sent(BattleProxy::REMOVE_BUFF), c.listedAfter ? 0 : 1);
        // The first case leaves its buff listed; without this the next add would refresh that
        // finished buff instead of starting a new one.
        battle().RemoveAllBuff("target");
    }
}

TEST_F(BuffTest, ARefreshChangesATickTasksLimitButDoesNotRestartAFinishedOne) {
    T().hp = 10;
    hpBefore = 10;
    battle().AddBuff(target, 202, 0, nullptr);  // two ticks
    Run(0.5f);
    // The refresh raises the limit and keeps the tick already counted: 1 + 3 = 4. A restarted task
    // would give 1 + 4 = 5.
    battle().AddBuff(target, 203, 0, nullptr);  // four ticks, the first already made
    Run(8);
    EXPECT_EQ(Heals(), 4);
    battle().AddBuff(target, 203, 0, nullptr);
    Run(8);
    EXPECT_EQ(Heals(), 4) << "the finished task stays finished";
}

TEST_F(BuffTest, InvincibilityStopsHitsButNotDamageOverTime) {
    battle().AddBuff(target, 401, 0, nullptr);
    Vo(kPlayer).damage = AttributeParam(100);
    battle().TakeDamage(&T(), &Vo(kPlayer), 1);
    EXPECT_EQ(T().hp, 1000);
    battle().AddBuff(target, 301, 0, &Vo(kPlayer));
    Run(0.1f, 0.1f);
    // The tick of 40 lands although the target is still invincible.
    EXPECT_EQ(T().hp, 960);
    battle().RemoveBuff("target", 401);
    EXPECT_FALSE(T().isInvincible);
}

TEST_F(BuffTest, PercentTicksUseTheTruncatedShareOfMaximumHealth) {
    T().hpMax = AttributeParam(250);
    T().hp = 250;
    battle().AddBuff(target, 601, 0, &Vo(kPlayer));
    Run(1.1f, 0.1f);
    EXPECT_EQ(T().hp, 225);
    // The percent damage must stop here, or its ticks would disturb the heal measured next.
    battle().RemoveAllBuff("target");
    T().hpMax = AttributeParam(99);
    T().hp = 1;
    battle().AddBuff(target, 701, 0, nullptr);
    Run(0.1f, 0.1f);
    EXPECT_EQ(T().hp, 20) << "99 x 20 / 100 = 19.8 heals 19";
}

TEST_F(BuffTest, ALethalTickEndsItsBuffFromInsideItsOwnTimerTask) {
    // Exactly one tick's worth: 40 - 40 = 0 counts as death.
    T().hp = 40;
    battle().AddBuff(target, 301, 0, &Vo(kPlayer));
    battle().AddBuff(target, 101, 0, nullptr);
    const size_t tasksBefore = TimerManager::Instance()->TaskCount();
    Run(0.25f);
    EXPECT_EQ(T().hp, 0);
    EXPECT_EQ(Sent(BattleProxy::MONSTER_DIE), 1);
    // Death removes both buffs, including the one whose task is running at that moment, so that
    // task must survive its own removal.
    EXPECT_EQ(Sent(BattleProxy::REMOVE_BUFF), 2);
    EXPECT_TRUE(T().buffList.empty());
    // A later tick could show up here as a second death; the smaller task count shows that timer
    // tasks really went away.
    Run(2);
    EXPECT_LT(TimerManager::Instance()->TaskCount(), tasksBefore);
    EXPECT_EQ(Sent(BattleProxy::MONSTER_DIE), 1);
}

TEST_F(BuffTest, ClearingTheRecordsReleasesBuffsQuietly) {
    T().damage = AttributeParam(10);
    battle().AddBuff(target, 101, 5, nullptr);
    battle().AddBuff(target, 201, 0, nullptr);
    // The copy keeps the buffed attribute value but not the buffs, so it never undoes or expires
    // anything itself.
    BattlePropertyVO snapshot = T();
    EXPECT_TRUE(snapshot.buffList.empty()) << "a copy carries no running buffs";
    EXPECT_FLOAT_EQ(snapshot.damage.Value(), 18);
    battle().ClearData();
    // Runs past the 5 s expiry, where a timer left behind would announce a removal.
    Run(6);
    EXPECT_EQ(Sent(BattleProxy::REMOVE_BUFF), 0);
}

TEST_F(BuffTest, AnUnknownBuffIdIsLoggedAndChangesNothing) {
    battle().AddBuff(target, 999, 5, nullptr);
    battle().RemoveBuff("target", 999);
    battle().AddBuff(nullptr, 101, 5, nullptr);
    battle().RemoveAllBuff("nobody");
    EXPECT_TRUE(T().buffList.empty());
    EXPECT_EQ(Sent(BattleProxy::ADD_BUFF), 0);
    // Two errors, one from the add and one from the removal; the null entity and the unknown uid
    // are passed over.
    EXPECT_EQ(engine::Log::Count(engine::LogLevel::Error, "BuffConfig_C row 999"), 2);
}
