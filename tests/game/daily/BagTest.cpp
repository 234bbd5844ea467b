/*
 * Drives the bag window through real presses, ad callbacks and frames, and checks the rows, labels
 * and profile that result. A test first fills the profile's chests and items, then opens the bag,
 * acts on it and reads the same profile back. Opened packs land in a recorder instead of being
 * played out, and PackHoldsWeapon decides whether that recorder closes the bag. Chest times are
 * absolute ticks on the clock that Now reads, so a test picks a chest's state by its distance from
 * Now.
 */
#include "engine/core/Clock.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/daily/BagItem.h"
#include "game/daily/BagWindow.h"
#include "game/data/profile/BagAdLimitData.h"
#include "game/data/profile/CharacterProxy.h"
#include "game/data/tables/DataTableProxy.h"
#include "game/data/tables/ItemConfigData.h"
#include "game/data/ui/PopWindowParam.h"
#include "game/data/ui/UIConfig.h"
#include "tests/game/daily/DailyFixture.h"

#include <gtest/gtest.h>

using game::BagItem;
using game::BagWindow;
using game::ChestData;
using game::ItemData;

namespace {

constexpr const char* AdBtn = "PopWindowBag/PopLayer/Container/Detail/Desc/AdBtn";
constexpr const char* OpenBtn = "PopWindowBag/PopLayer/Container/Detail/Desc/OpenBtn";

// The timestamp is the moment the chest opens, not the time left. Zero means no countdown has been
// set, and an amount of 0 is a stack whose chests are used up.
ChestData Stack(int id, int64_t amount, int64_t timestamp) {
    ChestData c;
    c.id = id;
    c.amount = amount;
    c.timestamp = timestamp;
    return c;
}

ItemData Item(int id, int64_t amount) {
    ItemData i;
    i.id = id;
    i.amount = amount;
    return i;
}

class BagTest : public dailytest::DailyFixture {
protected:
    // Must read the same clock as the window, or the offsets added to it would not be the time
    // left that the bag sees.
    int64_t Now() const { return engine::Clock::LocalTicks(); }
    bool ShownNow(const engine::Component* c) const { return Shown(c); }
};

// Both cases also hold a chest stack with amount 0, so they show that a used-up stack gets no row,
// just as keys get none.
TEST_F(BagTest, AnEmptyBagOrOneOfKeysListsNothingAndShowsNoDetails) {
    struct Case {
        const char* name;
        std::vector<ItemData> items;
    };
    const Case cases[] = {{"nothing", {}}, {"only keys", {Item(6001, 2), Item(6002, 1)}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Items(c.items);
        Chests({Stack(7001, 0, 0)});
        BagWindow* bag = OpenBag();
        ASSERT_NE(bag, nullptr);
        EXPECT_TRUE(bag->items.empty());
        EXPECT_EQ(bag->selectItem, nullptr);
        EXPECT_FALSE(Shown(bag->adBtn));
        EXPECT_FALSE(Shown(bag->openBtn));
        EXPECT_FALSE(Shown(bag->timeBg));
        EXPECT_EQ(bag->nameText->text, "");
        CloseTop();
    }
}

// The items are given with a key first and the chests include an empty stack, so the two expected
// rows prove both the filtering and the order.
TEST_F(BagTest, ChestsComeFirstKeysAreNeverListedAndTheFirstRowIsSelected) {
    Items({Item(6001, 3), Item(10001, 4)});
    Chests({Stack(7001, 2, Now() + kHour), Stack(7002, 0, 0)});
    BagWindow* bag = OpenBag();
    ASSERT_NE(bag, nullptr);
    ASSERT_EQ(bag->items.size(), 2u);
    EXPECT_EQ(bag->items[0]->itemData->id, 7001);
    // chestData is what tells a chest row from an item row: it is set on the first and null on the
    // second.
    EXPECT_NE(bag->items[0]->chestData, nullptr);
    EXPECT_EQ(bag->items[1]->itemData->id, 10001);
    EXPECT_EQ(bag->items[1]->chestData, nullptr);
    EXPECT_EQ(bag->selectItem, Chest(7001));
    EXPECT_TRUE(bag->items[0]->selectBtn->isOn());
    // No key 6002 held: its counter reads 0 whatever 6001's count.
    EXPECT_EQ(bag->key1Text->text, "0");
    // The counters run against the order of the ids: key1Text shows key 6002 and key2Text shows
    // key 6001.
    EXPECT_EQ(bag->key2Text->text, "3");
    // Its key held, the price is one key.
    EXPECT_EQ(bag->priceNum->text, "1");
}

// Whole days are dropped from the label: 30 hours less 24 leaves 06:00:00. Once the moment has
// passed, DrawTimer returns true and writes the open text in place of a time.
TEST_F(BagTest, ChestTimersShowHoursBelowADayThenTheOpenText) {
    struct Case {
        const char* name;
        int64_t left;
        const char* shown;
    };
    const Case cases[] = {{"30 hours", 30 * kHour, "06:00:00"},
                          {"a minute and a second", kMinute + kSecond, "00:01:01"},
                          {"passed", -kSecond, nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // DrawTimer needs no window, only a label, the two times and the tables, so the cases run
        // on a bare Text.
        engine::Text label;
        const bool open = BagItem::DrawTimer(&label, Now() + c.left, Now(), &tables());
        EXPECT_EQ(open, c.shown == nullptr);
        EXPECT_EQ(label.text, c.shown ? c.shown : Text(91009));
    }
}

TEST_F(BagTest, AChestWithoutTimeGetsItsDurationLessTheVipShareAndIsSavedOnce) {
    game::ItemConfigData row;
    row.EffectParams.Set(1, 6001);
    row.EffectParams.Set(2, 3600);
    // Parameter 2 is in seconds and the result is in ticks: 3600 s less a share of 0.5 is 1800 s,
    // counted from the last argument, here 0. Without VIP the share is ignored and the full 3600 s
    // stay.
    EXPECT_EQ(BagItem::UnlockTicks(row, true, 0.5f, 0), 1800 * kSecond);
    EXPECT_EQ(BagItem::UnlockTicks(row, false, 0.5f, 0), 3600 * kSecond);
    row.EffectParams = {};
    row.EffectParams.Set(1, 6001);
    EXPECT_EQ(BagItem::UnlockTicks(row, true, 0.5f, 7), 7) << "no duration opens at once";

    vo().vipExpiredTimestamp = Now() + 24 * kHour;
    Chests({Stack(7001, 1, 0)});
    const int64_t opened = Now();
    OpenBag();
    const int64_t set = Chest(7001)->timestamp;
    // opened is read before the window computes its stamp, so the two clock readings differ a
    // little; half a second of slack covers that.
    EXPECT_NEAR(static_cast<double>(set - opened), 1800.0 * kSecond, 0.5 * kSecond);
    Wait(1.5f);
    // The stored time must equal the one read right after opening. A stamp computed afresh by a
    // later frame would be later and would not match.
    EXPECT_EQ(Saved().chests.at(0).timestamp, set);
}

TEST_F(BagTest, AVideoOnAChestUnderTwoHoursLeftMakesItFree) {
    // One hour is less than a video takes off, so a single video is enough to bring the opening
    // time to now or earlier.
    Chests({Stack(7001, 1, Now() + kHour)});
    BagWindow* bag = OpenBag();
    ASSERT_TRUE(Press(AdBtn));
    WatchVideo();
    EXPECT_LE(Chest(7001)->timestamp, Now());
    EXPECT_EQ(character().bagAdLimitDataVo()->limitTimes, 2);
    EXPECT_EQ(Events("af_ads").size(), 1u);
    // The button, price and timer are read only after two more frames, which gives the window time
    // to show the changed stamp.
    Frames(2);
    EXPECT_FALSE(bag->adBtn->interactable);
    EXPECT_FALSE(Shown(bag->priceGroup));
    EXPECT_EQ(bag->timeText->text, Text(91009));
    ASSERT_TRUE(Press(OpenBtn));
    // PackHoldsWeapon is false here, so the recorder closes the bag on this press; from here on
    // the test reads the profile and no longer the window.
    ASSERT_EQ(Packs().size(), 1u);
    EXPECT_TRUE(Packs()[0].IsForBag);
    EXPECT_EQ(Packs()[0].packId, 3001);
    EXPECT_EQ(Chest(7001)->amount, 0);
    // The used-up stack keeps its record, with its stamp back at 0. A chest added to it later thus
    // starts without a time and gets a fresh countdown.
    EXPECT_EQ(Chest(7001)->timestamp, 0);
    EXPECT_EQ(Events("af_box").size(), 1u);
}

// The callback is kept and called twice more, once with the bag still open and once after a close
// and reopen. Neither call may move the chest's time or take another use.
TEST_F(BagTest, OneGrantPerVideoForTheOpeningThatShowedIt) {
    Chests({Stack(7001, 1, Now() + 10 * kHour)});
    OpenBag();
    ASSERT_TRUE(Press(AdBtn));
    // Taken before the video is reported as watched, since this copy is what lets the test call it
    // again afterwards.
    auto done = ShownVideo();
    ASSERT_TRUE(done);
    WatchVideo();
    const int64_t once = Chest(7001)->timestamp;
    done("again");
    EXPECT_EQ(Chest(7001)->timestamp, once) << "a second success";
    CloseTop();
    OpenBag();
    done("after close");
    EXPECT_EQ(Chest(7001)->timestamp, once) << "after close and reopen";
    // Still 2, as after a single video: the late calls cost no use either.
    EXPECT_EQ(character().bagAdLimitDataVo()->limitTimes, 2);
}

TEST_F(BagTest, NoUsesLeftOnlyRefreshesTheButton) {
    Chests({Stack(7001, 1, Now() + 10 * kHour)});
    character().bagAdLimitDataVo()->limitTimes = 0;
    BagWindow* bag = OpenBag();
    EXPECT_FALSE(bag->adBtn->interactable);
    // The button is off, so a press would not get this far. Calling the handler directly shows
    // that it checks the uses itself and starts no video.
    bag->OnClickAdBtn();
    EXPECT_EQ(ShownVideo(), nullptr);
    EXPECT_EQ(bag->adTimes->text, "0/3");
}

// Each chest has its own key and currency: 7002 takes key 6002 or 800 gold, 7001 takes key 6001 or
// 60 diamonds. The cases sit on the edge, so 800 gold opens and leaves 0, while 799 shows the tip
// and stays 799. In the first case the purse is empty, so one key alone pays.
TEST_F(BagTest, ALockedChestOpensByKeyOrPriceElseATipAndNothingChanges) {
    struct Case {
        const char* name;
        int chest;
        int64_t keys, gold, diamonds;
        int tip;  // 0: opened
        int64_t goldAfter, diamondsAfter, keysAfter;
    };
    const Case cases[] = {
        {"its key", 7002, 1, 0, 0, 0, 0, 0, 0},
        {"gold", 7002, 0, 800, 0, 0, 0, 0, 0},
        {"short of gold", 7002, 0, 799, 0, 10029, 799, 0, 0},
        {"exact diamonds", 7001, 0, 0, 60, 0, 0, 0, 0},
        {"short of diamonds", 7001, 0, 0, 59, 10028, 0, 59, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int key = c.chest == 7001 ? 6001 : 6002;
        Items(c.keys ? std::vector<ItemData>{Item(key, c.keys)} : std::vector<ItemData>{});
        // Two chests, so that a successful opening leaves one and the stack keeps its row.
        Chests({Stack(c.chest, 2, Now() + 10 * kHour)});
        vo().gold = c.gold;
        vo().diamond = c.diamonds;
        // All cases share one fixture, so what the case before recorded has to go before this one
        // counts.
        sent.clear();
        Packs().clear();
        // Without this the recorder would close the bag, and selectItem below would be read from a
        // closed window.
        PackHoldsWeapon() = true;
        BagWindow* bag = OpenBag();
        ASSERT_TRUE(Press(OpenBtn));
        EXPECT_EQ(vo().gold, c.goldAfter);
        EXPECT_EQ(vo().diamond, c.diamondsAfter);
        EXPECT_EQ(character().GetItemCount(key), c.keysAfter);
        if (c.tip) {
            EXPECT_EQ(Tips(), std::vector<std::string>{Text(c.tip)});
            EXPECT_TRUE(Packs().empty());
            EXPECT_EQ(Chest(c.chest)->amount, 2);
        } else {
            EXPECT_EQ(Packs().size(), 1u);
            EXPECT_EQ(Chest(c.chest)->amount, 1);
            // Kept open, the stack is rebuilt with its next chest counting down again.
            EXPECT_EQ(bag->selectItem, Chest(c.chest));
            EXPECT_GT(Chest(c.chest)->timestamp, Now());
        }
        CloseTop();
    }
}

TEST_F(BagTest, TheLastChestOfAStackGoesAndTheFirstRowTakesOverWhileTheBagStaysOpen) {
    PackHoldsWeapon() = true;
    // The stamp is 1 and not 0, because 0 means no time set and would start a countdown instead of
    // an open chest.
    Chests({Stack(7001, 1, 1), Stack(7002, 1, Now() + kHour)});  // 7001 open long ago
    BagWindow* bag = OpenBag();
    ASSERT_EQ(bag->items.size(), 2u);
    ASSERT_TRUE(Press(OpenBtn));
    ASSERT_TRUE(bag->IsOpen);
    ASSERT_EQ(bag->items.size(), 1u);
    EXPECT_EQ(bag->items[0]->itemData->id, 7002);
    EXPECT_EQ(bag->selectItem, Chest(7002));
    EXPECT_TRUE(bag->items[0]->selectBtn->isOn());
}

// Key 6999 has no row, so the bag can find neither currency nor price for the locked chest.
TEST_F(BagTest, AKeyWithoutARowShowsNoPriceAndALockedOpenDoesNothing) {
    Chests({Stack(7001, 1, Now() + kHour)});
    auto* row =
        const_cast<game::ItemConfigData*>(tables().GetVO<game::ItemConfigData>("Item_C", 7001));
    ASSERT_NE(row, nullptr);
    // The edit below goes into the table's own row, so its values are kept here and written back
    // at the end.
    const game::ItemConfigData saved = *row;
    row->EffectParams.Set(1, 6999);
    BagWindow* bag = OpenBag();
    Frames(2);
    EXPECT_FALSE(Shown(bag->priceGroup));
    // Calls the handler itself, so the outcome doesn't depend on how the button looks without a
    // price.
    bag->OnClickOpenBtn();
    EXPECT_EQ(Chest(7001)->amount, 1);
    EXPECT_TRUE(Packs().empty());
    // The video still takes its hours off.
    ASSERT_TRUE(Press(AdBtn));
    WatchVideo();
    EXPECT_LE(Chest(7001)->timestamp, Now());
    *row = saved;
}

TEST_F(BagTest, ClosingTellsTheStandByPage) {
    OpenBag();
    CloseTop();
    EXPECT_EQ(Count(BagWindow::ON_BAGWINDOW_CLOSE), 1);
}

}  // namespace

namespace {

// Covering the bag switches off its PopLayer only; the window itself still counts as open. Closing
// the upper window has to bring that layer back without a new OpenBag.
TEST_F(BagTest, AWindowOnTopHidesTheBagUntilItCloses) {
    Chests({Stack(7001, 1, 1)});
    BagWindow* bag = OpenBag();
    ASSERT_NE(bag, nullptr);
    engine::SceneObject* frame = bag->transform()->Find("PopLayer")->sceneObject();
    game::PopWindowParam param;
    param.showCloseBtn = true;
    ASSERT_NE(Open<game::UIWindow>(game::UIConfig::StaminaUnenough, param), nullptr);
    Frames(2);
    EXPECT_FALSE(frame->activeSelf());
    // Closes by config rather than from the top of the stack, so it is certain which window goes.
    ui()->CloseWindow(game::UIConfig::StaminaUnenough);
    Frames(2);
    EXPECT_TRUE(frame->activeSelf());
    EXPECT_TRUE(bag->IsOpen);
}

}  // namespace
