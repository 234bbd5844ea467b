// The HUD window and its mediator over the authored template: what the player sees of hearts,
// gold, fury and the pause button, and which notifications reach them.

#include "engine/camera/Screen.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerDriver.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/app/ui/UIManager.h"
#include "game/battle/state/TreasureChestData.h"
#include "game/battle_ui/HUDMediator.h"
#include "game/data/ui/PopWindow.h"
#include "game/data/ui/UIConfig.h"
#include "tests/game/battle_ui/HUDFixture.h"

#include <fstream>
#include <sstream>

using namespace game;
using hudtest::HUDFixture;

namespace {

// Hearts are counted as children of the two heart rows, so the tests compare what is drawn and not
// a stored number. Both counters read hud, so an opened window must come first.
class HUDWindowTest : public HUDFixture {
protected:
    // The pause pop-up's class and template belong to the pause issue; the frame stands in.
    void WithPausePopUp() {
        // The pop-up tests cast the opened window to PopWindow, which depends on this name being
        // tied to that class before the pause button is pressed.
        engine::ClassRegistry::Register<UIWindow, PopWindow>("Game.PauseWindow");
        std::ifstream in(std::filesystem::path(GAME_CONTENT_DIR) /
                         "Assets/Main/UI/PopWindow/PopWindowFrame.prefab");
        std::stringstream s;
        s << in.rdbuf();
        // Filed under the pause window's own path, so opening Pause finds the frame without any
        // change to its configuration.
        AddTemplate(UIConfig::Pause.templatePath, s.str());
    }
    int Hearts() const { return hud->heartBgGup->childCount(); }
    int Filled() const { return hud->heartFillGup->childCount(); }
};

}  // namespace

TEST_F(HUDWindowTest, OpensOverTheAuthoredTemplateWithItsMediator) {
    // A fatal check, since everything below goes through hud; the && keeps IsOpen from being read
    // when opening failed.
    ASSERT_TRUE(Open() && hud->IsOpen);
    EXPECT_TRUE(engine::Facade::Instance().HasMediator(HUDMediator::NAME));
    EXPECT_FALSE(engine::Log::Contains(engine::LogLevel::Error, "HUDWindow"));
    EXPECT_FALSE(engine::Log::Contains(engine::LogLevel::Error, "Component"));
    ASSERT_NE(hud->bossHpBarComponent, nullptr);
    ASSERT_NE(hud->buffComponent, nullptr);
    ASSERT_NE(hud->taskUIComponent, nullptr);
    ASSERT_NE(hud->integralUIComponent, nullptr);
    // The window holds the player through a handle, so the entity behind it is compared, not the
    // handle.
    EXPECT_EQ(hud->playerEntity.Get(), playerEntity);
    // What starts hidden: timers, banner, hint, badge, boss bar, score bar, fury glow.
    EXPECT_FALSE(Shown(hud->timer));
    EXPECT_FALSE(Shown(hud->topTimer->sceneObject()));
    EXPECT_FALSE(Shown(hud->warning));
    EXPECT_FALSE(Shown(hud->middleTextHint->sceneObject()));
    EXPECT_FALSE(Shown(hud->difficulty->sceneObject()));
    EXPECT_FALSE(Shown(hud->bossHpBar));
    EXPECT_FALSE(Shown(hud->boxProgress));
    EXPECT_FALSE(Shown(hud->furyAnime));
    EXPECT_FALSE(hud->furyBtn->IsInteractable());
    EXPECT_EQ(hud->furyProgress->fillAmount(), 0.0f);
    EXPECT_TRUE(Shown(hud->pauseBtn->sceneObject()));
}

// Health is set while the window is closed, so the counts come from what opening draws and not
// from a CHANGE_HP message.
TEST_F(HUDWindowTest, HeartsFollowMaximumAndCurrentHealth) {
    struct Case {
        const char* name;
        float hpMax;
        int64_t hp;
        int backgrounds, filled;
    };
    // In the last case nine hearts take 9 * 56 + 8 * 6 = 552 of the 600, and a tenth would need
    // 614. The same case guards against building one object for each point of a huge maximum.
    const Case cases[] = {
        {"3 of 3 max, 2 left", 3, 2, 3, 2},
        {"no health left", 3, 0, 3, 0},
        {"below zero", 3, -4, 3, 0},
        {"a fractional maximum counts as one more", 2.5f, 2, 3, 2},
        {"a heal above the maximum fills the backgrounds only", 3, 7, 3, 3},
        // The row is 600 wide; hearts are 56 with 6 between.
        {"a huge maximum draws what the row holds", 2147483647.0f, 2147483647, 9, 9}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Player()->hpMax = AttributeParam(c.hpMax);
        Player()->hp = c.hp;
        ASSERT_TRUE(Open());
        EXPECT_EQ(Hearts(), c.backgrounds);
        EXPECT_EQ(Filled(), c.filled);
        // Closing ends each case, so the next one draws its hearts from a new opening.
        Close();
    }
}

