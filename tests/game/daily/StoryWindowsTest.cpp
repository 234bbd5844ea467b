// The story windows over the packaged app: the dialogue box's time bases and its one
// "PLOT_COMPLETE", rows that are missing, the title card and the illustration's pages.

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/mvc/Facade.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/battle/state/PlotRecords.h"
#include "game/daily/DailyRegistration.h"
#include "game/daily/PlotMediator.h"
#include "game/daily/PlotProxy.h"
#include "game/daily/PlotStoryTitleWindow.h"
#include "game/daily/PlotStoryllustrationWindow.h"
#include "game/daily/PlotWindow.h"
#include "game/data/ui/UIConfig.h"
#include "tests/game/battle_ui/ScreenFixture.h"

#include <gtest/gtest.h>

using namespace game;

namespace {

constexpr float Step = 0.05f;

class StoryTest : public screentest::ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        RegisterDailyClasses();
        engine::Facade::Instance().RegisterProxy(std::make_unique<PlotProxy>());
    }
    void TearDown() override {
        engine::Time::SetTimeScale(1);
        ScreenFixture::TearDown();
    }
    PlotProxy& proxy() const {
        return *engine::Facade::Instance().RetrieveProxy<PlotProxy>(PlotProxy::NAME);
    }
    // A line of text 60101 ("The city has fallen. We must get out.").
    void Line(int id, int next, float play, float delay, int autoStop, int pos = 0) {
        PlotDialogPropertyVO vo;
        vo.plotId = id;
        vo.plotHeadIcon = 3402;
        vo.plotDec = 60101;
        vo.nextPlotID = next;
        vo.playTime = play;
        vo.delayTime = delay;
        vo.isAutoStop = autoStop;
        vo.plotPos = pos;
        proxy().SetDialogProperty(vo);
    }
    PlotWindow* Box() const { return dynamic_cast<PlotWindow*>(ui()->GetWindow("Plot")); }
    // Frames until the opening animation has reported; the seconds it took.
    bool UntilTyping() {
        const int before = Count(PlotMediator::SHOWPLOTDIALOG);
        return FramesUntil([&] { return Count(PlotMediator::SHOWPLOTDIALOG) > before; });
    }
    // Seconds (frames of 0.05 s) until the window is gone; -1 when it stays past `limit`.
    float SecondsUntilClosed(const std::string& name, float limit) {
        for (float t = 0; t <= limit; t += Step) {
            if (!ui()->GetWindow(name)) return t;
            Frame(Step);
        }
        return -1;
    }
    std::vector<PlotDialogType> Completes() const {
        std::vector<PlotDialogType> out;
        for (const auto* s : All(PlotWindow::PLOT_COMPLETE))
            out.push_back(std::any_cast<PlotDialogType>(s->body));
        return out;
    }
};

}  // namespace

TEST_F(StoryTest, TheProxyKeepsEveryRowAsARecordAndIdZeroOpensNothing) {
    const PlotDialogPropertyVO* first = proxy().GetDialogProperty(1);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->nextPlotID, 2);
    EXPECT_EQ(first->plotDec, 60101);
    EXPECT_EQ(first->Key(), "1");
    const PlotStoryllustrationPropertyVO* comic = proxy().GetStoryllustrationProperty(2);
    ASSERT_NE(comic, nullptr);
    EXPECT_EQ(comic->plotType, PlotType::StoryllustrationMultiple);
    EXPECT_EQ(comic->MultipleImgPath.size(), 2u);
    ASSERT_NE(proxy().GetStoryTitleProperty(1), nullptr);
    EXPECT_EQ(proxy().GetStoryTitleProperty(1)->delayTime, 2.5f);
    EXPECT_EQ(proxy().GetDialogProperty(999), nullptr);

    proxy().ShowPlotDialogWindow(0, PlotDialogType::End);
    proxy().ShowPlotStoryllustrationWindow(0);
    proxy().ShowPlotStoryTitleWindow(0);
    Frames(3);
    EXPECT_EQ(ui()->GetWindow("Plot"), nullptr);
    EXPECT_EQ(ui()->GetWindow("PlotStoryllustration"), nullptr);
    EXPECT_EQ(ui()->GetWindow("PlotStoryTitle"), nullptr);
    EXPECT_EQ(Count(PlotWindow::PLOT_COMPLETE), 0);
}

// A dialogue without a row would open a box that never closes and never reports: the level's
// reward and a guide's hole would wait for good. It opens nothing and reports next frame.
TEST_F(StoryTest, ADialogueWithoutARowOpensNothingAndStillReportsItsType) {
    for (PlotDialogType type : {PlotDialogType::End, PlotDialogType::Guide}) {
        sent.clear();
        proxy().ShowPlotDialogWindow(999, type);
        EXPECT_EQ(Count(PlotWindow::PLOT_COMPLETE), 0) << "not before the next frame";
        Frames(2);
        EXPECT_EQ(ui()->GetWindow("Plot"), nullptr);
        EXPECT_EQ(Completes(), std::vector<PlotDialogType>{type});
    }
    EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Error, "999"));
}

