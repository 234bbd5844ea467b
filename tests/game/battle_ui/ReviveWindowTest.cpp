// The revive offer over the packaged app and the simulated Android side: the real-time
// countdown, the three ways back and the one outcome of an opening.

#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/battle/state/ReviveParams.h"
#include "game/battle_ui/ReviveWindow.h"
#include "game/data/profile/CharacterProxy.h"
#include "game/data/ui/UIConfig.h"
#include "tests/game/battle_ui/ScreenFixture.h"

#include <gmock/gmock.h>

#include <set>

using namespace game;

namespace {

constexpr const char* Blue = "Revive/Panel/BtnGup/BlueBtn";
constexpr const char* Green = "Revive/Panel/BtnGup/GreenBtn";

class ReviveWindowTest : public screentest::ScreenFixture {
protected:
    // A new player stands on stage 1, which revives for free; stage 2 does not.
    ReviveWindow* OpenRevive(int stage = 2, int64_t diamonds = 50) {
        // Stage and diamonds are set before the window opens, because its button labels are
        // checked straight after opening and depend on both.
        vo().stage = stage;
        vo().diamond = diamonds;
        return Open<ReviveWindow>(UIConfig::Revive, ReviveParams{11, 10});
    }
    static std::string Label(engine::Button* button) {
        return button->transform()
            ->Find("Label")
            ->sceneObject()
            ->GetComponent<engine::Text>()
            ->text;
    }
    // Counts recorded notifications, so a test can tell one revival from two and not just whether
    // one happened.
    int Revives() const { return Count("REVIVE_PLYAER"); }
    int Losses() const { return Count("BATTLE_RESULT_REQUEST"); }
};

}  // namespace

TEST_F(ReviveWindowTest, TheCountdownRunsTenToZeroOnRealTimeAndThenLosesTheLevel) {
    ReviveWindow* revive = OpenRevive();
    ASSERT_NE(revive, nullptr);
    EXPECT_EQ(engine::Time::timeScale(), 0);
    EXPECT_EQ(revive->titleLabel->text, Text(81001));
    EXPECT_EQ(revive->hintLabel->text, Text(81002));
    ASSERT_EQ(Count("SET_PURSEBUTTON_ACTIVE"), 1);
    // any_cast throws if the body holds another type, so this also pins the body as a real bool,
    // just as the float is pinned for DESTROY_PLAYER below.
    EXPECT_FALSE(std::any_cast<bool>(All("SET_PURSEBUTTON_ACTIVE")[0]->body));

    std::set<std::string> shown;
    bool fillMatches = true;
    // At most 240 frames of 0.05 s, which is 12 s for a countdown of 10, so a countdown that never
    // ends fails the test instead of hanging it.
    for (int i = 0; i < 12 * 20 && IsOpen("Revive"); ++i) {
        shown.insert(revive->countDown->text);
        // The fill follows the whole number shown, not the exact time left: a label of "7" goes
        // with 0.7. Both sides come from the same division, so an exact comparison holds.
        fillMatches &= revive->fillImg->fillAmount() ==
                       static_cast<float>(std::stoi(revive->countDown->text)) / 10.0f;
        Frame(0.05f);
    }
    EXPECT_FALSE(IsOpen("Revive"));
    const std::set<std::string> tenToZero = {"0", "1", "2", "3", "4", "5",
                                             "6", "7", "8", "9", "10"};
    // Comparing the full set catches a number that was skipped as well as one outside the range,
    // such as "-1" or "11".
    EXPECT_EQ(shown, tenToZero);
    EXPECT_TRUE(fillMatches);
    ASSERT_EQ(Losses(), 1);
    EXPECT_TRUE(std::any_cast<bool>(All("BATTLE_RESULT_REQUEST")[0]->body));
    EXPECT_EQ(All("BATTLE_RESULT_REQUEST")[0]->type, "False");
    ASSERT_EQ(Count("DESTROY_PLAYER"), 1);
    EXPECT_EQ(std::any_cast<float>(All("DESTROY_PLAYER")[0]->body), 2.0f);
    EXPECT_EQ(Revives(), 0);
    EXPECT_EQ(engine::Time::timeScale(), 1);
    // The first message hid the button on opening; the second, at index 1, must bring it back on
    // closing.
    ASSERT_EQ(Count("SET_PURSEBUTTON_ACTIVE"), 2);
    EXPECT_TRUE(std::any_cast<bool>(All("SET_PURSEBUTTON_ACTIVE")[1]->body));
}

