// The HUD's transient parts: countdowns, the middle hint, the warning banner, the difficulty
// badge and the hostage-hit tip, with time moved by frames only.

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/profile/ChallengeData.h"
#include "game/data/ui/OpenTipsParam.h"
#include "tests/game/battle_ui/HUDFixture.h"

using namespace game;
using hudtest::HUDFixture;

namespace {

// Reads the window's own widgets and fields directly, so every helper needs an earlier Open that
// succeeded.
class HUDTimersTest : public HUDFixture {
protected:
    std::string SideText() const { return hud->timerText->text; }
    std::string TopText() const { return hud->topTimer->text; }
    bool Warning() const {
        // The parameter name has to match the one authored in the template's animator controller.
        return hud->timer->GetComponent<engine::Animator>()->GetBool("Warning");
    }
    float HintAlpha() const { return hud->middleTextHint->color.a; }
    // Looks the text up in the same table the HUD uses, so wording can change in the content
    // without touching these tests.
    std::string Text(int id) { return tables().GetLocalization(id); }
};

}  // namespace

TEST_F(HUDTimersTest, TimerTextsInSinglePrecision) {
    struct Case {
        float remaining;
        const char* side;
        const char* top;
    };
    // The side timer shows padded minutes, seconds and hundredths, the top one whole seconds and
    // hundredths without padding. So 75.5 s reads 01:15.50 and 75:50, and 5.05 s reads 00:05.05
    // and 5:5.
    const Case cases[] = {{75.5f, "01:15.50", "Time left 75:50"},
                          {5.05f, "00:05.05", "Time left 5:5"},
                          {0.0f, "00:00.00", "Time left 0:0"},
                          {600.25f, "10:00.25", "Time left 600:25"}};
    ASSERT_TRUE(Open());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.remaining);
        EXPECT_EQ(HUDWindow::SideTimerText(c.remaining), c.side);
        EXPECT_EQ(hud->TopTimerText(c.remaining), c.top);
    }
}

TEST_F(HUDTimersTest, CountdownTypeChoosesTheTimer) {
    struct Case {
        const char* type;
        bool top;
    };
    // Only "True" and "true" choose the top timer. Anything else, the empty type included, goes to
    // the side one.
    const Case cases[] = {
        {"True", true}, {"true", true}, {"False", false}, {"", false}, {"yes", false}};
    ASSERT_TRUE(Open());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        Send("TIMECOUNTDOWN", 30.0f, c.type);
        // The start waits for a timer pass, so nothing can be checked straight after the message.
        Frames(2);
        EXPECT_EQ(Shown(hud->topTimer->sceneObject()), c.top);
        EXPECT_EQ(Shown(hud->timer), !c.top);
        // The end of the battle hides both timers within the call, without a frame in between,
        // which also clears the way for the next case.
        Send("BATTLEEND");
        EXPECT_FALSE(Shown(hud->timer));
        EXPECT_FALSE(Shown(hud->topTimer->sceneObject()));
    }
}

TEST_F(HUDTimersTest, SideCountdownShowsEachFrameAndEndsOnTheFrameItReachesZero) {
    ASSERT_TRUE(Open());
    Send("TIMECOUNTDOWN", 76.0f, "False");
    Frame(0.5f);  // the start runs at the next timer pass, and counts that frame
    ASSERT_TRUE(Shown(hud->timer));
    // The starting frame already counts: 76 s less 0.5 s leaves 75.5 s.
    EXPECT_EQ(SideText(), "01:15.50");
    Send("REMAININGTIMEPROMPT", engine::Colors::red);
    EXPECT_EQ(hud->timerText->color, engine::Colors::red);
    EXPECT_TRUE(Warning());
    // The remaining 75.5 s take 151 frames of half a second, so the timer has to be hidden after
    // the last of them at the latest.
    for (int i = 0; i < 151 && Shown(hud->timer); ++i) Frame(0.5f);
    EXPECT_FALSE(Shown(hud->timer));
    EXPECT_FALSE(Shown(hud->topTimer->sceneObject()));
    EXPECT_FALSE(Warning());
    // The finished countdown must also let go of its task and not merely hide the widget.
    EXPECT_EQ(hud->timerTask.Get(), nullptr);
    // The red stays for the level; a new opening makes it white again.
    EXPECT_EQ(hud->timerText->color, engine::Colors::red);
    Close();
    ASSERT_TRUE(Open());
    EXPECT_EQ(hud->timerText->color, engine::Colors::white);
}