TEST_F(StoryTest, OneLineClosesAtPlayTimePlusDelayAfterTheOpeningReports) {
    Line(900, 0, 1.0f, 0.5f, 0);
    proxy().ShowPlotDialogWindow(900, PlotDialogType::InGame);
    ASSERT_TRUE(UntilTyping());
    EXPECT_EQ(Completes(), std::vector<PlotDialogType>{PlotDialogType::InGame});
    PlotWindow* box = Box();
    ASSERT_NE(box, nullptr);
    EXPECT_FALSE(box->nextPlotBtn->sceneObject()->activeSelf());
    const float closed = SecondsUntilClosed("Plot", 5);
    EXPECT_NEAR(closed, 1.5f, 0.11f);
    EXPECT_EQ(Count(PlotWindow::PLOT_COMPLETE), 1) << "not again when it closes";
}

// The tutorial pauses the game: the line still types to its end on real time, but the pause
// after it waits for time to run again.
TEST_F(StoryTest, AtTimeScaleZeroTheLineTypesButThePauseWaits) {
    Line(900, 0, 1.0f, 0.5f, 0);
    engine::Time::SetTimeScale(0);
    // The opening animation runs on real time: the guide's dialogue starts in a paused game.
    proxy().ShowPlotDialogWindow(900, PlotDialogType::Guide);
    ASSERT_TRUE(UntilTyping());
    Wait(3);
    ASSERT_NE(Box(), nullptr);
    EXPECT_EQ(Box()->plotDecText->text, Text(60101));
    engine::Time::SetTimeScale(1);
    EXPECT_NEAR(SecondsUntilClosed("Plot", 2), 0.5f, 0.11f);
}

TEST_F(StoryTest, AChainOfThreeReportsOnceAndPlacesTheBoxPerLine) {
    Line(901, 902, 0.5f, 0.2f, 1, 0);
    Line(902, 903, 0.5f, 0.2f, 0, 1);
    Line(903, 0, 0.5f, 0.2f, 0, 0);
    proxy().ShowPlotDialogWindow(901, PlotDialogType::Start);
    ASSERT_TRUE(UntilTyping());
    PlotWindow* box = Box();
    ASSERT_NE(box, nullptr);
    std::vector<float> heights;
    std::vector<bool> next;
    for (int id = 901; id <= 903; ++id) {
        ASSERT_TRUE(FramesUntil([&] { return box->plotPropertyVO->plotId == id; }, 200)) << id;
        heights.push_back(box->plotContainer->anchoredPosition().y);
        next.push_back(box->nextPlotBtn->sceneObject()->activeSelf());
    }
    EXPECT_EQ(heights, (std::vector<float>{0, PlotWindow::RaisedY, 0}));
    // Next shows with the line that offers it; unpressed, the conversation goes on.
    EXPECT_EQ(next, (std::vector<bool>{true, false, false}));
    EXPECT_GE(SecondsUntilClosed("Plot", 3), 0);
    EXPECT_EQ(Completes(), std::vector<PlotDialogType>{PlotDialogType::Start});
}

TEST_F(StoryTest, ADialogueAskedForWhileTheBoxIsOpenIsDropped) {
    Line(900, 0, 1.0f, 0.5f, 0);
    Line(901, 0, 1.0f, 0.5f, 1);
    proxy().ShowPlotDialogWindow(900, PlotDialogType::Start);
    ASSERT_TRUE(UntilTyping());
    proxy().ShowPlotDialogWindow(901, PlotDialogType::End);
    Frames(5);
    EXPECT_EQ(Box()->plotPropertyVO->plotId, 900);
    Wait(2);
    EXPECT_EQ(Completes(), std::vector<PlotDialogType>{PlotDialogType::Start});
}

TEST_F(StoryTest, ALastLineThatWaitsForNextStaysAndNextClosesMidLine) {
    Line(905, 0, 0.5f, 0.2f, 1);
    proxy().ShowPlotDialogWindow(905, PlotDialogType::End);
    ASSERT_TRUE(UntilTyping());
    Wait(3);
    ASSERT_NE(Box(), nullptr) << "waits for Next";
    EXPECT_TRUE(Press("Plot/ControllerArea/NextPlotBtn"));
    Frames(2);
    EXPECT_EQ(ui()->GetWindow("Plot"), nullptr);

    // Next during the first of two lines closes the whole conversation.
    Line(906, 907, 2.0f, 0.2f, 1);
    Line(907, 0, 0.5f, 0.2f, 0);
    proxy().ShowPlotDialogWindow(906, PlotDialogType::InGame);
    ASSERT_TRUE(UntilTyping());
    Wait(0.5f);
    EXPECT_TRUE(Press("Plot/ControllerArea/NextPlotBtn"));
    Frames(2);
    EXPECT_EQ(ui()->GetWindow("Plot"), nullptr);
}

