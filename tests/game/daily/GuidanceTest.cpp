// The tutorial's manager and tree tasks over the packaged app: a tree that cannot run, a guide
// started and completed by its tree, and the tasks' answers.

#include "engine/assets/TextAsset.h"
#include "engine/bt/BehaviorTree.h"
#include "engine/bt/BehaviorTreeRunner.h"
#include "engine/bt/BtRegistration.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/mvc/Facade.h"
#include "game/battle/state/BattlePropertyVO.h"
#include "game/battle/state/BattleProxy.h"
#include "game/daily/DailyRegistration.h"
#include "game/daily/GuidanceManager.h"
#include "game/daily/GuideProxy.h"
#include "game/daily/GuideTasks.h"
#include "game/daily/PlotProxy.h"
#include "game/data/profile/CharacterProxy.h"
#include "game/data/profile/GlobalDataProxy.h"
#include "game/data/tables/FuncUnlock.h"
#include "game/data/tables/GameConsts.h"
#include "game/data/ui/UIConfig.h"
#include "tests/game/battle_ui/ScreenFixture.h"

#include <gtest/gtest.h>

using namespace game;
using engine::bt::TaskStatus;

namespace {

// Guide 9 of the content: no window, no mask, a dialogue of its own, unlocks the shop, saves.
constexpr const char* kTree = R"({
  "variables": {"RunningGuideId": {"type": "int", "value": 0}},
  "root": {"type": "Selector", "children": [
    {"type": "Sequence", "children": [
      {"type": "Game.GuideCanAction", "fields": {"runningGuide": {"variable": "RunningGuideId"}, "guideId": 9}},
      {"type": "Game.GuideIsCompleted", "fields": {"guideId": 9}}]},
    {"type": "Sequence", "children": [
      {"type": "Game.GuideCanAction", "fields": {"runningGuide": {"variable": "RunningGuideId"}, "guideId": 9}},
      {"type": "Game.GuideAction", "fields": {"guideId": 9}}]},
    {"type": "Sequence", "children": [
      {"type": "Game.GuideIsRunning", "fields": {"runningGuide": {"variable": "RunningGuideId"}, "guideId": 9}},
      {"type": "Game.GuideComplete"},
      {"type": "Game.ClosePlot"}]}]}
})";

// The tests feed the manager a tree directly instead of waiting for the content to load, then
// watch the guide proxy, the profile and the events. Guide 8 is completed beforehand, so it heads
// every list of completed guides that is checked here.
class GuidanceTest : public screentest::ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        StartPlatform();
        // A tree names its tasks as text, such as "Selector" or "Game.GuideAction", so both sets
        // of classes have to be registered before a tree is loaded.
        engine::bt::RegisterBehaviorTreeTasks();
        RegisterDailyClasses();
        engine::Facade& facade = engine::Facade::Instance();
        facade.RegisterProxy(std::make_unique<PlotProxy>());
        facade.RegisterProxy(std::make_unique<GuideProxy>());
        // Guide 9 waits for stage position 2 of chapter 1 or later, and for guide 8.
        vo().chapter = 1;
        vo().stage = 4;
        guides().CompleteGuide(8, false);
        manager = GuidanceManager::Instance();
        manager->Initialize();
    }
    void TearDown() override {
        // The time scale is global. A test that leaves it at 0 would freeze game time for whatever
        // runs next.
        engine::Time::SetTimeScale(1);
        ScreenFixture::TearDown();
    }
    // Calls the manager's load handler as the asset loader would. The asset is a member of the
    // fixture, so the pointer handed over stays good for the whole test.
    void Load(const std::string& text) {
        asset.text = text;
        manager->OnExternalLoad(&asset, true);
    }
    // Wakes the task and ticks it once. It may be called again on the same task after the state
    // has changed, and then gives the answer for the new state.
    template <typename T>
    TaskStatus Run(T& task) {
        task.OnAwake();
        return task.OnUpdate();
    }
    GuideProxy& guides() const {
        return *engine::Facade::Instance().RetrieveProxy<GuideProxy>(GuideProxy::NAME);
    }
    GuidanceManager* manager = nullptr;
    engine::TextAsset asset;
};

}  // namespace

TEST_F(GuidanceTest, ATreeThatCannotRunStartsNoGuideAndTheGameGoesOn) {
    // Three ways to fail: text that is not JSON, a task type that does not exist, and a known task
    // in a tree that, unlike the good one, declares no RunningGuideId variable.
    for (const char* bad :
         {"{not json", R"({"root": {"type": "Game.NoSuchTask"}})",
          R"({"root": {"type": "Game.GuideAction", "fields": {"guideId": 9}}})"}) {
        SCOPED_TRACE(bad);
        // Clearing the log makes each text produce its own error; otherwise the first one's
        // message would satisfy the later cases.
        engine::Log::ClearCaptured();
        Load(bad);
        Frames(5);
        EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Error, GameConsts::GuidanceAsset));
        EXPECT_EQ(manager->RunningGuide(), 0);
        EXPECT_TRUE(Events("af_tutorial").empty());
    }
    manager->OnExternalLoad(nullptr, true);
    EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Error, "did not load"));
}