TEST_F(ReviveWindowTest, AFrameLongerThanTheTimeLeftEndsTheCountdownOnThatFrame) {
    ReviveWindow* revive = OpenRevive();
    Frame(30);
    EXPECT_FALSE(IsOpen("Revive"));
    // The step overshoots by 20 s, and the timer must stop at 0 and not go below it.
    EXPECT_EQ(revive->reviveTimer, 0);
    EXPECT_EQ(Losses(), 1);
}

TEST_F(ReviveWindowTest, DiamondsReviveAtThePriceAndOneShortIsRefused) {
    struct Case {
        const char* name;
        int64_t diamonds;
        const char* label;
        int revives;
        int64_t left;
    };
    // The label shows the price of 10 in both cases and only its colour tells whether the player
    // can pay. Paying takes 10 - 10 = 0, while a refusal leaves the 9 untouched.
    const Case cases[] = {{"exactly the price", 10, "<color=white>10</color>", 1, 0},
                          {"one short", 9, "<color=red>10</color>", 0, 9}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both cases share one fixture, so the first case's revival would otherwise be counted
        // again in the second.
        sent.clear();
        ReviveWindow* revive = OpenRevive(2, c.diamonds);
        EXPECT_EQ(Label(revive->blueBtn), c.label);
        ASSERT_TRUE(Press(Blue));
        EXPECT_EQ(Revives(), c.revives);
        EXPECT_EQ(character().Diamond(), c.left);
        EXPECT_EQ(IsOpen("Revive"), c.revives == 0);
        if (c.revives == 0) {
            EXPECT_EQ(Tips(), std::vector<std::string>{Text(81003)});
            // A refusal leaves the window open, so it is closed here for a further case to start
            // from a fresh opening.
            ui()->CloseWindow(UIConfig::Revive);
            Frame();
        }
    }
}

TEST_F(ReviveWindowTest, AFreeStageRevivesFromTheGreenButtonWithoutVideoOrDiamonds) {
    // The platform runs although no video is wanted, so the absence of ad events below is the
    // window's choice and not for lack of a platform.
    StartPlatform();
    ReviveWindow* revive = OpenRevive(1);
    EXPECT_TRUE(revive->freeLevel);
    EXPECT_EQ(Label(revive->greenBtn), Text(81006));
    EXPECT_FALSE(revive->greenBtn->transform()->Find("Icon")->sceneObject()->activeSelf());
    ASSERT_TRUE(Press(Green));
    EXPECT_EQ(Revives(), 1);
    EXPECT_EQ(character().Diamond(), 50);
    EXPECT_FALSE(IsOpen("Revive"));
    EXPECT_TRUE(Events("af_ads").empty());
}

TEST_F(ReviveWindowTest, AWatchedVideoRevivesOnceAndTheCountdownWaitsMeanwhile) {
    StartPlatform();
    ReviveWindow* revive = OpenRevive();
    EXPECT_EQ(Label(revive->greenBtn), Text(81005));
    Wait(2);
    ASSERT_TRUE(Press(Green));
    const std::string before = revive->countDown->text;
    Wait(0.5f);
    EXPECT_EQ(revive->countDown->text, before);  // stands still while the video plays
    Wait(2);
    EXPECT_EQ(Revives(), 1);
    EXPECT_EQ(Losses(), 0);
    EXPECT_FALSE(IsOpen("Revive"));
    ASSERT_EQ(Events("af_ads").size(), 1u);
    // Only the start of the event is fixed; what follows the bar is left open.
    EXPECT_THAT(Events("af_ads")[0], ::testing::StartsWith("af_ads af_ads_revive:2|"));
    // A second reward for the same opening does nothing.
    revive->OnVideoShowSuccessHandle("android success");
    // Calls the reward handler directly, as a repeated report from the platform would.
    EXPECT_EQ(Revives(), 1);
}

