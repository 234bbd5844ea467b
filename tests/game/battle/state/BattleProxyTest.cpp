/*
 * Applies hits, damage ticks, heals, fury and gold to battle records, then compares the records
 * and the notifications counted by the fixture with worked values. Each test starts with a player
 * record in the proxy and one game second gone; enemies are spawned under a uid and looked up
 * again by it. The player's hits go through one helper that sets the damage, applies the hit and
 * steps the clock, so successive hits also lie apart in game time. Notification counts add up
 * until cleared, which is why tests clear them just before the step they measure.
 */
#include "BattleFixture.h"

#include "game/data/tables/DropItem.h"
#include "game/data/tables/ItemConfigData.h"

using namespace game;
using namespace battletest;

namespace {

class BattleProxyTest : public BattleFixture {
protected:
    void SetUp() override {
        BattleFixture::SetUp();
        Start();
        Spawn(kPlayer, NpcType::None, 100);
        Vo(kPlayer).damage = AttributeParam(400);
        Run(1);  // the clock leaves 0, so the first hit is outside every protection window
    }
    // One hit of the player on uid for `damage`, in a frame of its own.
    void Hit(const std::string& uid, float damage, float scale = 1) {
        // The damage is written anew for each hit, so the value from SetUp or an earlier hit has
        // no effect. Both records must exist, because Vo dereferences whatever GetProperty finds.
        Vo(kPlayer).damage = AttributeParam(damage);
        battle().TakeDamage(&Vo(uid), &Vo(kPlayer), scale);
        Run(0.05f, 0.05f);
    }
    // Counts notifications, not items: one DROP_ITEM body holds a whole vector of items.
    int Drops() { return Sent(BattleProxy::DROP_ITEM); }
};

}  // namespace

