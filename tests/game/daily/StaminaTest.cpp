/*
 * Drives the stamina pop-up through its two offers, a limited number of videos and a purchase with
 * diamonds, and checks what reaches the profile and what the buttons show. A test prepares the
 * profile first and opens the window afterwards, since the opening reads the view record and the
 * prices. Presses go by object path. A video pays out in two steps: the press starts it, and its
 * success callback, run by WatchVideo or by the test itself, makes the grant. The lock on used-up
 * views follows the engine clock, which one test moves forward.
 */
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/daily/StaminaWindow.h"
#include "game/data/profile/CharacterProxy.h"
#include "game/data/profile/ShopLimitData.h"
#include "tests/game/daily/DailyFixture.h"

#include <gtest/gtest.h>

using game::StaminaWindow;

namespace {

constexpr const char* Video = "PopWindowStamina/PopLayer/Container/StaminaGup/ButtonGup/Button1";
constexpr const char* Diamonds = "PopWindowStamina/PopLayer/Container/StaminaGup/ButtonGup/Button2";
// This object covers the video button while that is switched off, and answers a press with a tip
// saying why.
constexpr const char* Cover =
    "PopWindowStamina/PopLayer/Container/StaminaGup/ButtonGup/MarkButton1";

class StaminaTest : public dailytest::DailyFixture {
protected:
    static std::string Child(engine::Button* b, const char* name) {
        engine::Transform* t = b ? b->transform()->Find(name) : nullptr;
        auto* text = t ? t->sceneObject()->GetComponent<engine::Text>() : nullptr;
        return text ? text->text : std::string("<none>");
    }
    // Replaces the whole list with one record for the video offer, dropping the records of other
    // offers. lockedUntil is a clock tick.
    void Views(int left, int64_t lockedUntil = 0) {
        vo().shopLimitData = {
            {StaminaWindow::VideoOffer, static_cast<uint16_t>(left), 3, lockedUntil}};
    }
};

TEST_F(StaminaTest, TheFirstOpeningMakesTheVideoRecordAndPricesTheDiamondOffer) {
    struct Case {
        const char* name;
        int64_t diamonds;
        const char* price;
    };
    // The price is 60 and having exactly that is enough: 60 shows white, 59 shows red.
    const Case cases[] = {{"exactly the price", 60, "<color=white>X60</color>"},
                          {"one short", 59, "<color=red>X60</color>"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // With no record in the profile, the opening itself has to make one with its 3 views.
        vo().shopLimitData.clear();
        vo().diamond = c.diamonds;
        StaminaWindow* w = OpenStamina();
        ASSERT_NE(w, nullptr);
        ASSERT_NE(Limit(StaminaWindow::VideoOffer), nullptr);
        EXPECT_EQ(Limit(StaminaWindow::VideoOffer)->limitTimes, 3);
        EXPECT_EQ(Child(w->item1Btn, "ResidueAmount"), Text(60002) + "3");
        EXPECT_EQ(Child(w->item1Btn, "Label"), Text(60008));
        EXPECT_TRUE(w->item1Btn->interactable);
        EXPECT_FALSE(Shown(w->markButton1));
        EXPECT_EQ(Child(w->item2Btn, "Label"), c.price);
        EXPECT_EQ(w->item1Amount->text, "5");
        EXPECT_EQ(w->item2Amount->text, "10");
        CloseTop();
    }
}

TEST_F(StaminaTest, TheLastViewAddsStaminaUncappedAndLocksTheOfferForADay) {
    Views(1);
    // Starting at the maximum shows that the grant ignores the cap: 10 + 5 = 15.
    vo().stamina = 10;  // the maximum
    StaminaWindow* w = OpenStamina();
    // Read just before the press. The lock is counted from the video's success, slightly later,
    // hence the tolerance of two seconds around the 24 hours.
    const int64_t watched = engine::Clock::LocalTicks();
    ASSERT_TRUE(Press(Video));
    WatchVideo();
    EXPECT_EQ(vo().stamina, 15);
    EXPECT_EQ(Limit(StaminaWindow::VideoOffer)->limitTimes, 0);
    EXPECT_NEAR(static_cast<double>(Limit(StaminaWindow::VideoOffer)->timestamp - watched),
                static_cast<double>(24 * kHour), static_cast<double>(2 * kSecond));
    EXPECT_EQ(Count("OpenCollectEffectCommand"), 1);
    Frames(2);
    EXPECT_FALSE(w->item1Btn->interactable);
    EXPECT_TRUE(Shown(w->markButton1));
    // Some time has already passed since the lock was set, so the countdown starts just below 24
    // hours and reads 23 and some minutes.
    EXPECT_EQ(Child(w->item1Btn, "Label").substr(0, 3), "23:");
    ASSERT_TRUE(Press(Cover));
    EXPECT_EQ(Tips().back(), Text(43007));

    // The countdown's end refills the views while the pop-up is open.
    engine::Clock::SetLocalTicks(Limit(StaminaWindow::VideoOffer)->timestamp + kSecond);
    Frames(2);
    EXPECT_EQ(Limit(StaminaWindow::VideoOffer)->limitTimes, 3);
    EXPECT_TRUE(w->item1Btn->interactable);
    EXPECT_FALSE(Shown(w->markButton1));
}

TEST_F(StaminaTest, UsedUpButNotCoolingTheCoverSaysSo) {
    // No views are left, and a lock that ended at tick 1 is long over. The cover therefore has no
    // countdown to point to and gives text 49202, not the 43007 of a cooling offer.
    Views(0, 1);
    StaminaWindow* w = OpenStamina();
    EXPECT_FALSE(w->item1Btn->interactable);
    ASSERT_TRUE(Press(Cover));
    EXPECT_EQ(Tips().back(), Text(49202));
}

TEST_F(StaminaTest, DiamondsBuyStaminaOnlyWithTheWholePrice) {
    vo().diamond = 59;
    vo().stamina = 0;
    StaminaWindow* w = OpenStamina();
    ASSERT_TRUE(Press(Diamonds));
    EXPECT_EQ(Tips().back(), Text(10028));
    // A refused purchase must leave both sides alone: no diamonds taken, no stamina given.
    EXPECT_EQ(vo().diamond, 59);
    EXPECT_EQ(vo().stamina, 0);
    vo().diamond = 60;
    // The diamonds were written straight into the profile, so the test asks the window to redraw
    // the button.
    w->UpdateBtn2();
    ASSERT_TRUE(Press(Diamonds));
    EXPECT_EQ(vo().diamond, 0);
    EXPECT_EQ(vo().stamina, 10);
    EXPECT_EQ(Child(w->item2Btn, "Label"), "<color=red>X60</color>");
    // Saved() reads the stored profile, so the save gets time to be written first.
    Wait(1.5f);
    EXPECT_EQ(Saved().stamina, 10);
}

TEST_F(StaminaTest, OneGrantPerVideoAndNoneWithoutAViewLeft) {
    Views(3);
    vo().stamina = 0;
    OpenStamina();
    ASSERT_TRUE(Press(Video));
    // Keeps its own copy of the success callback, so that it can be run again after the video has
    // already paid.
    auto done = ShownVideo();
    ASSERT_TRUE(done);
    WatchVideo();
    EXPECT_EQ(vo().stamina, 5);
    done("again");
    EXPECT_EQ(vo().stamina, 5) << "a second success";
    CloseTop();
    OpenStamina();
    // A callback from the closed window must not pay into the newly opened one.
    done("after close");
    EXPECT_EQ(vo().stamina, 5) << "after close and reopen";
    // Three successes arrived for one video, yet a single view was used: 3 - 1 = 2.
    EXPECT_EQ(Limit(StaminaWindow::VideoOffer)->limitTimes, 2);

    // The views ran out while the video played: nothing is granted, the count stays at 0.
    ASSERT_TRUE(Press(Video));
    // Emptied between the press and the success, so the check at the press is not enough: the
    // grant has to look at the views again.
    Limit(StaminaWindow::VideoOffer)->limitTimes = 0;
    WatchVideo();
    EXPECT_EQ(vo().stamina, 5);
    EXPECT_EQ(Limit(StaminaWindow::VideoOffer)->limitTimes, 0);
}

TEST_F(StaminaTest, AMissingOfferIsSwitchedOffAndTheOtherSells) {
    // The table keeps the video's row alone, so the diamond offer, 10704, has no row to read.
    std::vector<game::ShopConfigDataVO> rows = {Row(StaminaWindow::VideoOffer)};
    Rows(rows);
    vo().diamond = 100;
    vo().stamina = 0;
    StaminaWindow* w = OpenStamina();
    EXPECT_EQ(engine::Log::Count(engine::LogLevel::Error, "10704"), 1);
    EXPECT_FALSE(w->item2Btn->interactable);
    // The result of the press is left unchecked; what counts is that no diamonds go. The 100 would
    // cover the price of 60, so a lack of money is not what stops the purchase.
    Press(Diamonds);
    EXPECT_EQ(vo().diamond, 100);
    ASSERT_TRUE(Press(Video));
    WatchVideo();
    EXPECT_EQ(vo().stamina, 5);
}

}  // namespace