TEST_F(HUDTimersTest, ZeroSecondsShowsNothing) {
    ASSERT_TRUE(Open());
    Send("TIMECOUNTDOWN", 0.0f, "True");
    // Gives a waiting start more than enough frames to run, so the checks below do not pass merely
    // because it was still queued.
    Frames(3);
    EXPECT_FALSE(Shown(hud->timer));
    EXPECT_FALSE(Shown(hud->topTimer->sceneObject()));
}

TEST_F(HUDTimersTest, ANewCountdownStopsTheRunningOne) {
    ASSERT_TRUE(Open());
    Send("TIMECOUNTDOWN", 2.0f, "False");
    Frames(2);
    Send("TIMECOUNTDOWN", 10.0f, "True");
    Frames(2);
    // Starting over a running countdown is allowed but logged. The text has to match the warning
    // in the window's code.
    EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Warning,
                                      "请执行“HideTimer”再开始进行下一个计时器"));
    EXPECT_FALSE(Shown(hud->timer));
    ASSERT_TRUE(Shown(hud->topTimer->sceneObject()));
    // The older one's end would have hidden the newer at 2 s.
    engine::Runtime::Get().StepSeconds(3.0f);
    EXPECT_TRUE(Shown(hud->topTimer->sceneObject()));
    // Together with the step before this makes 10.5 s, past the end of the ten-second countdown.
    engine::Runtime::Get().StepSeconds(7.5f);
    EXPECT_FALSE(Shown(hud->topTimer->sceneObject()));
}

TEST_F(HUDTimersTest, OnlyOneCountdownStartWaits) {
    ASSERT_TRUE(Open());
    // Two in the same frame: the second's length and timer win, and only one runs.
    Send("TIMECOUNTDOWN", 20.0f, "False");
    Send("TIMECOUNTDOWN", 8.0f, "True");
    Frames(2);
    EXPECT_FALSE(Shown(hud->timer));
    EXPECT_TRUE(Shown(hud->topTimer->sceneObject()));
    // The first start was replaced while it still waited, so no countdown was running and the
    // warning must not appear.
    EXPECT_FALSE(engine::Log::Contains(engine::LogLevel::Warning, "HideTimer"));
    EXPECT_EQ(hud->time, 8.0f);
}

TEST_F(HUDTimersTest, CountdownStartAfterTheCloseStartsNothing) {
    ASSERT_TRUE(Open());
    hud->OpenTimeCount(5, false, 1.0f);
    // The close comes before a frame has run since the call above, so the start is still waiting
    // when its window goes.
    Close();
    engine::Runtime::Get().StepSeconds(2.0f);
    EXPECT_FALSE(Shown(hud->timer));
    // A start that outlived the close would have set the time, even with the widget hidden by the
    // closed window.
    EXPECT_EQ(hud->time, 0.0f);
}

TEST_F(HUDTimersTest, HintFadesInOnRealTimeAndStaysWhileTheGameIsFrozen) {
    ASSERT_TRUE(Open());
    // Stops game time, so any change in the hint's alpha has to come from real time.
    engine::Time::SetTimeScale(0);
    Send("MIDDLE_HINT", 11008);
    ASSERT_TRUE(Shown(hud->middleTextHint->sceneObject()));
    EXPECT_EQ(hud->middleTextHint->text, Text(11008));
    EXPECT_EQ(HintAlpha(), 0.0f);
    engine::Runtime::Get().StepSeconds(0.5f);
    // The fade-in takes one second, so half a second gives about half the alpha; the tolerance
    // allows for the frame steps.
    EXPECT_NEAR(HintAlpha(), 0.5f, 0.05f);
    engine::Runtime::Get().StepSeconds(5.0f);
    // The two seconds before the fade-out count game time, so even five more frozen seconds leave
    // the hint fully shown.
    EXPECT_EQ(HintAlpha(), 1.0f);
    EXPECT_TRUE(Shown(hud->middleTextHint->sceneObject()));
    // Time runs again: 2 s of game time, then a 1 s fade-out.
    engine::Time::SetTimeScale(1);
    // 0.1 s past the two-second wait, so the fade-out has just begun.
    engine::Runtime::Get().StepSeconds(2.1f);
    EXPECT_LT(HintAlpha(), 1.0f);
    // 3.2 s of game time in all, past the wait and the whole fade-out.
    engine::Runtime::Get().StepSeconds(1.1f);
    EXPECT_FALSE(Shown(hud->middleTextHint->sceneObject()));
}