// At first guide 9 is neither running nor completed, so the selector's first branch fails and the
// second starts it. While it runs, GuideCanAction fails in both, and the third branch completes it
// and closes the dialogue. From then on the first branch succeeds as soon as a guide may start, so
// the selector never gets to the second one again.
TEST_F(GuidanceTest, TheTreeStartsAGuideCompletesItAtTheNextTickAndNeverStartsItAgain) {
    // The shop must be locked at the start, or finding it unlocked later would say nothing about
    // the guide.
    ASSERT_FALSE(global().IsFuncUnlock(FuncUnlock::Shop));
    Load(kTree);
    ASSERT_NE(manager->bTree, nullptr);
    EXPECT_TRUE(manager->bTree->IsExecuting());
    EXPECT_TRUE(manager->bTree->isActiveAndEnabled());
    // The tree ticks at time scale 0 too.
    engine::Time::SetTimeScale(0);
    Frames(6);
    EXPECT_TRUE(guides().IsCompleted(9));
    // The current guide keeps the number of the last one started, even after its completion, while
    // the running guide goes back to 0. Only the latter tells whether a guide is under way.
    EXPECT_EQ(guides().CurrentGuide(), 9);
    EXPECT_EQ(manager->RunningGuide(), 0);
    EXPECT_TRUE(global().IsFuncUnlock(FuncUnlock::Shop));
    EXPECT_EQ(vo().completedGuidance, (std::vector<int32_t>{8, 9}));
    // A guide without background or hole opens no mask.
    EXPECT_EQ(ui()->GetWindow("Guide"), nullptr);
    // The extra frames give the tree many more ticks in which a second start would show up among
    // the events.
    Frames(30);
    // Started once; ended by the tree (and again by its dialogue's start, when that comes).
    const auto events = Events("af_tutorial");
    ASSERT_GE(events.size(), 2u);
    EXPECT_NE(events[0].find("af_tutorial_start"), std::string::npos);
    for (size_t i = 1; i < events.size(); ++i) {
        EXPECT_NE(events[i].find("af_tutorial_end"), std::string::npos);
    }
}

TEST_F(GuidanceTest, AGuideWithoutARowOnlyReportsItsStart) {
    Load(kTree);
    // No frame is run after loading, so the tree has not started guide 9 and the single event
    // counted below comes from this call. A guide without a row leaves both the running and the
    // current guide at 0.
    manager->ActionGuide(77);
    EXPECT_EQ(manager->RunningGuide(), 0);
    EXPECT_EQ(guides().CurrentGuide(), 0);
    ASSERT_EQ(Events("af_tutorial").size(), 1u);
    // Completing with nothing started records nothing.
    manager->CompleteGuide();
    EXPECT_EQ(guides().CompletedGuidance(), std::vector<int>{8});
}

TEST_F(GuidanceTest, NoGuideMayStartWhileOneRunsOrADialogueIsUp) {
    Load(kTree);
    GuideCanAction can;
    can.guideId = 9;
    // The variable holds the number of the running guide, with 0 for none. The task refuses on any
    // running guide here, even when the number is its own.
    can.runningGuide.SetValue(9);
    EXPECT_EQ(can.OnUpdate(), TaskStatus::Failure) << "also the same guide";
    can.runningGuide.SetValue(0);
    EXPECT_EQ(can.OnUpdate(), TaskStatus::Success);
    // A dialogue's window, even while it loads.
    engine::Facade::Instance()
        .RetrieveProxy<PlotProxy>(PlotProxy::NAME)
        ->ShowPlotDialogWindow(1, PlotDialogType::InGame);
    // The variable is still 0, as in the success just above, so the dialogue alone causes this
    // failure.
    EXPECT_EQ(can.OnUpdate(), TaskStatus::Failure);
}