// Counts alone could not show which end changes, so the test follows two hearts by their
// addresses.
TEST_F(HUDWindowTest, HealthChangesAddHeartsAtTheEndAndTakeThemFromTheFront) {
    Player()->hp = 1;
    ASSERT_TRUE(Open());
    // This heart must still be at index 0 after health rises from 1 to 3, which proves that the
    // two new ones went behind it.
    engine::Transform* first = hud->heartFillGup->GetChild(0);
    Player()->hp = 3;
    Send("CHANGE_HP", Player());
    ASSERT_EQ(Filled(), 3);
    EXPECT_EQ(hud->heartFillGup->GetChild(0), first);
    // Falling from 3 to 1 removes indexes 0 and 1, so the heart that stood at index 2 is the one
    // left.
    engine::Transform* last = hud->heartFillGup->GetChild(2);
    Player()->hp = 1;
    Send("CHANGE_HP", Player());
    ASSERT_EQ(Filled(), 1);
    EXPECT_EQ(hud->heartFillGup->GetChild(0), last);
}

// Below a thousand the number is written as it is; 1500 becomes 1.5 thousands with two decimals,
// hence "1.50K".
TEST_F(HUDWindowTest, GoldLabelUsesTheUnitSuffixes) {
    Player()->gold = 12;
    ASSERT_TRUE(Open());
    EXPECT_EQ(hud->goldText->text, "12");
    Player()->gold = 1500;
    Send("CHANGE_GOLD", Player());
    EXPECT_EQ(hud->goldText->text, "1.50K");
}

TEST_F(HUDWindowTest, FuryButtonGoesLiveAtExactlyAHundredAndFiresOnce) {
    ASSERT_TRUE(Open());
    // Just under the limit: 99.99 of 100 gives a fill of 0.9999, which looks full but must leave
    // the button dead. The fill is compared with a tolerance because the division is done in
    // floats.
    Player()->fury = 99.99f;
    Send("CHANGE_FURY", Player());
    EXPECT_NEAR(hud->furyProgress->fillAmount(), 0.9999f, 1e-6);
    EXPECT_FALSE(hud->furyBtn->IsInteractable());
    EXPECT_FALSE(engine::PointerDriver::Press("CommonHUD/Panel/FuryButton/Button").delivered);

    Player()->fury = 100;
    Send("CHANGE_FURY", Player());
    EXPECT_TRUE(hud->furyBtn->IsInteractable());
    EXPECT_TRUE(Shown(hud->furyAnime));
    // The button switches itself off in its click, so the driver cannot report the press as
    // taken; the notification shows it was.
    engine::PointerDriver::Press("CommonHUD/Panel/FuryButton/Button");
    // The second press finds the button already off, so the count of one below covers both
    // presses.
    EXPECT_FALSE(engine::PointerDriver::Press("CommonHUD/Panel/FuryButton/Button").delivered);
    ASSERT_EQ(Notes("SPECIAL_SKILL").size(), 1u);
    // The body is the player's GUID as a string, which tells the receiver whose skill to start.
    EXPECT_EQ(*Notes("SPECIAL_SKILL")[0].BodyAs<std::string>(), character().PlayerGUID());
    EXPECT_FALSE(hud->furyBtn->IsInteractable());
    EXPECT_FALSE(Shown(hud->furyAnime));
}

// Two kinds of message must be ignored: a proper record that belongs to someone else, and a body
// whose type is not the one the notification carries.
TEST_F(HUDWindowTest, RecordsOfOthersAndBodiesOfTheWrongKindChangeNothing) {
    BattlePropertyVO* zombie = Record("zombie-1", 5, 5, NpcType::Common, 10101);
    // Values that would show if they were taken over: 100 fury would light the button and 999
    // would replace the gold label.
    zombie->fury = 100;
    zombie->gold = 999;
    ASSERT_TRUE(Open());
    // Copied before the messages go out, so the later comparison is with the old label.
    const std::string gold = hud->goldText->text;
    Send("CHANGE_FURY", zombie);
    Send("CHANGE_GOLD", zombie);
    Send("CHANGE_HP", zombie);
    Send("CHANGE_FURY", 100.0f);
    Send("CHANGE_HP", std::string("player"));
    Send("ADD_BUFF", 3);
    Send("TIMECOUNTDOWN", 30);  // an int, not the float the level sends
    // An int zero is not a bool false. The body is matched by its exact type, so the button must
    // stay usable.
    Send("SET_PURSEBUTTON_ACTIVE", 0);
    // A few frames give any delayed reaction, such as a countdown starting, the chance to show
    // itself before the checks.
    Frames(3);
    EXPECT_EQ(hud->furyProgress->fillAmount(), 0.0f);
    EXPECT_FALSE(hud->furyBtn->IsInteractable());
    EXPECT_EQ(hud->goldText->text, gold);
    EXPECT_EQ(Filled(), 2);
    EXPECT_FALSE(Shown(hud->timer));
    EXPECT_TRUE(hud->pauseBtn->IsInteractable());
    EXPECT_FALSE(Shown(hud->bossHpBar));
}