TEST_F(BattleProxyTest, HitsTruncateAndBossHitsStopAtTheEndOfTheirBar) {
    struct Case {
        const char* name;
        NpcType type;
        int npcId;
        int64_t hp;
        float damage, scale;
        int64_t expected;
    };
    // kBoss has 4 bars over 1000 health, so a bar is 250. From 1000 a hit of 400 is cut to 250 and
    // leaves 750; from 760 the bar has 10 left, which gives 750 again. The barless row counts as
    // one bar of 1000, so its 400 lands whole. For the grunt 10 x 0.75 = 7.5 becomes 7, and 100 -
    // 7 = 93.
    const Case cases[] = {
        {"boss on a bar boundary loses at most a bar", NpcType::Boss, kBoss, 1000, 400, 1, 750},
        {"boss inside a bar loses at most the rest", NpcType::Boss, kBoss, 760, 400, 1, 750},
        {"boss hit smaller than the rest", NpcType::Boss, kBoss, 760, 4, 1, 756},
        {"a boss row without bars counts one bar", NpcType::Boss, kBarlessBoss, 1000, 400, 1, 600},
        {"damage is truncated toward zero", NpcType::Common, kGrunt, 100, 10, 0.75f, 93},
        {"health may go below zero", NpcType::Common, kGrunt, 5, 10, 1, -5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Spawn("target", c.type, 1000, c.npcId);
        // Set after the spawn, so that 1000 stays the maximum from which the bar size follows.
        // With 760 as the maximum a bar would be 190 and the expected values would not hold.
        Vo("target").hp = c.hp;
        Hit("target", c.damage, c.scale);
        EXPECT_EQ(Vo("target").hp, c.expected);
    }
    EXPECT_EQ(engine::Log::Count(engine::LogLevel::Error, "NpcConfig_C 3003 has hpBarCount 0"), 1);
}

TEST_F(BattleProxyTest, ProtectionInvincibilityAndDeathLeaveARecordUntouched) {
    Spawn("grunt", NpcType::Common, 100, kGrunt);
    BattlePropertyVO& grunt = Vo("grunt");
    // Opens a window of 1 s after a hit. The second hit comes 0.05 s after the first and is
    // dropped; the third comes 1.1 s after the first and counts.
    grunt.visibleTimeWhenHurt = 1;
    Hit("grunt", 10);
    Hit("grunt", 10);
    EXPECT_EQ(grunt.hp, 90) << "the second hit came within the window";
    Run(1);
    Hit("grunt", 10);
    EXPECT_EQ(grunt.hp, 80);

    grunt.isInvincible = true;
    // Two seconds outlast the window, so that invincibility alone explains the unchanged health.
    Run(2);
    Hit("grunt", 10);
    EXPECT_EQ(grunt.hp, 80);

    grunt.isInvincible = false;
    // Health is written directly, so no death has been announced for this record. A hit and a tick
    // must both treat 0 as already dead: no further loss, no CHANGE_HP and no late MONSTER_DIE.
    grunt.hp = 0;
    ClearSent();
    Run(2);
    Hit("grunt", 10);
    battle().TakeDamageByDot(&grunt, &Vo(kPlayer), 10);
    EXPECT_EQ(grunt.hp, 0);
    EXPECT_EQ(Sent(BattleProxy::CHANGE_HP), 0);
    EXPECT_EQ(Sent(BattleProxy::MONSTER_DIE), 0);
}

TEST_F(BattleProxyTest, ThePlayerDiesOnceAndLosesItsBuffs) {
    Spawn("enemy", NpcType::Common, 100, kGrunt);
    // Replaces the record from SetUp with one of 30 health. Hits of 20 take it to 10 and then to
    // -10, so the second one kills. The one-second runs between hits keep them clear of any
    // protection window.
    Entity* player = Spawn(kPlayer, NpcType::None, 30);
    battle().AddBuff(player, 501, 0, nullptr);
    ASSERT_EQ(Vo(kPlayer).buffList.size(), 1u);
    Vo("enemy").damage = AttributeParam(20);
    battle().TakeDamage(&Vo(kPlayer), &Vo("enemy"), 1);
    EXPECT_EQ(Sent(BattleProxy::PLAYER_DIE), 0);
    Run(1);
    battle().TakeDamage(&Vo(kPlayer), &Vo("enemy"), 1);
    Run(1);
    // The player is dead by now; neither this hit nor the tick after it may lower -10 or announce
    // the death again.
    battle().TakeDamage(&Vo(kPlayer), &Vo("enemy"), 1);
    battle().TakeDamageByDot(&Vo(kPlayer), &Vo("enemy"), 5);
    EXPECT_EQ(Vo(kPlayer).hp, -10);
    EXPECT_EQ(Sent(BattleProxy::PLAYER_DIE), 1);
    EXPECT_TRUE(Vo(kPlayer).buffList.empty());
    EXPECT_FLOAT_EQ(Vo(kPlayer).moveSpeed.Value(), 0);
}

TEST_F(BattleProxyTest, BossDropsComeAtEachShareOfHealth) {
    SetLevelType(LevelType::Boss);
    auto setUp = [&] {
        // A single bar lets large hits land whole; with several bars the 450 and 960 below would
        // be cut at a bar's end.
        Spawn("boss", NpcType::Boss, 1000, kOneBarBoss);
        Vo("boss").nextDropIndex = 1;
        battle().SetBossDropHp("boss", 1);
        ClearSent();
    };
    setUp();
    EXPECT_FLOAT_EQ(Vo("boss").nextDropHp, 900);
    struct Step {
        int64_t hpAfter;
        int drops;
        float nextDropHp;
    };
    // M(1 - 2p) is never a threshold: the set-up leaves the index at 2.
    const Step steps[] = {{950, 0, 900}, {900, 0, 900}, {899, 1, 700},
                          {750, 0, 700}, {699, 1, 600}, {550, 1, 500}};
    // With p = 0.1 and 1000 health the thresholds met here are 900, 700, 600 and 500. A drop needs
    // health strictly below the threshold: 900 gives none, 899 gives one and moves the threshold
    // to 700. The steps share one boss, so each row depends on the one before it.
    for (const Step& s : steps) {
        SCOPED_TRACE(s.hpAfter);
        Hit("boss", static_cast<float>(Vo("boss").hp - s.hpAfter));
        EXPECT_EQ(Vo("boss").hp, s.hpAfter);
        EXPECT_EQ(Drops(), s.drops);
        EXPECT_FLOAT_EQ(Vo("boss").nextDropHp, s.nextDropHp);
        ClearSent();
    }

    setUp();
    // The thresholds crossed are 900, 700 and 600, each with its own notification, and 500 is the
    // next one.
    Hit("boss", 450);
    EXPECT_EQ(Drops(), 3) << "1000 to 550 crosses three thresholds";
    EXPECT_FLOAT_EQ(Vo("boss").nextDropHp, 500);

    setUp();
    // Leaves 40, which lies in [0, 100). Though every threshold is passed, nothing drops and the
    // next threshold becomes the full 1000.
    Hit("boss", 960);
    EXPECT_EQ(Drops(), 0) << "a hit into [0, pM) gives nothing";
    EXPECT_FLOAT_EQ(Vo("boss").nextDropHp, 1000);

    SetLevelType(LevelType::MainLevel);
    setUp();
    Hit("boss", 450);
    EXPECT_EQ(Drops(), 0) << "boss drops belong to the boss challenge";
}

TEST_F(BattleProxyTest, WithoutAHealthShareBossDropsAreOffWithOneError) {
    // SetUp has already started the proxies with the good settings, so the runtime is reset and
    // started again with the changed text. The player record and the first game second then have
    // to be made again too.
    engine::Runtime::Get().Reset();
    constantDataText = R"({"saveKey": "0123456789abcdef", "constantCfgData": {
      "goldLevelCfg": {"hpParcent": 0, "drop": 13}}})";
    Start();
    Spawn(kPlayer, NpcType::None, 100);
    SetLevelType(LevelType::Boss);
    Run(1);
    Spawn("boss", NpcType::Boss, 1000, kOneBarBoss);
    Vo("boss").nextDropIndex = 1;
    battle().SetBossDropHp("boss", 1);
    // The hits lead from 1000 to 200, past several would-be thresholds. The one error covers the
    // set-up call and all four hits together, so it does not repeat per hit.
    for (int i = 0; i < 4; ++i) Hit("boss", 200);
    EXPECT_EQ(Vo("boss").hp, 200);
    EXPECT_EQ(Drops(), 0);
    EXPECT_EQ(engine::Log::Count(engine::LogLevel::Error, "hpParcent is 0"), 1);
}