TEST_F(HUDTimersTest, ANewHintIsNotHiddenByAnOlderFadeOut) {
    ASSERT_TRUE(Open());
    Send("MIDDLE_HINT", 11008);
    engine::Runtime::Get().StepSeconds(2.5f);  // the first is half faded out
    ASSERT_TRUE(Shown(hud->middleTextHint->sceneObject()));
    Send("MIDDLE_HINT", 11012);
    // The old fade-out would have ended 3 s after the first hint, and this is 3.7 s. The second
    // hint is 1.2 s old, so its own fade-in is complete.
    engine::Runtime::Get().StepSeconds(1.2f);  // past the old fade-out's end
    EXPECT_TRUE(Shown(hud->middleTextHint->sceneObject()));
    EXPECT_EQ(HintAlpha(), 1.0f);
    EXPECT_EQ(hud->middleTextHint->text, Text(11012));
    // The second hint is now 3.2 s old and has gone through its own wait and fade-out.
    engine::Runtime::Get().StepSeconds(2.0f);
    EXPECT_FALSE(Shown(hud->middleTextHint->sceneObject()));
}

TEST_F(HUDTimersTest, EachHintSchedulesItsOwnFadeOut) {
    ASSERT_TRUE(Open());
    Send("MIDDLE_HINT", 11008);
    engine::Runtime::Get().StepSeconds(1.5f);
    Send("MIDDLE_HINT", 11012);
    // The first one's delay ends at 2 s and fades the second out.
    engine::Runtime::Get().StepSeconds(1.7f);
    EXPECT_FALSE(Shown(hud->middleTextHint->sceneObject()));
}

TEST_F(HUDTimersTest, BannerShowsTheMessageAndHidesTwoSecondsAfterTheFirst) {
    ASSERT_TRUE(Open());
    // Reads a text below the banner. The path is relative to the banner's own node and has to
    // exist, since the result is dereferenced.
    auto label = [this](const char* path) {
        return hud->warning->transform()
            .Find(path)
            ->sceneObject()
            ->GetComponent<engine::Text>()
            ->text;
    };
    Send("BOSSDEBUT", 11012);
    ASSERT_TRUE(Shown(hud->warning));
    // The first label has a fixed text, and the second shows the id sent as the body.
    EXPECT_EQ(label("WarningText/Label1"), Text(11006));
    EXPECT_EQ(label("WarningText/Label2"), Text(11012));
    engine::Runtime::Get().StepSeconds(1.0f);
    // Sent without a body, so the second label gets the text the window picks itself.
    Send("ZOMBIE_CRAZY_START");
    EXPECT_EQ(label("WarningText/Label2"), Text(11007));
    // 2.1 s after the first message but only 1.1 s after the second: a new message changes the
    // text and does not extend the two seconds.
    engine::Runtime::Get().StepSeconds(1.1f);
    EXPECT_FALSE(Shown(hud->warning));
}

TEST_F(HUDTimersTest, CrazeEndShowsItsTextAsAHint) {
    ASSERT_TRUE(Open());
    Send("ZOMBIE_CRAZY_END", 11008);
    EXPECT_TRUE(Shown(hud->middleTextHint->sceneObject()));
    EXPECT_EQ(hud->middleTextHint->text, Text(11008));
}

TEST_F(HUDTimersTest, DifficultyAnnouncementAndBadge) {
    struct Case {
        const char* name;
        int difficulty;
        bool entered;
        int announcement;
    };
    // Text 11009 is for the first entry above difficulty 1, as the case with 3 shows. Difficulty 1
    // gets 11010 even on its first entry, and so does 3 once the level has been entered.
    const Case cases[] = {{"difficulty 1 always", 1, false, 11010},
                          {"difficulty 3 the first time", 3, false, 11009},
                          {"difficulty 3 later", 3, true, 11010}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ChallengeData* data = character().GetChallengeDataWithType(LevelType::Boss);
        ASSERT_NE(data, nullptr);
        // Set before Open, because the announcement is chosen while the window opens.
        data->difficultyLevel = c.difficulty;
        data->enteredLevel = c.entered;
        ASSERT_TRUE(Open(LevelType::Boss));
        EXPECT_EQ(hud->middleTextHint->text,
                  tables().GetLocalization(c.announcement, c.difficulty));
        EXPECT_TRUE(Shown(hud->difficulty->sceneObject()));
        const auto* badge = hud->difficulty->transform()
                                ->Find("Label")
                                ->sceneObject()
                                ->GetComponent<engine::Text>();
        EXPECT_EQ(badge->text, tables().GetLocalization(11011, c.difficulty));
        // Opening marks the level as entered, which is what turns the first announcement into the
        // later one next time.
        EXPECT_TRUE(character().GetChallengeDataWithType(LevelType::Boss)->enteredLevel);
        Close();
        EXPECT_FALSE(Shown(hud->difficulty->sceneObject()));
        // The label is still readable after the close: the window hides its badge and clears the
        // text but keeps the object.
        EXPECT_EQ(badge->text, "");
    }
}