// A box closed during its pause never opens its next line, also on its next use.
TEST_F(StoryTest, ClosingDuringThePauseStopsTheNextLine) {
    Line(910, 911, 0.2f, 1.0f, 0);
    Line(911, 0, 0.2f, 0.2f, 0);
    Line(920, 0, 3.0f, 0.2f, 0);
    proxy().ShowPlotDialogWindow(910, PlotDialogType::InGame);
    ASSERT_TRUE(UntilTyping());
    Wait(0.5f);  // typed, pausing
    engine::Facade::Instance().SendNotification(PlotMediator::CLOSEPLOTWINDOW);
    Frames(2);
    ASSERT_EQ(ui()->GetWindow("Plot"), nullptr);
    proxy().ShowPlotDialogWindow(920, PlotDialogType::InGame);
    ASSERT_TRUE(UntilTyping());
    Wait(1.0f);
    ASSERT_NE(Box(), nullptr);
    EXPECT_EQ(Box()->plotPropertyVO->plotId, 920);
}

TEST_F(StoryTest, TheTitleCardShowsItsTextsForItsTimeAndAQuickReopenKeepsItsOwn) {
    proxy().ShowPlotStoryTitleWindow(1);
    ASSERT_TRUE(FramesUntil([&] { return IsOpen("PlotStoryTitle"); }));
    auto* card = dynamic_cast<PlotStoryTitleWindow*>(ui()->GetWindow("PlotStoryTitle"));
    EXPECT_EQ(card->storyTitle->text, Text(60301));
    EXPECT_EQ(card->storyTitleIntroduc->text, Text(60302));
    // Game time: the card stays while the game stands still.
    engine::Time::SetTimeScale(0);
    Wait(5);
    EXPECT_TRUE(IsOpen("PlotStoryTitle"));
    engine::Time::SetTimeScale(1);
    Wait(1);
    ui()->CloseWindow(UIConfig::PlotStoryTitle);
    Frames(1);
    proxy().ShowPlotStoryTitleWindow(1);
    ASSERT_TRUE(FramesUntil([&] { return IsOpen("PlotStoryTitle"); }));
    Wait(2);
    EXPECT_TRUE(IsOpen("PlotStoryTitle")) << "the first opening's timer closed the second";
    EXPECT_NEAR(SecondsUntilClosed("PlotStoryTitle", 2), 0.5f, 0.11f);
}

TEST_F(StoryTest, AComicPageOfThreePicturesAndTwoCaptionsFillsWhatItHas) {
    PlotStoryllustrationPropertyVO page;
    page.ID = 950;
    page.plotType = PlotType::StoryllustrationMultiple;
    page.MultipleImgPath = {{1, "Assets/Main/UI/Plot/Story_02a.png"},
                            {2, "Assets/Main/UI/Plot/Story_02b.png"},
                            {3, "Assets/Main/UI/Plot/Story_01.png"}};
    page.MultipleIntroduce = {{1, 60205}, {2, 60206}};
    page.delayTime = 0.5f;
    proxy().SetStoryllustrationProperty(page);
    proxy().ShowPlotStoryllustrationWindow(950);
    ASSERT_TRUE(FramesUntil([&] { return IsOpen("PlotStoryllustration"); }));
    auto* w = dynamic_cast<PlotStoryllustrationWindow*>(ui()->GetWindow("PlotStoryllustration"));
    Frames(5);
    EXPECT_FALSE(w->singlePlotObj->activeSelf());
    EXPECT_TRUE(w->multiplePlotObj->activeSelf());
    for (engine::Image* image : w->storyImgList) EXPECT_NE(image->sprite(), nullptr);
    EXPECT_EQ(w->storyTxtList[0]->text, Text(60205));
    EXPECT_EQ(w->storyTxtList[1]->text, Text(60206));
    EXPECT_EQ(w->storyTxtList[2]->text, "");
    // The page's animation ends with its event (3 s); the last page closes after its delay.
    EXPECT_NEAR(SecondsUntilClosed("PlotStoryllustration", 6), 3.5f, 0.15f);
}

TEST_F(StoryTest, ASinglePictureTypesOnGameTimeAndItsAnimationEndClosesIt) {
    proxy().ShowPlotStoryllustrationWindow(1);
    ASSERT_TRUE(FramesUntil([&] { return IsOpen("PlotStoryllustration"); }));
    auto* w = dynamic_cast<PlotStoryllustrationWindow*>(ui()->GetWindow("PlotStoryllustration"));
    EXPECT_TRUE(w->singlePlotObj->activeSelf());
    EXPECT_EQ(w->storyllustrationTitle->text, Text(60201));
    EXPECT_EQ(w->storyllustrationIntroduce->text, "");
    engine::Time::SetTimeScale(0);
    Wait(4);
    EXPECT_EQ(w->storyllustrationIntroduce->text, "") << "the text waits for game time";
    engine::Time::SetTimeScale(1);
    Wait(2.5f);
    EXPECT_FALSE(w->storyllustrationIntroduce->text.empty());
    // Its animation's end closes it after its delay (3.5 s), before the typing is done.
    EXPECT_GE(SecondsUntilClosed("PlotStoryllustration", 3), 0);
}