TEST_F(HUDWindowTest, LockedExitHidesThePauseButton) {
    // The lock is set before opening, when the window decides whether to show the button.
    global().SetFuncUnlockState(FuncUnlock::ExitBattle, false);
    // With the pop-up's class and template in place, a missing Pause window means the press did
    // nothing, not that the window could not be built.
    WithPausePopUp();
    ASSERT_TRUE(Open());
    EXPECT_FALSE(Shown(hud->pauseBtn->sceneObject()));
    EXPECT_FALSE(engine::PointerDriver::Press("CommonHUD/Panel/Top/PauseBtn").delivered);
    Frame();
    EXPECT_EQ(ui()->GetWindow("Pause"), nullptr);
}

TEST_F(HUDWindowTest, PausePopUpCarriesItsTextsAndExitRunsInOrder) {
    WithPausePopUp();
    ASSERT_TRUE(Open());
    EXPECT_TRUE(engine::PointerDriver::Press("CommonHUD/Panel/Top/PauseBtn").delivered);
    Frame();
    auto* pop = dynamic_cast<PopWindow*>(ui()->GetWindow("Pause"));
    ASSERT_TRUE(pop && pop->IsOpen);
    EXPECT_EQ(pop->title->text, "Paused");
    // A button's caption is the Text component on its child named "Text", not on the button
    // itself.
    auto label = [](engine::Button* b) {
        return b->transform()->Find("Text")->sceneObject()->GetComponent<engine::Text>()->text;
    };
    EXPECT_EQ(label(pop->greenBtn), "Resume");
    EXPECT_EQ(label(pop->redBtn), "Quit");
    EXPECT_FALSE(Shown(pop->closeBtn->sceneObject()));

    // Resume closes the pop-up only.
    pop->greenBtn->onClick.Invoke();
    Frame();
    EXPECT_EQ(ui()->GetWindow("Pause"), nullptr);
    EXPECT_TRUE(Notes("BATTLE_RESULT_REQUEST").empty());

    engine::PointerDriver::Press("CommonHUD/Panel/Top/PauseBtn");
    Frame();
    // The window is looked up again because the pointer from the first opening belongs to a pop-up
    // that has since closed.
    pop = dynamic_cast<PopWindow*>(ui()->GetWindow("Pause"));
    ASSERT_TRUE(pop);
    // Cleared here so the positions found below come from quitting and not from opening or
    // resuming.
    order.clear();
    pop->redBtn->onClick.Invoke();
    Frame();
    // The story windows close before the pop-up does, the level end is asked for after.
    const auto plot = std::find(order.begin(), order.end(), "CLOSEPLOTWINDOW");
    const auto result = std::find(order.begin(), order.end(), "BATTLE_RESULT_REQUEST");
    // Both searches must succeed before the positions are compared: a missing result would be
    // end(), and any found position is less than that.
    ASSERT_NE(plot, order.end());
    ASSERT_NE(result, order.end());
    EXPECT_LT(plot, result);
    EXPECT_EQ(ui()->GetWindow("Pause"), nullptr);
    ASSERT_EQ(Notes("BATTLE_RESULT_REQUEST").size(), 1u);
    const engine::Notification& n = Notes("BATTLE_RESULT_REQUEST")[0];
    // BodyAs gives null for a body of another type, so the pointer is checked before its value is
    // read.
    ASSERT_NE(n.BodyAs<bool>(), nullptr);
    EXPECT_FALSE(*n.BodyAs<bool>());
    EXPECT_EQ(n.Type(), "False");
}