TEST_F(HUDTimersTest, MainLevelsAndUnknownChallengesHaveNoBadge) {
    for (LevelType type : {LevelType::MainLevel, LevelType::Rescue}) {
        SCOPED_TRACE(static_cast<int>(type));
        ASSERT_TRUE(Open(type));
        EXPECT_FALSE(Shown(hud->difficulty->sceneObject()));
        EXPECT_FALSE(Shown(hud->middleTextHint->sceneObject()));
        Close();
    }
}

TEST_F(HUDTimersTest, HostageTipOncePerSixSecondsByHostageKind) {
    BattlePropertyVO* person = Record("h1", 3, 3, NpcType::Hostage, 10201);
    BattlePropertyVO* generator = Record("h2", 3, 3, NpcType::Hostage, 10202);
    // Only the second kind's tip shows this index. Its text 9200007 takes two arguments, the index
    // and the name, while 9200006 takes the name alone.
    generator->createIndex = 2;
    ASSERT_TRUE(Open());
    // Hits at 0, 1, 2, 3 and 4 s fall within the six seconds of the first tip, so they add none.
    for (int i = 0; i < 5; ++i) {
        Send("CHANGE_HP", person);
        engine::Runtime::Get().StepSeconds(1.0f);
    }
    // Fatal, because the next line indexes the first note.
    ASSERT_EQ(Notes("OpenTipsCommand").size(), 1u);
    const auto* tip = Notes("OpenTipsCommand")[0].BodyAs<OpenTipsParam>();
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->content, tables().GetLocalization(9200006, Text(9200003)));
    EXPECT_EQ(tip->startPos, glm::vec2(0, 200));
    EXPECT_EQ(tip->distance, 200);
    engine::Runtime::Get().StepSeconds(1.1f);  // 6 s after the first
    Send("CHANGE_HP", generator);
    ASSERT_EQ(Notes("OpenTipsCommand").size(), 2u);
    EXPECT_EQ(Notes("OpenTipsCommand")[1].BodyAs<OpenTipsParam>()->content,
              tables().GetLocalization(9200007, 2, Text(9200004)));
}

TEST_F(HUDTimersTest, NoTipWithoutAHostageRecordOrRow) {
    // No row in the fixture's NPC table has this id, so the record exists but its hostage kind
    // cannot be found.
    BattlePropertyVO* unknown = Record("h3", 3, 3, NpcType::Hostage, 55555);
    ASSERT_TRUE(Open());
    hud->HostageTakeDamageOpenTips("nobody");
    Send("CHANGE_HP", unknown);
    // The player has a record, but its type is None and not Hostage.
    hud->HostageTakeDamageOpenTips(PlayerUid());
    EXPECT_TRUE(Notes("OpenTipsCommand").empty());
    // An attempt that shows no tip must not use up the six seconds, or the next real hit would go
    // unannounced.
    EXPECT_TRUE(hud->hostageTakeDamageTipsCanHint);
}

TEST_F(HUDTimersTest, TransientsOfALevelStopWithItsWindow) {
    BattlePropertyVO* person = Record("h1", 3, 3, NpcType::Hostage, 10201);
    ASSERT_TRUE(Open());
    Send("BOSSDEBUT", 11012);
    Send("MIDDLE_HINT", 11008);
    Send("CHANGE_HP", person);
    // Closes with the banner, the hint and the tip's six seconds all still running.
    Close();
    ASSERT_TRUE(Open());
    EXPECT_FALSE(Shown(hud->warning));
    EXPECT_FALSE(Shown(hud->middleTextHint->sceneObject()));
    EXPECT_TRUE(hud->hostageTakeDamageTipsCanHint);
    // The next level's banner runs its own two seconds.
    engine::Runtime::Get().StepSeconds(1.0f);
    Send("BOSSDEBUT", 11012);
    // The new banner is 1.5 s old, within its own two seconds, while 2.5 s have passed since the
    // reopening. A timer left over from the first level would have hidden it by now.
    engine::Runtime::Get().StepSeconds(1.5f);
    EXPECT_TRUE(Shown(hud->warning));
}
