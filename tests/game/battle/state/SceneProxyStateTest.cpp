/*
 * Exercises the level state held by SceneProxy: the countdown with its warnings, the registries of
 * entities, the floating box timer and the score rewards. Entities carry a component that writes
 * down their destruction, so tests can compare both which ones went and in what order. Where
 * health matters, entities are spawned with a battle record; elsewhere a bare entity is enough.
 * The countdown moves only when it is stepped, which a helper does once per frame.
 */
#include "BattleFixture.h"

#include "engine/core/Clock.h"
#include "framework/app/entity/BaseComponent.h"
#include "framework/kit/TimerManager.h"
#include "game/battle/state/CombatHooks.h"
#include "game/battle/state/HostageComponent.h"
#include "game/data/profile/CharacterProxy.h"
#include "game/data/tables/DropItem.h"

#include <glm/vec4.hpp>

using namespace game;
using namespace battletest;

namespace {

// Writes down the order in which entities are taken apart.
std::vector<std::string> destroyed;
// Appends the entity's GUID to the shared list when it is detached, which turns the destruction
// order into something a test can compare.
class Witness : public BaseComponent {
public:
    void OnDetach(Entity* e) override {
        destroyed.push_back(e->GUID);
        BaseComponent::OnDetach(e);
    }
};

// Records which entities lose their damage intake and ignores effects.
class RecordingHooks : public CombatHooks {
public:
    std::vector<std::string> damageableOff;
    void DestroyDamageable(Entity& entity) override { damageableOff.push_back(entity.GUID); }
    void AddEffect(Entity&, const std::string&, const std::string&) override {}
};

class SceneProxyStateTest : public BattleFixture {
protected:
    void SetUp() override {
        BattleFixture::SetUp();
        Start();
        // The list is shared by the whole file, so entries from an earlier test must be dropped.
        destroyed.clear();
    }
    void TearDown() override {
        // A test installs a hooks object that is local to its body and already gone here. The
        // pointer is cleared before the base teardown, so nothing in that teardown can call it.
        CombatHooks::Install(nullptr);
        BattleFixture::TearDown();
    }
    // Gives an entity without a battle record, unlike Spawn.
    Entity* Make(const std::string& uid) {
        Entity* e = Entity::Create(uid);
        e->AddComponent<Witness>();
        return e;
    }
    // Frames of `frame` seconds with one countdown step each; the number of true answers.
    int CountDown(float seconds, float frame) {
        int ended = 0;
        TimerHandle task = TimerManager::Instance()->AddFrameExecuteTask([&] {
            if (scene().LevelTimeCountDown()) ++ended;
            // False keeps the task going, so the countdown is stepped again in the next frame.
            return false;
        });
        Run(seconds, frame);
        // The task refers to the local counter, so it has to stop before this function returns.
        task->Stop();
        return ended;
    }
};

}  // namespace

TEST_F(SceneProxyStateTest, TheCountdownEndsOnceAndNotBeforeItStarts) {
    EXPECT_EQ(CountDown(1, 0.25f), 0);
    EXPECT_EQ(Sent(SceneProxy::TIMERCOUNTDOWNEND), 0);
    // With a limit of 0 the first step already ends it. One second in frames of 0.25 s makes 4
    // steps, all answered true, but the end is announced just once.
    scene().SetTimeCountDownData(0, 1);
    EXPECT_EQ(CountDown(1, 0.25f), 4) << "every step after the end answers true";
    EXPECT_EQ(Sent(SceneProxy::TIMERCOUNTDOWNEND), 1);
    scene().ResetLevelTimerCountDown();
    EXPECT_FLOAT_EQ(scene().LimitTime(), 0);
    scene().ClearData();
    EXPECT_EQ(scene().TimerCountDownsStatus(), LevelTimerCountDown::UnStart);
}