// One listener is the action and one the sound. If closing left them attached, the second opening
// would count four and a single press would act twice.
TEST_F(HUDWindowTest, PauseButtonHasOneActionAndOneSoundInEveryLevel) {
    WithPausePopUp();
    for (int level = 0; level < 2; ++level) {
        SCOPED_TRACE(level);
        ASSERT_TRUE(Open());
        EXPECT_EQ(hud->pauseBtn->onClick.ListenerCount(), 2);
        Close();
        // hud can still be read after closing because the window goes back to a pool and is not
        // destroyed.
        EXPECT_EQ(hud->pauseBtn->onClick.ListenerCount(), 0);
    }
}

TEST_F(HUDWindowTest, PauseButtonFollowsTheDirectorsSwitch) {
    ASSERT_TRUE(Open());
    Send("SET_PURSEBUTTON_ACTIVE", false);
    EXPECT_FALSE(hud->pauseBtn->IsInteractable());
    Send("SET_PURSEBUTTON_ACTIVE", true);
    EXPECT_TRUE(hud->pauseBtn->IsInteractable());
}

TEST_F(HUDWindowTest, SafeAreaPushesThePanelDownByTheTopMargin) {
    struct Case {
        const char* name;
        int screenHeight;
        float safeHeight;
        glm::vec2 size, position;
    };
    // The height lost is screen minus safe area: 2560 - 2436 = 124 shrinks the panel by 124 and
    // moves its centre down by 62. For 1080 - 1075 = 5 the half is cut to 2, not 2.5.
    const Case cases[] = {{"2436 of 2560", 2560, 2436, {0, -124}, {0, -62}},
                          {"an odd margin halves down", 1080, 1075, {0, -5}, {0, -2}},
                          {"no margin", 1080, 1080, {0, 0}, {0, 0}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Screen and safe area are set before opening because the panel is fitted at that moment.
        engine::Screen::SetResolution(1200, c.screenHeight);
        engine::Screen::SetSafeArea(engine::Rect(0, 0, 1200, c.safeHeight));
        ASSERT_TRUE(Open());
        auto* panel =
            hud->transform()->Find("Panel")->sceneObject()->GetComponent<engine::RectTransform>();
        EXPECT_EQ(panel->sizeDelta(), c.size);
        EXPECT_EQ(panel->anchoredPosition(), c.position);
        // The pooled window keeps its panel; the next opening starts from the template's.
        panel->SetSizeDelta({0, 0});
        panel->SetAnchoredPosition({0, 0});
        Close();
    }
}

TEST_F(HUDWindowTest, WithoutLevelDataTheWindowHasNoComponents) {
    // An int is passed where the window expects its level data, so it opens but builds no
    // components.
    hud = dynamic_cast<HUDWindow*>(ui()->OpenWindow(UIConfig::HUD, 5));
    Frame();
    ASSERT_TRUE(hud && hud->IsOpen);
    EXPECT_EQ(hud->bossHpBarComponent, nullptr);
    EXPECT_EQ(hud->components.size(), 0u);
    BattlePropertyVO* boss = Record("boss", 1000, 900, NpcType::Boss, 10301);
    // These messages are normally handled by the components. With none there, they must pass
    // without touching a null pointer or showing the boss bar.
    Send("CHANGE_HP", boss);
    Send("MIDDLEADDSCORE", TreasureChestData{});
    Send("TREASURECHESTEFFECT", 1, "4001");
    Send("ZOMBIE_CRAZY_START");
    Frame();
    EXPECT_FALSE(Shown(hud->bossHpBar));
}

TEST_F(HUDWindowTest, MissingPathIsLoggedWithTheWindowAndTheRestWorks) {
    std::ifstream in(std::filesystem::path(GAME_CONTENT_DIR) / UIConfig::HUD.templatePath);
    std::stringstream s;
    s << in.rdbuf();
    std::string text = s.str();
    // The gold bar's label renamed away.
    auto at = text.find("\"GoldBar\"");
    // Both searches must succeed, because replacing at npos would throw instead of failing the
    // test cleanly.
    ASSERT_NE(at, std::string::npos);
    // The search starts at the gold bar, so labels of earlier objects keep their names.
    auto label = text.find("\"Label\"", at);
    ASSERT_NE(label, std::string::npos);
    // Seven characters are the word Label with its two quotes.
    text.replace(label, 7, "\"Gone\"");
    AddTemplate(UIConfig::HUD.templatePath, text);
    ASSERT_TRUE(Open());
    EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Error,
                                      "window HUD has no \"Panel/Top/GoldBar/Label\""));
    EXPECT_EQ(hud->goldText, nullptr);
    // The label pointer is null now, so this change must be passed over; the heart change after it
    // shows that the window still reacts.
    Player()->gold = 50;
    Send("CHANGE_GOLD", Player());
    Player()->hp = 3;
    Send("CHANGE_HP", Player());
    EXPECT_EQ(Filled(), 3);
}