TEST_F(ReviveWindowTest, AVideoClosedWithoutTheRewardResumesTheCountdownWhereItStopped) {
    engine::AndroidSimConfig config;
    config.adDefaults.reward = false;
    StartPlatform(config);
    ReviveWindow* revive = OpenRevive();
    ASSERT_TRUE(Press(Green));
    const float left = revive->reviveTimer;
    Wait(0.5f);
    // Exact equality is meant: a stopped countdown must not lose even a single frame.
    EXPECT_EQ(revive->reviveTimer, left);
    Wait(1);  // closed early: the platform's forced launch lets the countdown go on
    EXPECT_LT(revive->reviveTimer, left);
    // Of the 1.5 s waited, less than one may be taken off, so the time the video was on screen is
    // not charged afterwards.
    EXPECT_GT(revive->reviveTimer, left - 1);
    EXPECT_TRUE(IsOpen("Revive"));
    // Longer than the whole countdown, so the resumed timer is sure to run out.
    Wait(12);
    EXPECT_EQ(Revives(), 0);
    EXPECT_EQ(Losses(), 1);
}

TEST_F(ReviveWindowTest, NoVideoReadyShowsTheTipAndAsksForOne) {
    engine::AndroidSimConfig config;
    config.adDefaults.fill = false;
    StartPlatform(config);
    ReviveWindow* revive = OpenRevive();
    ASSERT_TRUE(Press(Green));
    EXPECT_EQ(Tips(), std::vector<std::string>{Text(49203)});
    // No video started, so the countdown must not be left halted by the press.
    EXPECT_TRUE(revive->canCountDown);
    EXPECT_TRUE(IsOpen("Revive"));
}

TEST_F(ReviveWindowTest, ARewardArrivingAfterTheCountdownEndedRevivesNobody) {
    engine::AndroidSimConfig config;
    // Twice the countdown's length, so the reward falls due only after the level is lost.
    config.adShowSeconds = 20;
    StartPlatform(config);
    OpenRevive();
    ASSERT_TRUE(Press(Green));
    // The video's close is reported early, so the countdown runs out while the reward is due.
    engine::Facade::Instance().SendNotification("ON_AD_FORCEDLAUNCH");
    Wait(12);
    EXPECT_FALSE(IsOpen("Revive"));
    EXPECT_EQ(Losses(), 1);
    // With the 12 s before it this makes 22 s, past the video's 20, so the late reward has had its
    // chance to arrive.
    Wait(10);
    EXPECT_EQ(Revives(), 0);
    EXPECT_EQ(Count("DESTROY_PLAYER"), 1);
}

TEST_F(ReviveWindowTest, AVideoThatFailsToPlayResumesTheCountdownSoTheLevelCanEnd) {
    engine::AndroidSimConfig config;
    config.adDefaults.playbackError = "renderer lost";
    StartPlatform(config);
    ReviveWindow* revive = OpenRevive(2, 0);  // too few diamonds for the other way out
    Wait(2);
    ASSERT_TRUE(Press(Green));
    Wait(0.5f);
    // A countdown left halted here would trap the player: the video failed and there are no
    // diamonds to pay with, so only the timer can end the offer.
    EXPECT_TRUE(revive->canCountDown) << "the countdown goes on";
    EXPECT_EQ(Tips(), std::vector<std::string>{Text(49203)});
    Wait(12);
    EXPECT_FALSE(IsOpen("Revive"));
    EXPECT_EQ(Losses(), 1);
    EXPECT_EQ(Revives(), 0);
}