TEST_F(SceneProxyStateTest, WarningsComeOnceFromTheChallengeSettingsOnly) {
    struct Case {
        const char* name;
        LevelType type;
        int warnings;  // red colour and rising tip alike
    };
    // The boss level first: its times must not carry over to the main level after it.
    const Case cases[] = {{"boss challenge", LevelType::Boss, 1},
                          {"main level", LevelType::MainLevel, 0},
                          {"rescue challenge", LevelType::Rescue, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetLevelType(c.type);
        ClearSent();
        scene().SetTimeCountDownData(12, 1);
        // The 12 s limit starts above both warning times, and 13 s outlasts it, so each case
        // passes the hint, the tip and the end. Many steps follow each warning, yet a count of 1
        // is expected.
        CountDown(13, 0.05f);
        EXPECT_EQ(Sent("REMAININGTIMEPROMPT"), c.warnings);
        EXPECT_EQ(Sent("TIMEPROMPT"), c.warnings);
        EXPECT_EQ(Sent("OpenTipsCommand"), c.warnings);
        EXPECT_EQ(Sent(SceneProxy::TIMERCOUNTDOWNEND), 1);
        // Without a warning there is no body, and reading the first one would be out of range.
        if (c.warnings) {
            EXPECT_EQ(std::any_cast<glm::vec4>(Bodies("REMAININGTIMEPROMPT")[0]),
                      glm::vec4(1, 0, 0, 1));
        }
    }
}

TEST_F(SceneProxyStateTest, OnlyAMainLevelRescueCountdownRunsOnTop) {
    struct Case {
        const char* name;
        LevelType type;
        int taskType;
        const char* expected;
    };
    const Case cases[] = {{"main level rescue", LevelType::MainLevel, 7, "True"},
                          {"rescue challenge", LevelType::Rescue, 7, "False"},
                          {"main level score task", LevelType::MainLevel, 3, "False"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetLevelType(c.type);
        int seen = 0;
        std::string type;
        // The fixture keeps names and bodies but not the notification's type, so a listener of its
        // own picks that up.
        const int id = engine::Facade::Instance().AddListener([&](const engine::Notification& n) {
            if (n.Name() != "TIMECOUNTDOWN") return;
            ++seen;
            type = n.Type();
        });
        scene().SetTimeCountDownData(30, c.taskType);
        // The listener refers to variables of this loop pass and must be gone before they are.
        engine::Facade::Instance().RemoveListener(id);
        EXPECT_EQ(seen, 1);
        EXPECT_EQ(type, c.expected);
    }
    TaskPropertyVO rescue;
    rescue.taskType = TaskType::Rescue;
    rescue.limitTime = 0;
    tasks().tasks.push_back(rescue);
    ClearSent();
    scene().RecuseTaskStartTimeCountDown();
    EXPECT_EQ(Sent("TIMECOUNTDOWN"), 0) << "a rescue without a time limit";
    // The list holds a copy of the task, so the limit is changed there; changing the local
    // variable would have no effect.
    tasks().tasks[0].limitTime = 45;
    scene().RecuseTaskStartTimeCountDown();
    EXPECT_FLOAT_EQ(scene().LimitTime(), 45);
}

TEST_F(SceneProxyStateTest, ClearDataEmptiesTheRegistriesInItsOrderAndKeepsTheLevel) {
    // Drops are registered under the address of their record, and static storage keeps that
    // address valid beyond the test body.
    static DropItem drop;
    scene().AddDropItem(&drop, Make("drop"));
    scene().SetHostageEntity(Make("hostage"));
    scene().AddHaloEntities("carrier", Make("halo"));
    scene().SetOccupyPointGroup("occupy", Make("occupy"));
    scene().AddWildMonster(Make("wild"));
    scene().SetGroupNpc("g", "a_1001", Make("grouped"));
    scene().OnNpcCreaterWithTrap(Make("trap"), std::string("spikes"));  // no model: not kept
    Entity* crystal = Make("crystal");
    scene().AddCrystalPointsToDic(crystal);
    Entity* player = Make("me");
    scene().SetPlayer(player);
    scene().SetPlayerDeaths(1);
    scene().isUseREVIVE = true;
    scene().SwitchLevelStatus(1);
    scene().SetZombieCrazeState(2);

    scene().ClearData();
    const std::vector<std::string> order = {"drop", "hostage", "halo", "occupy", "wild", "grouped"};
    // The whole list is compared, so it also shows that the trap, the crystal and the player were
    // not taken apart by ClearData.
    EXPECT_EQ(destroyed, order);
    EXPECT_EQ(Sent("DESTROYALLWINDOW"), 1);
    EXPECT_FALSE(scene().CrystalPointInDic("crystal"));
    EXPECT_TRUE(crystal->IsAlive) << "crystals go with the wild list, not here";
    EXPECT_EQ(scene().Player(), player);
    // The stage, the player and the craze state outlast ClearData, while the death count and the
    // revive flag start over.
    EXPECT_EQ(scene().levelData().missionID, 101);
    EXPECT_EQ(scene().ZombieCrazeState(), 2);
    EXPECT_EQ(scene().PlayerDeaths(), 0);
    EXPECT_FALSE(scene().isUseREVIVE);
    EXPECT_EQ(scene().LevelStatus(), 2);
    EXPECT_EQ(scene().GetEntityAmount(), 0);

    // Nothing resets the registered player here; the getter itself has to notice that the entity
    // is no longer alive.
    player->Destroy();
    EXPECT_EQ(scene().Player(), nullptr) << "a destroyed player reads as none";
}

TEST_F(SceneProxyStateTest, DuplicatesAreIgnoredReplacedOrRefusedByRegistry) {
    static DropItem drop;
    Entity* first = Make("first");
    Entity* second = Make("second");
    scene().AddDropItem(&drop, first);
    // The second add under the same record is dropped without replacing the first.
    scene().AddDropItem(&drop, second);
    EXPECT_EQ(scene().GetDropItem(&drop), first) << "drops keep the first";
    scene().RemoveDropItem(42);
    EXPECT_EQ(scene().GetDropItem(&drop), first) << "anything but a drop record is ignored";
    scene().RemoveDropItem(static_cast<const DropItem*>(&drop));
    EXPECT_EQ(scene().GetDropItem(&drop), nullptr);

    EXPECT_TRUE(scene().SetGroupNpc("g", "a_1", first));
    // A taken name in a group is refused with false and an error, and the first entity stays
    // registered.
    EXPECT_FALSE(scene().SetGroupNpc("g", "a_1", second));
    Entity* found = nullptr;
    EXPECT_TRUE(scene().GetGroupNpc("g", "a_1", found));
    EXPECT_EQ(found, first);
    EXPECT_EQ(engine::Log::Count(engine::LogLevel::Error, "already holds a_1"), 1);
    // Frees the name; the lookup then answers false.
    scene().OnNpcDie("g", "a_1");
    EXPECT_FALSE(scene().GetGroupNpc("g", "a_1", found));

    Entity* older = Make("p1");
    scene().SetOccupyPointGroup("u", older);
    // Here the newcomer wins: the error is logged, the older point destroyed and the list still
    // holds one entry.
    scene().SetOccupyPointGroup("u", Make("p2"));
    EXPECT_FALSE(older->IsAlive) << "the older point is destroyed";
    EXPECT_EQ(engine::Log::Count(engine::LogLevel::Error, "有相同Uid的 point"), 1);
    ASSERT_EQ(scene().GetAllOccupyPoint().size(), 1u);
    EXPECT_EQ(scene().GetAllOccupyPoint()[0]->GUID, "p2");
    scene().OnPointOccupy("unknown");
    EXPECT_EQ(Sent("DESTROY_OCCUPYPROGRESS"), 0);
    // The uid finds the point, but the notification carries the entity's GUID, p2 and not u.
    scene().OnPointOccupy("u");
    EXPECT_EQ(Sent("DESTROY_OCCUPYPROGRESS"), 1);
    EXPECT_EQ(std::any_cast<std::string>(Bodies("DESTROY_OCCUPYPROGRESS")[0]), "p2");
    EXPECT_TRUE(scene().GetAllOccupyPoint().empty());

    Entity* letter = Make("letter");
    scene().AddFontDropItemToDic(letter);
    // Adds are not counted, so a single removal is enough after two of them.
    scene().AddFontDropItemToDic(letter);
    EXPECT_TRUE(scene().FontInDic("letter"));
    scene().RemoveFontDropItemFromDic("letter");
    EXPECT_FALSE(scene().FontInDic("letter"));
}

TEST_F(SceneProxyStateTest, CollectingInteractiveEntitiesAppendsPlayerEnemiesAndLiveHostages) {
    Entity* player = Spawn(kPlayer, NpcType::None, 5);
    Entity* wild = Make("wild");
    Entity* grouped = Make("grouped");
    Entity* alive = Spawn("alive", NpcType::Hostage, 3, 4001);
    // Registered like the other hostage but with 0 health, so the collection must leave it out.
    Entity* dead = Spawn("dead", NpcType::Hostage, 0, 4001);
    scene().SetPlayer(player);
    scene().AddWildMonster(wild);
    scene().SetGroupNpc("g", "a_1", grouped);
    scene().SetHostageEntity(alive);
    scene().SetHostageEntity(dead);

    Entity* already = Make("already");
    std::vector<Entity*> list{already};
    scene().CollectAllInteractiveEntities(list);
    // Entries already in the list stay in front. Then come the player, wild and grouped enemies
    // and living hostages, whereas GetAllEntity puts the grouped ones before the wild ones.
    EXPECT_EQ(list, (std::vector<Entity*>{already, player, wild, grouped, alive}));
    EXPECT_EQ(scene().GetAllEntity(), (std::vector<Entity*>{grouped, wild}));
    EXPECT_EQ(scene().GetWildEntity("wild"), wild);
    scene().OnWildMonsterDie(wild);
    EXPECT_EQ(scene().GetWildEntityAmount(), 0);

    EXPECT_FALSE(scene().HostageModelCanCreateMonster());
    // Registering a hostage is not enough; the answer turns true once this flag is set on its
    // component.
    alive->AddComponent<HostageComponent>()->interactived = true;
    EXPECT_TRUE(scene().HostageModelCanCreateMonster());
}

TEST_F(SceneProxyStateTest, HostagesLoseTheirDamageIntakeOnDeathAndOnVictory) {
    RecordingHooks hooks;
    CombatHooks::Install(&hooks);
    Entity* a = Spawn("a", NpcType::Hostage, 3, 4001);
    Entity* b = Spawn("b", NpcType::Hostage, 3, 4001);
    scene().SetHostageEntity(a);
    scene().SetHostageEntity(b);
    // Takes the battle record and finds the entity by its uid; b must be untouched.
    scene().OnHostageDie(Vo("a"));
    EXPECT_EQ(hooks.damageableOff, (std::vector<std::string>{"a"}));
    hooks.damageableOff.clear();
    // Reaches every registered hostage, including a, which the earlier death call left in the
    // registry.
    scene().Victory();
    EXPECT_EQ(hooks.damageableOff, (std::vector<std::string>{"a", "b"}));
}

TEST_F(SceneProxyStateTest, TheFloatingBoxWaitsThreeMinutesAfterStartAndAfterAReward) {
    // A tick is 100 ns, so a second has 10,000,000 of them.
    const int64_t minute = 60LL * 10'000'000;
    EXPECT_EQ(scene().NextFloatingBoxTick(), engine::Clock::LocalTicks() + 3 * minute);
    const int64_t due = scene().NextFloatingBoxTick();
    engine::Clock::AdvanceSeconds(30);
    scene().RecyleFloatingBox(false);
    EXPECT_EQ(scene().NextFloatingBoxTick(), due);
    scene().RecyleFloatingBox(true);
    // The three minutes count from the moment of the reward. That was 30 s after the start, so the
    // new time is the old one plus half a minute; the call with false moved nothing.
    EXPECT_EQ(scene().NextFloatingBoxTick(), due + minute / 2);
}

TEST_F(SceneProxyStateTest, ScoreRewardsGiveTheMilestonesReached) {
    TaskPropertyVO score;
    score.taskId = 9;
    score.taskType = TaskType::integral;
    ChallengeAttribute challenge;
    ChallengeData data;
    // A marker value that shows whether a call writes the field.
    data.theFirstBonusWasReceived = 5;

    EXPECT_FALSE(scene().TreasureBoxItemReward(challenge, data, true)) << "no score task";
    tasks().tasks.push_back(score);
    struct Case {
        const char* name;
        int milestones;
        size_t items;
    };
    // The milestone count is used as the number of items to give: -1 gives none, 2 gives two, and
    // 7 is held to the three in the list.
    const Case cases[] = {{"none reached", -1, 0}, {"two of three", 2, 2}, {"past the list", 7, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        tasks().milestones = c.milestones;
        auto reward = scene().TreasureBoxItemReward(challenge, data, true);
        ASSERT_TRUE(reward);
        EXPECT_EQ(reward->size(), c.items);
    }
    EXPECT_EQ(data.theFirstBonusWasReceived, 5) << "a main level records nothing";
    tasks().milestones = 2;
    EXPECT_EQ((*scene().TreasureBoxItemReward(challenge, data, true))[1], (ItemData{21, 5}));

    SetLevelType(LevelType::TreasureChest);
    // No value at all means that there is nothing to choose from. This differs from the empty list
    // further down, where candidates exist but no milestone is reached.
    EXPECT_FALSE(scene().TreasureBoxItemReward(challenge, data, true)) << "no candidates";
    challenge.ItemID = IntMap<int>{{1, 20}, {2, 21}};
    challenge.ItemNum = IntMap<int64_t>{{1, 100}, {2, 3}};
    // The VIP lists have larger amounts and one key more, so a result shows which lists were read.
    challenge.VipItemID = IntMap<int>{{1, 20}, {2, 21}, {3, 21}};
    challenge.VipItemNum = IntMap<int64_t>{{1, 200}, {2, 6}, {3, 9}};
    tasks().milestones = -1;
    auto reward = scene().TreasureBoxItemReward(challenge, data, true);
    ASSERT_TRUE(reward);
    EXPECT_TRUE(reward->empty());
    // The field takes the milestone count less one, but not below -1: no milestone stores -1, one
    // milestone stores 0.
    EXPECT_EQ(data.theFirstBonusWasReceived, -1);
    tasks().milestones = 1;
    reward = scene().TreasureBoxItemReward(challenge, data, true);
    // The amount 100, not 200, shows that the plain list was used.
    EXPECT_EQ(*reward, (std::vector<ItemData>{{20, 100}}));
    EXPECT_EQ(data.theFirstBonusWasReceived, 0);
    // Gives both plain items although one milestone is reached, so this reward does not depend on
    // the milestones. Key 3 exists in the VIP lists alone and yields nothing.
    EXPECT_EQ(scene().TreasureItemReward(challenge, data),
              (std::vector<ItemData>{{20, 100}, {21, 3}}))
        << "no VIP: the plain lists, over the plain keys";
}