TEST_F(BattleProxyTest, DeathsAreRoutedByNpcType) {
    struct Case {
        const char* name;
        NpcType type;
        int npcId;
        const char* notification;  // null: none yet
        float furyGained;
    };
    const Case cases[] = {
        {"a common enemy", NpcType::Common, kGrunt, BattleProxy::MONSTER_DIE, 7},
        {"a boss", NpcType::Boss, kOneBarBoss, BattleProxy::MONSTER_DIE, 7},
        {"an exploder waits for its blast", NpcType::Common, kExploder, nullptr, 7},
        {"a hostage gives no fury", NpcType::Hostage, 4001, BattleProxy::MONSTER_DIE, 0},
        {"a road block", NpcType::StaticRoadblock, 0, BattleProxy::MONSTER_DIE, 0},
        {"a gene crystal", NpcType::GeneCrystal, 0, BattleProxy::GENECRYSTAL_DIE, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Zeroed for each case, since the gains would otherwise add up to 14, 21 and so on.
        Vo(kPlayer).fury = 0;
        Spawn("victim", c.type, 10, c.npcId);
        Vo("victim").fury = 7;
        // Row and skill type go together in this case. The hit pays the fury at once but sends
        // neither death notification yet.
        if (c.npcId == kExploder) Vo("victim").skillVO.Type = 2;
        ClearSent();
        Hit("victim", 50);
        // Both notifications are checked in each case, so a crystal announced as a monster as well
        // would fail.
        for (const char* n : {BattleProxy::MONSTER_DIE, BattleProxy::GENECRYSTAL_DIE})
            EXPECT_EQ(Sent(n), c.notification && std::string(n) == c.notification ? 1 : 0) << n;
        EXPECT_FLOAT_EQ(Vo(kPlayer).fury, c.furyGained);
    }
}

TEST_F(BattleProxyTest, AnExploderKilledByATickEndsAndAnnouncesItsDeathOnce) {
    Spawn("exploder", NpcType::Common, 10, kExploder);
    Vo("exploder").skillVO.Type = 2;
    // Unlike a hit, a lethal tick ends the exploder at once, without waiting for a blast.
    battle().TakeDamageByDot(&Vo("exploder"), &Vo(kPlayer), 50);
    EXPECT_EQ(Sent(BattleProxy::MONSTER_DIE), 1);
    battle().TakeTrulyDeath(&Vo("exploder"));  // the blast's own end comes later
    EXPECT_EQ(Sent(BattleProxy::MONSTER_DIE), 1);
}

TEST_F(BattleProxyTest, ScoreItemsDropOnlyWhileAScoreTaskRuns) {
    // Adds up the score items over all drop bodies since the last ClearSent; items without a row
    // are skipped.
    auto scoreItems = [&] {
        int score = 0;
        for (const std::any& body : Bodies(BattleProxy::DROP_ITEM))
            for (const DropItem& item : std::any_cast<const std::vector<DropItem>&>(body))
                if (item.vo && item.vo->ItemType == ItemType::Integral) ++score;
        return score;
    };
    Spawn("a", NpcType::Common, 10, kGrunt);
    Hit("a", 50);
    ASSERT_EQ(Drops(), 1) << "the stage's common pack drops the gold";
    EXPECT_EQ(scoreItems(), 0);
    // One item means that the pack's own score item was left out, not that the pack holds gold
    // alone.
    EXPECT_EQ(std::any_cast<const std::vector<DropItem>&>(Bodies(BattleProxy::DROP_ITEM)[0]).size(),
              1u);

    TaskPropertyVO score;
    score.taskId = 9;
    score.taskType = TaskType::integral;
    score.status = 1;
    score.taskDrop = 12;
    // The fake proxy reports every task in its list as received, so adding it is enough to make
    // the score task run.
    tasks().tasks.push_back(score);
    ClearSent();
    Spawn("b", NpcType::Common, 10, kGrunt);
    Hit("b", 50);
    ASSERT_EQ(Drops(), 1);
    EXPECT_EQ(scoreItems(), 2) << "the pack's own score item stays and the task's pack adds one";

    ClearSent();
    SetLevelType(LevelType::Test);
    Spawn("c", NpcType::Common, 10, kGrunt);
    Hit("c", 50);
    EXPECT_EQ(Drops(), 0) << "the test level drops nothing";
    EXPECT_EQ(Sent(BattleProxy::MONSTER_DIE), 1);
}

TEST_F(BattleProxyTest, HealIsUnclampedButDoesNothingAtFullHealth) {
    struct Case {
        const char* name;
        const char* uid;
        int64_t hp;
        int heal;
        int64_t expected;
        int changeHp;
    };
    // Both maxima are 100. The check is on health before the heal, so 90 + 30 gives 120 while 100
    // stays as it is.
    const Case cases[] = {
        {"the player past its maximum", kPlayer, 90, 30, 120, 1},
        {"the player at full health", kPlayer, 100, 30, 100, 0},
        {"an enemy heals quietly", "enemy", 50, 30, 80, 0},
    };
    Spawn("enemy", NpcType::Common, 100, kGrunt);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Vo(c.uid).hp = c.hp;
        ClearSent();
        battle().AddHp(c.uid, c.heal);
        EXPECT_EQ(Vo(c.uid).hp, c.expected);
        EXPECT_EQ(Sent(BattleProxy::CHANGE_HP), c.changeHp);
    }
    // An unknown uid is accepted without effect, and IsDie answers true for it.
    battle().AddHp("nobody", 10);
    EXPECT_TRUE(battle().IsDie("nobody"));
}