TEST_F(GuidanceTest, TheConditionsAnswerFromTheStateAtThatMoment) {
    IsFuryGreaterThan full;
    full.fury = 100;
    EXPECT_EQ(Run(full), TaskStatus::Failure) << "no player record outside a level";
    auto player = std::make_unique<BattlePropertyVO>();
    player->uid = character().PlayerGUID();
    player->hp = 10;
    player->fury = 100;
    // The id is copied before the record is moved into the proxy, because the pointer is empty
    // afterwards. The record carries the player's own id, by which the tasks can find it.
    const std::string uid = player->uid;
    auto* battle = engine::Facade::Instance().RetrieveProxy<BattleProxy>(BattleProxy::NAME);
    battle->SetProperty(std::move(player));
    EXPECT_EQ(Run(full), TaskStatus::Success) << "equality counts";
    IsSkillCasted skill;
    EXPECT_EQ(Run(skill), TaskStatus::Failure);
    battle->GetProperty(uid)->onSkill = true;
    EXPECT_EQ(Run(skill), TaskStatus::Success);

    IsWeaponLevelReach level;
    // The threshold is taken from the weapon the player holds, so the check lands exactly on the
    // boundary whatever the content says: equal succeeds, one more fails.
    level.weaponId = character().WeaponId();
    level.level = character().GetPlayerWeapon(level.weaponId)->level;
    EXPECT_EQ(Run(level), TaskStatus::Success) << "exactly at the level";
    ++level.level;
    EXPECT_EQ(Run(level), TaskStatus::Failure);
    level.weaponId = 999999;
    // A required level of 0 would be met by any weapon in the bag, so the failure can only come
    // from the weapon not being owned.
    level.level = 0;
    EXPECT_EQ(Run(level), TaskStatus::Failure) << "a weapon not owned";
    IsWeaponEquipped equipped;
    equipped.weaponId = character().WeaponId();
    EXPECT_EQ(Run(equipped), TaskStatus::Success);

    HasChest chest;
    chest.chestId = 7001;
    EXPECT_EQ(Run(chest), TaskStatus::Failure) << "no such stack";
    // A stack alone is not enough: with the amount at 0 the task still fails, and it succeeds from
    // 1 on.
    vo().chests.push_back({});
    vo().chests.back().id = 7001;
    vo().chests.back().amount = 0;
    EXPECT_EQ(Run(chest), TaskStatus::Failure) << "a stack at 0";
    vo().chests.back().amount = 1;
    EXPECT_EQ(Run(chest), TaskStatus::Success);

    IsTalentUpgraded talent;
    for (TalentData& t : vo().talents) t.level = 0;
    EXPECT_EQ(Run(talent), TaskStatus::Failure);
    IsCommodityFirstOnSale first;
    EXPECT_EQ(Run(first), TaskStatus::Success);
    character().SetGuideShopFirstBox();
    EXPECT_EQ(Run(first), TaskStatus::Failure);
    IsInBattle inBattle;
    EXPECT_EQ(Run(inBattle), TaskStatus::Failure);
    IsLockOnTarget lock;
    EXPECT_EQ(Run(lock), TaskStatus::Failure);

    IsWindowOpen open;
    open.windowName = "Plot";
    engine::Facade::Instance()
        .RetrieveProxy<PlotProxy>(PlotProxy::NAME)
        ->ShowPlotDialogWindow(1, PlotDialogType::InGame);
    EXPECT_EQ(Run(open), TaskStatus::Failure) << "still loading";
    // The window counts as open only after it has finished loading, so the same task that failed a
    // moment ago now succeeds.
    ASSERT_TRUE(FramesUntil([&] { return IsOpen("Plot"); }));
    EXPECT_EQ(Run(open), TaskStatus::Success);
    ClosePlot close;
    EXPECT_EQ(Run(close), TaskStatus::Success);
    Frames(2);
    EXPECT_EQ(ui()->GetWindow("Plot"), nullptr);
}

// A step whose window is not open still answers success. In a sequence a failure would stop the
// steps after it, so a closed shop would hold up the rest of a guide.
TEST_F(GuidanceTest, ActionsOnAbsentWindowsSucceedAndPauseStopsGameTime) {
    LockShop lockShop;
    UnlockShop unlockShop;
    LockShopBtn lockShopBtn;
    UnlockShopBtn unlockShopBtn;
    LockDockerBtn lockDocker;
    UnlockDockerBtn unlockDocker;
    ClosePlot closePlot;
    QuickJumpShop jump;
    jump.jumpType = 2;
    for (engine::bt::Task* t : std::initializer_list<engine::bt::Task*>{
             &lockShop, &unlockShop, &lockShopBtn, &unlockShopBtn, &lockDocker, &unlockDocker,
             &closePlot, &jump})
        EXPECT_EQ(t->OnUpdate(), TaskStatus::Success);
    EXPECT_EQ(Count("QUICKJUMP"), 1);
    GamePaused pause;
    GameContinue resume;
    EXPECT_EQ(pause.OnUpdate(), TaskStatus::Success);
    EXPECT_EQ(engine::Time::timeScale(), 0);
    EXPECT_EQ(resume.OnUpdate(), TaskStatus::Success);
    EXPECT_EQ(engine::Time::timeScale(), 1);
}
