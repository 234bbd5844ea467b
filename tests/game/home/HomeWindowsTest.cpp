/*
 * Checks the home screen's banner and docker against the fixture's packed app: which page is left
 * open, what locks and jump notifications do, and how the banner's figures move. Home comes first
 * in a test, because it starts the app, sets the profile and unlocks, opens the screen and fills
 * in the banner and docker pointers. Input goes through PointerDriver where touch itself matters,
 * and straight to SetIsOn or a refresh method elsewhere. Pages load and figures animate over
 * frames, so a test steps frames before it reads a settled result.
 */
#include "tests/game/home/HomeFixture.h"

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerDriver.h"
#include "engine/ui/Text.h"
#include "game/data/profile/PlayerDataTranscript.h"
#include "game/data/tables/FuncUnlock.h"
#include "game/data/tables/ShopConfigDataVO.h"
#include "game/data/ui/CustomToggle.h"
#include "game/data/ui/UIConfig.h"
#include "game/home/MainBannerWindow.h"
#include "game/home/MainDockerWindow.h"

using engine::PointerDriver;
using namespace game;

namespace {

class HomeWindowsTest : public hometest::HomeFixture {
protected:
    // The stage and unlocks are set after Start, which registers the proxies that vo() and
    // global() reach, and before OpenHome, so the windows open on those values. ASSERT_NE needs a
    // function returning void, so the windows are handed over through members.
    void Home(std::initializer_list<FuncUnlock> unlocked = {}) {
        Start();
        vo().stage = 1;
        for (FuncUnlock key : unlocked) global().SetFuncUnlockState(key, true);
        OpenHome();
        banner = Window<MainBannerWindow>("MainBanner");
        docker = Window<MainDockerWindow>("MainDocker");
        ASSERT_NE(banner, nullptr);
        ASSERT_NE(docker, nullptr);
    }
    // Lists the open pages in the fixed order below, not in the order they opened. Comparing with
    // a one-element vector therefore also proves that the other four are closed.
    std::vector<std::string> OpenPages() const {
        std::vector<std::string> out;
        for (const char* name : {"Shop", "WeaponDetails", "StandByView", "Challenge", "DailyTask"})
            if (IsOpen(name)) out.push_back(name);
        return out;
    }
    // 30 frames at 1/60 s make half a second, enough here for a page to load and replace the one
    // before.
    void Settle() { Frames(30); }
    MainBannerWindow* banner = nullptr;
    MainDockerWindow* docker = nullptr;
};

TEST_F(HomeWindowsTest, ArrivingHomeOpensTheStandByPageUnderABlueCombatTab) {
    Home();
    EXPECT_EQ(OpenPages(), std::vector<std::string>{"StandByView"});
    EXPECT_TRUE(docker->combat->isOn());
    EXPECT_EQ(docker->combat->transform()
                  ->Find("Text")
                  ->sceneObject()
                  ->GetComponent<engine::Text>()
                  ->text,
              "<color=#12C8FF>Combat</color>");
    // The tab that is on takes no touch either, so it cannot be pressed again.
    EXPECT_FALSE(docker->combat->interactable);
    // Locked tabs take no touch; their lock shows the condition.
    EXPECT_FALSE(docker->shop->interactable);
    EXPECT_TRUE(docker->shopLocker->sceneObject()->activeSelf());
    // The lock takes a press of its own although the tab beneath it does not, and answers with the
    // tip.
    EXPECT_TRUE(PointerDriver::Press("Docker/Shop/Lock").delivered);
    EXPECT_EQ(Tips(), std::vector<std::string>{"shop locked"});
}

TEST_F(HomeWindowsTest, TheGroupTurnsTheOldTabOffBeforeTheNewOneOn) {
    Home({FuncUnlock::Weapon});
    std::vector<std::string> order;
    // Listening starts after Home, so the combat tab going on during arrival is not recorded.
    docker->combat->onValueChanged.AddListener(
        [&](bool on) { order.push_back(on ? "combat on" : "combat off"); });
    docker->weapon->onValueChanged.AddListener(
        [&](bool on) { order.push_back(on ? "weapon on" : "weapon off"); });
    // The tab that goes on takes itself out of touch, so the press reads as found only.
    EXPECT_TRUE(PointerDriver::Press("Docker/Weapon").found);
    EXPECT_EQ(order, (std::vector<std::string>{"combat off", "weapon on"}));
    Settle();
    EXPECT_EQ(OpenPages(), std::vector<std::string>{"WeaponDetails"});
}

TEST_F(HomeWindowsTest, QuickSwitchesLeaveOnlyThePageOfTheTabThatIsOn) {
    struct Case {
        const char* name;
        // Pointers to members rather than to toggles, because each case builds a new docker and a
        // stored toggle address would belong to the old one.
        std::vector<CustomToggle * MainDockerWindow::*> taps;
        const char* page;
    } cases[] = {
        {"weapon and back to combat before any page loads",
         {&MainDockerWindow::weapon, &MainDockerWindow::combat},
         "StandByView"},
        {"weapon then the shop", {&MainDockerWindow::weapon, &MainDockerWindow::shop}, "Shop"},
        {"combat, weapon, shop",
         {&MainDockerWindow::weapon, &MainDockerWindow::combat, &MainDockerWindow::shop},
         "Shop"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // SetUp has already run for the test, so a case first takes that state down. Ending on
        // SetUp leaves one state for the framework's closing TearDown.
        TearDown();
        SetUp();
        Home({FuncUnlock::Weapon, FuncUnlock::Shop});
        // No frame passes between the taps, so the pages asked for earlier are still loading when
        // the last tab goes on.
        for (auto tab : c.taps) (docker->*tab)->SetIsOn(true);
        Settle();
        EXPECT_EQ(OpenPages(), std::vector<std::string>{c.page});
    }
    // A page that has opened closes the one before once the next one has loaded.
    TearDown();
    SetUp();
    Home({FuncUnlock::Weapon});
    docker->weapon->SetIsOn(true);
    // No frame has run since the tap, so the weapon page is not loaded yet and the old page still
    // stands.
    EXPECT_TRUE(IsOpen("StandByView"));
    Settle();
    EXPECT_EQ(OpenPages(), std::vector<std::string>{"WeaponDetails"});
    docker->combat->SetIsOn(true);
    Settle();
    EXPECT_EQ(OpenPages(), std::vector<std::string>{"StandByView"});
}

TEST_F(HomeWindowsTest, AnUnlockPlaysOnTheLockAndHidesItLater) {
    Home();
    engine::SceneObject* lock = docker->shopLocker->sceneObject();
    global().SetFuncUnlockState(FuncUnlock::Shop, true);
    // Two frames let the animator enter its state; the tab already takes touch while the lock is
    // still playing.
    Frames(2);
    EXPECT_TRUE(docker->shop->interactable);
    EXPECT_TRUE(
        lock->GetComponent<engine::Animator>()->GetCurrentAnimatorStateInfo(0).IsName("Unlock"));
    EXPECT_TRUE(lock->activeSelf());
    Frames(72);  // 1.2 s
    EXPECT_FALSE(lock->activeSelf());
}

TEST_F(HomeWindowsTest, AShopJumpOpensTheShopOrTellsTheOpenShop) {
    Home({FuncUnlock::Shop});
    sent.clear();
    engine::Facade::Instance().SendNotification("QUICKJUMP_RESPONSETODOCKER", ShopType::Diamond);
    Settle();
    EXPECT_EQ(OpenPages(), std::vector<std::string>{"Shop"});
    // With the shop closed the jump turns its tab on and sends no QUICKJUMP; that goes out only
    // for the second jump, when the shop is already open.
    EXPECT_EQ(Sent("QUICKJUMP"), 0);
    engine::Facade::Instance().SendNotification("QUICKJUMP_RESPONSETODOCKER", ShopType::Gold);
    EXPECT_EQ(Sent("QUICKJUMP"), 1);
    EXPECT_EQ(docker->shopQuickSkipType, ShopType::Gold);
    docker->combat->SetIsOn(true);
    // Leaving the shop tab forgets the remembered jump target, so a later visit does not jump
    // again.
    EXPECT_EQ(docker->shopQuickSkipType, ShopType::None);
}

TEST_F(HomeWindowsTest, StaminaIsRedOnlyBelowTheStagesCost) {
    Home();
    // Stage 1 costs 5: with 5 stamina the run is still affordable and the figure stays green, with
    // 4 it turns red.
    for (auto [stamina, colour] : {std::pair{5, "#50DB80"}, std::pair{4, "#FF0000"}}) {
        vo().stamina = stamina;
        banner->RefreshStamina();
        EXPECT_EQ(banner->stamina->text, fmt::format("<color={}>{}/10</color>", colour, stamina));
    }
}

TEST_F(HomeWindowsTest, ExperienceGainsFillOrWrapAndCountUpOneAfterAnother) {
    Home();
    vo().exp = 50;
    // Without arguments the bar takes the profile's figures at once: 50 of the 100 that level 1
    // needs gives 0.5 with no frame stepped.
    banner->UpdateExp();
    ASSERT_FLOAT_EQ(banner->expProgress->fillAmount(), 0.5f);
    auto levelLabel = [&] { return banner->level->text; };
    auto expLabel = [&] {
        return banner->expProgress->transform()
            ->Find("Text")
            ->sceneObject()
            ->GetComponent<engine::Text>()
            ->text;
    };
    // Within the level: the fill moves on, the level label at once.
    banner->UpdateExp(80, 1, 50);
    // The arguments are the new experience, the new level and the old experience; 40 frames are
    // about 0.67 s, past the end of the move to 80/100.
    Frames(40);
    EXPECT_NEAR(banner->expProgress->fillAmount(), 0.8f, 1e-4f);
    EXPECT_EQ(expLabel(), "80/100");
    // Across a level: to the end first, then the new level and a refill from empty.
    banner->UpdateExp(30, 2, 80);
    banner->UpdateExp(60, 2, 30);  // queued behind the first count-up
    Frames(15);                    // 0.25 s
    // The bar is still running from 0.8 to its end, and the label keeps the old level until it
    // gets there.
    EXPECT_EQ(levelLabel(), "Lv.1");
    EXPECT_GT(banner->expProgress->fillAmount(), 0.8f);
    Frames(20);  // past 0.5 s: the level changed and the bar refills from 0
    EXPECT_EQ(levelLabel(), "Lv.2");
    // 35 frames are about 0.58 s, so the refill towards 30/150, which is 0.2, has only just begun.
    EXPECT_LT(banner->expProgress->fillAmount(), 0.2f);
    Frames(40);
    EXPECT_EQ(expLabel(), "60/150");
    // Equal counts as wrapped: the bar runs to the end and refills.
    const float fill = banner->expProgress->fillAmount();
    // The fill is 60/150 = 0.4, so the new figure is 60 again at the same level; a plain move
    // would stay at 0.4, but the bar must pass 0.45.
    banner->UpdateExp(fill * 150, 2, 60);
    Frames(15);
    EXPECT_GT(banner->expProgress->fillAmount(), fill + 0.05f);
}

TEST_F(HomeWindowsTest, FiguresJumpToTheShopOnlyWhenItIsOpenToThePlayer) {
    Home();
    sent.clear();
    EXPECT_TRUE(PointerDriver::Press("Root/Gold/Text").delivered);
    // The click is announced even while the shop is locked; only the jump to the docker is held
    // back, and a tip shows instead.
    EXPECT_EQ(Sent("ON_BANNER_SHOPBTN_CLICK"), 1);
    EXPECT_EQ(Sent("QUICKJUMP_RESPONSETODOCKER"), 0);
    EXPECT_EQ(Tips(), std::vector<std::string>{"shop locked"});
    global().SetFuncUnlockState(FuncUnlock::Shop, true);
    EXPECT_TRUE(PointerDriver::Press("Root/Diamond/Text").delivered);
    EXPECT_EQ(Sent("QUICKJUMP_RESPONSETODOCKER"), 1);
    Settle();
    EXPECT_EQ(OpenPages(), std::vector<std::string>{"Shop"});
}

TEST_F(HomeWindowsTest, DiamondsCountUpToTheirNewFigure) {
    Home();
    PlayerDataTranscript t;
    // Both ends of the count come from the notification's body; the profile is not touched. 1500
    // reads as 1.50K.
    t.beforeDimond = 999;
    t.dimond = 1500;
    engine::Facade::Instance().SendNotification("UPDATE_DIAMOND", t);
    Frames(30);
    EXPECT_EQ(banner->diamond->text, "1.50K");
}

TEST_F(HomeWindowsTest, ANewBannerStartsFromTheProfileNotFromQueuedCountUps) {
    Home();
    vo().exp = 10;
    // Two gains are queued and the window closes before a frame runs. The profile still holds 10
    // at level 1, so a leftover count-up would show as Lv.2.
    banner->UpdateExp(90, 1, 10);
    banner->UpdateExp(20, 2, 90);
    ui()->CloseWindow(UIConfig::MainBanner);
    Frames(2);
    ui()->OpenWindow(UIConfig::MainBanner);
    FramesUntil([this] { return IsOpen("MainBanner"); });
    // The window is looked up again, since the pointer from before the close may not be the banner
    // now open.
    banner = Window<MainBannerWindow>("MainBanner");
    Frames(90);
    EXPECT_EQ(banner->level->text, "Lv.1");
    EXPECT_FLOAT_EQ(banner->expProgress->fillAmount(), 0.1f);
    EXPECT_EQ(banner->expProgress->transform()
                  ->Find("Text")
                  ->sceneObject()
                  ->GetComponent<engine::Text>()
                  ->text,
              "10/100");
}

}  // namespace