TEST_F(BattleProxyTest, FuryStaysWithinItsRangeAndGoldIsThePlayers) {
    BattlePropertyVO& player = Vo(kPlayer);
    struct Case {
        const char* name;
        float start;
        bool onSkill;
        float add;
        float expected;
    };
    // 95 + 10 is cut to 100, and 95 - 150 = -55 is raised to 0. During the skill the sign decides:
    // gains are ignored, losses count.
    const Case cases[] = {
        {"capped at 100", 95, false, 10, 100},
        {"drained to 0", 95, false, -150, 0},
        {"gains ignored during the skill", 50, true, 10, 50},
        {"the skill's drain still applies", 50, true, -10, 40},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        player.fury = c.start;
        player.onSkill = c.onSkill;
        battle().AddFury(kPlayer, c.add);
        EXPECT_FLOAT_EQ(player.fury, c.expected);
    }
    Spawn("enemy", NpcType::Common, 100, kGrunt);
    battle().AddFury("enemy", 10);
    EXPECT_FLOAT_EQ(Vo("enemy").fury, 0);

    ClearSent();
    battle().AddGold(kPlayer, 25);
    battle().AddGold("enemy", 25);
    EXPECT_EQ(player.gold, 25);
    EXPECT_EQ(Vo("enemy").gold, 0);
    EXPECT_EQ(Sent(BattleProxy::CHANGE_GOLD), 1);
}

TEST_F(BattleProxyTest, ARecordReplacedUnderItsUidKeepsItsAddressAndAFinishedLevelForgetsAll) {
    BattlePropertyVO* first = &Vo(kPlayer);
    auto again = std::make_unique<BattlePropertyVO>();
    again->uid = kPlayer;
    again->hp = 7;
    // The new values go into the existing record, so pointers held elsewhere, such as a buff's
    // source, stay valid.
    EXPECT_EQ(battle().SetProperty(std::move(again)), first);
    EXPECT_EQ(first->hp, 7);

    Spawn("h1", NpcType::Hostage, 3, 4001);
    // A hostage with 0 health still has a record: the query by type finds two, the count of living
    // ones is 1.
    Spawn("h2", NpcType::Hostage, 0, 4001);
    EXPECT_EQ(battle().GetAliveHostageCount(), 1);
    EXPECT_EQ(battle().GetNpcPropertyWithAtkType(NpcType::Hostage).size(), 2u);
    battle().ClearData();
    EXPECT_EQ(battle().GetProperty(kPlayer), nullptr);
}
