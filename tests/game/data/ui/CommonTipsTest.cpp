/*
 * Checks the short messages that rise over the game and vanish by themselves. A notification with
 * an OpenTipsParam makes the command open one window per message; the mediator keeps a progress
 * entry for it under its UID and closes it when the rise ends after three seconds. The tests step
 * fixed frames of 1/60 s and read the position, the open windows and the CLOSEWINDOW
 * notifications.
 */
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/data/ui/CommonTipsMediator.h"
#include "game/data/ui/CommonTipsWindow.h"
#include "game/data/ui/OpenTipsCommand.h"
#include "game/data/ui/OpenTipsParam.h"
#include "game/data/ui/UIConfig.h"
#include "tests/game/data/WindowFixture.h"

using namespace game;

namespace {

// Registers the tips command on top of the window fixture and offers helpers to send a message and
// to find its window.
class CommonTipsTest : public windowtest::WindowFixture {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        engine::Facade::Instance().RegisterCommand<OpenTipsCommand>(OpenTipsCommand::NAME);
    }
    // Zero for distance and position means "not set": the window then starts at y -300 and rises
    // 200.
    void Tip(const std::string& text, float distance = 0, glm::vec2 pos = {0, 0}) {
        OpenTipsParam p;
        p.content = text;
        p.distance = distance;
        p.startPos = pos;
        engine::Facade::Instance().SendNotification(OpenTipsCommand::NAME, p);
    }
    std::vector<CommonTipsWindow*> Tips() const {
        std::vector<CommonTipsWindow*> out;
        for (UIWindow* w : ui()->WindowsOf(UILayer::Top))
            if (auto* t = dynamic_cast<CommonTipsWindow*>(w)) out.push_back(t);
        return out;
    }
    // The height relative to the anchor. With an anchor at the top edge, negative values lie below
    // it.
    static float Y(CommonTipsWindow* w) {
        return w->tips->GetComponent<engine::RectTransform>()->anchoredPosition().y;
    }
};

}  // namespace

TEST_F(CommonTipsTest, RisesTwoHundredFromTheDefaultStartAndClosesAtThreeSeconds) {
    Tip("Not enough gold");
    Frame();
    auto tips = Tips();
    ASSERT_EQ(tips.size(), 1u);
    CommonTipsWindow* tip = tips[0];
    EXPECT_EQ(tip->label->text, "Not enough gold");
    // The message is held twice: plain in label, and between tabs in a second text that has alpha
    // 0 and so is not seen.
    EXPECT_EQ(tip->tips->text, "\tNot enough gold\t");
    EXPECT_EQ(tip->tips->color.a, 0);
    auto* rect = tip->tips->GetComponent<engine::RectTransform>();
    EXPECT_EQ(rect->anchorMin(), (glm::vec2{0.5f, 1}));
    EXPECT_NEAR(Y(tip), -300, 1);

    Frames(90, 1.0f / 60.0f);  // 1.5 s
    // Half the time has passed. A steady rise would have covered 100 of the 200 units; more than
    // 150 shows that it starts fast and slows down.
    EXPECT_GT(Y(tip), -300 + 150);
    EXPECT_EQ(Tips().size(), 1u);
    // 180 frames have now run, so the rise from -300 has reached -100 but the window is still
    // open. The three frames after this take it past the end.
    Frames(89, 1.0f / 60.0f);
    ASSERT_EQ(Tips().size(), 1u);
    EXPECT_NEAR(Y(tip), -100, 1);
    // The fades start after 1 s and are cut off at 3 s, two fifths of the way.
    EXPECT_NEAR(tip->label->color.a, 0.5f, 0.25f);
    Frames(3, 1.0f / 60.0f);
    EXPECT_TRUE(Tips().empty());
    EXPECT_EQ(Sent("CLOSEWINDOW"), 1);
}

TEST_F(CommonTipsTest, RiseDistanceAndStartAreTheParamsOwn) {
    // Given values replace the defaults: from 400 by 50 ends at 450.
    Tip("a", 50, {0, 400});
    Frame();
    CommonTipsWindow* tip = Tips().at(0);
    EXPECT_NEAR(Y(tip), 400, 1e-3f);
    Frames(179, 1.0f / 60.0f);
    EXPECT_NEAR(Y(tip), 450, 0.5f);
}

TEST_F(CommonTipsTest, RiseOnRealTimeWhileThePauseHoldsTheGame) {
    // With a time scale of 0 a timer on game time would stand still. The tip still closes after
    // 185 frames, a little over 3 s. The scale is global and is set back at the end.
    engine::Time::SetTimeScale(0);
    Tip("paused");
    Frame();
    ASSERT_EQ(Tips().size(), 1u);
    Frames(185, 1.0f / 60.0f);
    EXPECT_TRUE(Tips().empty());
    engine::Time::SetTimeScale(1);
}

TEST_F(CommonTipsTest, TwoTipsInOneFrameAreTwoWindowsEachClosedByItsOwnRise) {
    Tip("first");
    Frames(30, 1.0f / 60.0f);
    Tip("second");
    Tip("third");
    Frame();
    auto tips = Tips();
    ASSERT_EQ(tips.size(), 3u);
    EXPECT_NE(tips[1]->UID, tips[2]->UID);
    EXPECT_EQ(engine::Facade::Instance().HasMediator(CommonTipsMediator::NAME), true);
    // The first tip has now run 191 frames, past 180, and the other two only 161. The next 40
    // frames take them to 201.
    Frames(160, 1.0f / 60.0f);
    EXPECT_EQ(Tips().size(), 2u);  // the first is gone, half a second ahead of the others
    Frames(40, 1.0f / 60.0f);
    EXPECT_TRUE(Tips().empty());
    EXPECT_EQ(Sent("CLOSEWINDOW"), 3);
}

TEST_F(CommonTipsTest, MediatorClosesANewTipWhoseUidIsRecordedAndIgnoresOtherBodies) {
    Tip("one");
    Frame();
    CommonTipsWindow* tip = Tips().at(0);
    auto* mediator = dynamic_cast<CommonTipsMediator*>(
        engine::Facade::Instance().RetrieveMediator(CommonTipsMediator::NAME));
    ASSERT_NE(mediator, nullptr);
    EXPECT_EQ(mediator->m_Progress.count(tip->UID), 1u);

    // A number and a null window are not windows to close, so the tip has to stay open.
    engine::Facade::Instance().SendNotification("CLOSEWINDOW", 42);
    engine::Facade::Instance().SendNotification("CLOSEWINDOW", static_cast<UIWindow*>(nullptr));
    EXPECT_EQ(Tips().size(), 1u);

    // Copied before the next call, which closes the window that owns the string.
    const std::string uid = tip->UID;
    // Announcing the same tip again meets its UID in m_Progress. The mediator closes the newcomer,
    // and the entry already recorded stays.
    engine::Facade::Instance().SendNotification(CommonTipsMediator::CREATETIPS,
                                                static_cast<UIWindow*>(tip));
    EXPECT_TRUE(Tips().empty());
    EXPECT_EQ(mediator->m_Progress.count(uid), 1u);
}

TEST_F(CommonTipsTest, OtherBodiesOfTheCommandAreIgnored) {
    // The body is a plain string and not an OpenTipsParam, so the command opens nothing.
    engine::Facade::Instance().SendNotification(OpenTipsCommand::NAME, std::string("text"));
    Frame();
    EXPECT_TRUE(Tips().empty());
}
