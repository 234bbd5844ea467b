/*
 * Steps the home scene frame by frame and checks what the standby page does with the profile, the
 * hero and the recorded notifications. Most cases go through Home, which writes the profile before
 * the home opens and returns once the start button is usable. Cases that need an earlier moment, a
 * missing camera or a hero that cannot load call Start and OpenHome themselves and wait for
 * SET_CLOUD_OPEN instead. Counts taken with Sent run on through a test, so a second arrival is
 * awaited as a count above 1.
 */
#include "tests/game/home/HomeFixture.h"

#include "engine/anim/Animator.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneWorld.h"

#include <cmath>
#include "engine/ui/Button.h"
#include "engine/ui/FadeGroup.h"
#include "engine/ui/PointerDriver.h"
#include "engine/ui/Text.h"
#include "framework/app/entity/Entity.h"
#include "framework/kit/SceneManager.h"
#include "game/battle/state/SceneProxy.h"
#include "game/data/tables/FuncUnlock.h"
#include "game/data/ui/UIConfig.h"
#include "game/home/StandByWindow.h"

using engine::Log;
using engine::LogLevel;
using engine::PointerDriver;
using namespace game;

namespace {

class StandByTest : public hometest::HomeFixture {
protected:
    // The home with the profile at `stage` (pending `next`) and that much stamina, after the
    // hero has loaded and the page was enabled.
    void Home(int stage, int stamina, int next = 0) {
        // The profile is written between Start and OpenHome, so that the page already finds these
        // values when it opens.
        Start();
        vo().stage = stage;
        vo().nextStage = next;
        // A pending stage lies in chapter 1. With next at 0 both pending fields are 0, the same
        // state a finished promotion leaves behind.
        vo().nextChapter = next ? 1 : 0;
        vo().stamina = stamina;
        OpenHome();
        page = Window<StandByWindow>("StandByView");
        // ASSERT_NE returns from the enclosing function, which is why Home has to stay void.
        ASSERT_NE(page, nullptr);
        // The button turns interactable only when the page is enabled, so this one condition
        // covers both the hero's load and the delay after it. The null check covers frames in
        // which the button is not bound yet.
        FramesUntil([this] { return page->enterBtn && page->enterBtn->interactable; });
    }
    // The start button takes itself out while it enters, so a press reads as found only.
    bool Press(const char* path) { return PointerDriver::Press(path).found; }
    // Borrowed from the window system and null until Home or the test fetches it.
    StandByWindow* page = nullptr;
};

// Stage 1 costs 5 stamina, so 5 leaves 0 while 4 is refused and stays 4. Stage 2 costs nothing and
// is entered with 0.
TEST_F(StandByTest, TheStartButtonEntersOnlyWithStaminaForTheStage) {
    struct Case {
        const char* name;
        int stage, stamina;
        bool enters;
        int staminaAfter;
    } cases[] = {
        {"exactly the cost enters and leaves none", 1, 5, true, 0},
        {"one short shows the offer", 1, 4, false, 4},
        {"a free stage touches no stamina", 2, 0, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh fixture for each case keeps the stamina, tips and start time of the one before
        // out of it. The calls still pair up: the framework's SetUp is closed by the first
        // TearDown here, and its final TearDown closes the last SetUp.
        TearDown();
        SetUp();
        Home(c.stage, c.stamina);
        // Opening the home sends notifications too; dropping them leaves just what the press
        // causes.
        sent.clear();
        EXPECT_TRUE(Press("Panel/StartButton"));
        Frames(2);
        EXPECT_EQ(vo().stamina, c.staminaAfter);
        // The loading and stamina windows are not packed here, so their loads fail at once; the
        // entry shows in the level's start time, the refusal in its tip.
        EXPECT_EQ(global().levelStartTime > 0, c.enters);
        EXPECT_EQ(Tips().size(), c.enters ? 0u : 1u);
        // A refused press has to leave the button usable for another try.
        EXPECT_EQ(page->enterBtn->interactable, !c.enters);
    }
}

TEST_F(StandByTest, ADoubleTapEntersOnce) {
    Home(1, 10);
    EXPECT_TRUE(Press("Panel/StartButton"));
    // Asks for delivered, since the button is still found after the first tap but no longer takes
    // input. One payment makes 10 - 5 = 5; a second would have left 0.
    EXPECT_FALSE(PointerDriver::Press("Panel/StartButton").delivered);
    EXPECT_EQ(vo().stamina, 5);
    EXPECT_EQ(Sent("OpenTipsCommand"), 0);
}

TEST_F(StandByTest, AStageWithoutItsRowLogsAndPaysNothing) {
    Home(1, 10);
    // Changed after the page has opened, so it is the press that meets the missing row.
    vo().stage = 77;
    EXPECT_TRUE(Press("Panel/StartButton"));
    EXPECT_TRUE(Log::Contains(LogLevel::Error, "no Chapter_C row for stage 77"));
    EXPECT_EQ(vo().stamina, 10);
    // The button stays usable because the entry broke off before anything was paid.
    EXPECT_TRUE(page->enterBtn->interactable);
}

// Home is not used here: it would wait until the button is usable, which is after the promotion
// this test wants to watch.
TEST_F(StandByTest, APendingStageIsPromotedASecondAfterTheHeroWithItsUnlocksInKeyOrder) {
    Start();
    vo().stage = 1;
    vo().nextChapter = 1;
    vo().nextStage = 2;
    OpenHome();
    page = Window<StandByWindow>("StandByView");
    ASSERT_NE(page, nullptr);
    FramesUntil([this] { return Sent("SET_CLOUD_OPEN") > 0; });
    ASSERT_EQ(Sent("SET_CLOUD_OPEN"), 1);
    // The clouds are open but the page is not enabled yet; that comes with the promotion.
    EXPECT_FALSE(page->enterBtn->interactable);
    // Saving first gives the save flag a known state, so the check at the end speaks about the
    // promotion alone.
    character().SavePlayerData(true);
    notes.clear();
    Frames(65);
    std::vector<FuncUnlock> unlocked;
    // The cast throws unless the body holds exactly a FuncUnlock. Comparing whole vectors below
    // then checks the order, the number and the absence of duplicates at once.
    for (const auto& [name, body] : notes)
        if (name == "FUNC_UNLOCK") unlocked.push_back(std::any_cast<FuncUnlock>(body));
    EXPECT_EQ(unlocked,
              (std::vector<FuncUnlock>{FuncUnlock::Talent, FuncUnlock::Shop, FuncUnlock::Weapon}));
    EXPECT_EQ(vo().stage, 2);
    EXPECT_EQ(vo().nextStage, 0);
    EXPECT_EQ(vo().nextChapter, 0);
    EXPECT_TRUE(page->enterBtn->interactable);
    EXPECT_TRUE(page->group->blocksRaycasts);
    EXPECT_FALSE(character().SaveFlag());  // written with the next save, not by itself
    // Chapter and stage of the promoted position: chapter 1, stage 2.
    EXPECT_EQ(page->levelProgress->text, "1-2");
}

TEST_F(StandByTest, TheHeroPosesAtThreeSecondsThenEveryFifteen) {
    Home(1, 10);
    Entity* hero = page->playerEntity.Get();
    ASSERT_NE(hero, nullptr);
    ASSERT_NE(hero->sceneObject(), nullptr);
    engine::VirtualCamera* camera =
        engine::SceneWorld::Get().Find("VirtualCamera")->GetComponent<engine::VirtualCamera>();
    EXPECT_EQ(camera->lookAtTarget()->name, "LookAtPoint");
    // The moments a pose starts, frame by frame; the page was enabled a second after the hero.
    std::vector<float> starts;
    bool posing = false;
    // The clock starts when the page is enabled, one second after the hero, so a pose at the
    // hero's third second reads as 2 here.
    const float t0 = engine::Time::time();
    // 700 frames of 0.05 s make 35 s. Poses start near 2, 17 and 32, and the next one, at 47,
    // falls outside.
    for (int f = 0; f < 20 * 35; ++f) {
        Frames(1, 0.05f);
        // Whatever state is not Idle counts as posing. Only the change from idle to posing is
        // recorded, so a pose lasting many frames gives one start.
        const bool now = !hero->animator()->GetCurrentAnimatorStateInfo(0).IsName("Idle");
        if (now && !posing) starts.push_back(engine::Time::time() - t0);
        posing = now;
    }
    ASSERT_EQ(starts.size(), 3u);
    // The tolerance is a little more than one 0.05 s frame, the finest step at which a start can
    // be seen.
    EXPECT_NEAR(starts[0], 2, 0.06f);
    EXPECT_NEAR(starts[1] - starts[0], 15, 0.06f);
    EXPECT_NEAR(starts[2] - starts[1], 15, 0.06f);
    // Each pose takes the weapon in hand and puts it away again.
    EXPECT_EQ(Sent("SHOW_WEAPON"), 6);
}

TEST_F(StandByTest, AHomeSceneWithoutItsCameraLogsItAndStillOpensTheClouds) {
    // The first argument leaves the camera out of the home scene.
    Start(false);
    OpenHome();
    FramesUntil([this] { return Sent("SET_CLOUD_OPEN") > 0; });
    EXPECT_EQ(Sent("SET_CLOUD_OPEN"), 1);
    EXPECT_TRUE(Log::Contains(LogLevel::Error, "has no Active/VirtualCamera"));
}

TEST_F(StandByTest, DragTurnsTheHeroOnlyWhilePressedAndOffTheButtons) {
    Home(1, 10);
    StandByWindow* w = page;
    Entity* hero = w->playerEntity.Get();
    ASSERT_NE(hero, nullptr);
    // The handlers are called directly with a made-up context, so no real pointer movement is
    // involved.
    engine::InputAction::CallbackContext move;
    move.value = {100, 0};
    w->OnMove(move);  // not pressed
    EXPECT_NEAR(hero->sceneObject()->transform().localEulerAngles().y, 0, 1e-3f);
    w->OnPressStart({});
    w->OnMove(move);
    const float y = hero->sceneObject()->transform().localEulerAngles().y;
    // A move of 100 to the right turns the hero by -10 degrees. The angle may read as 350, and
    // remainder brings that back to -10.
    EXPECT_NEAR(std::remainder(y, 360.0f), -10, 1e-2f);
    w->OnPressCancel({});
    w->OnMove(move);
    // After the release the same move must leave the angle where the drag put it.
    EXPECT_NEAR(hero->sceneObject()->transform().localEulerAngles().y, y, 1e-3f);
}

TEST_F(StandByTest, AHeroThatFailsToLoadStillOpensTheCloudsAndLeavesThePageShut) {
    // The second argument makes the hero's load fail while the camera stays in place.
    Start(true, false);
    OpenHome();
    page = Window<StandByWindow>("StandByView");
    FramesUntil([this] { return Sent("SET_CLOUD_OPEN") > 0; });
    EXPECT_EQ(Sent("SET_CLOUD_OPEN"), 1);
    EXPECT_TRUE(Log::Contains(LogLevel::Error, "Entity load error"));
    // Longer than the 65 frames that suffice for a loaded hero, so a page that was going to be
    // enabled would be by now.
    Frames(90);
    EXPECT_FALSE(page->enterBtn->interactable);
}

TEST_F(StandByTest, TheTalentWindowHidesAndShowsTheHeroesRoot) {
    Home(1, 10);
    engine::SceneObject* root = page->modelRoot.Get();
    ASSERT_NE(root, nullptr);
    // The root is checked with no frame in between, so the page has to react within the
    // notification itself.
    engine::Facade::Instance().SendNotification("ON_TALENT_WINDOW_OPEN");
    EXPECT_FALSE(root->activeSelf());
    engine::Facade::Instance().SendNotification("ON_TALENT_WINDOW_CLOSE");
    EXPECT_TRUE(root->activeSelf());
}

TEST_F(StandByTest, TheFirstArrivalOfTheDayAsksForAFloatingBoxAndLaterOnesWaitForThePause) {
    Start();
    vo().stage = 1;
    global().SetFuncUnlockState(FuncUnlock::FloatingBox, true);
    OpenHome();
    FramesUntil([this] { return Sent("SET_CLOUD_OPEN") > 0; });
    EXPECT_EQ(Sent("LoadFloatingBoxCommand"), 1);
    EXPECT_TRUE(vo().todyLoadedFistFloatingBox);
    // Back home within the pause after a box: no new one.
    ui()->CloseWindow(UIConfig::StandBy);
    Frames(2);
    auto* scenes = engine::Facade::Instance().RetrieveProxy<SceneProxy>(SceneProxy::NAME);
    // Reports a box as recycled, which puts the next arrival inside the pause.
    scenes->RecyleFloatingBox(true);
    ui()->OpenWindow(UIConfig::StandBy);
    // The first arrival already counted 1, so the second is awaited as more than 1.
    FramesUntil([this] { return Sent("SET_CLOUD_OPEN") > 1; });
    EXPECT_EQ(Sent("LoadFloatingBoxCommand"), 1);
}

}  // namespace
