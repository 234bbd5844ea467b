// The shop's cells over the packaged app, pressed through the event system: amounts, limits
// and their countdowns on a set clock, store and video purchases, chests and their prices.
#include "engine/android/AdMediation.h"
#include "engine/android/AndroidSide.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/mvc/Facade.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/profile/CharacterProxy.h"
#include "game/data/profile/ShopSpecialLimitData.h"
#include "game/data/ui/CollectEffectData.h"
#include "game/data/ui/OpenPackCommandParam.h"
#include "game/data/ui/UIConfig.h"
#include "game/shop/ShopCommonItem.h"
#include "game/shop/ShopSpecialPackageItem.h"
#include "game/shop/ShopTreasureChestItem.h"
#include "game/shop/ShopVideoPackageItem.h"
#include "game/shop/ShopVipItem.h"
#include "tests/game/shop/ShopFixture.h"

using namespace game;

namespace {

// In clock ticks, like kSecond and kHour, so they can be added to timestamps directly.
constexpr int64_t kDay = engine::DateTime::TicksPerSecond * 86400;

// Limits and countdowns compare profile timestamps with the local clock, so tests move the clock
// and not the waiting time. The helpers read either the open shop's cells or the notifications
// sent so far.
class ShopCellsTest : public shoptest::ShopFixture {
protected:
    void SetUp() override {
        ShopFixture::SetUp();
        // Sets the clock to the time it already shows: nothing jumps, but the clock is now a set
        // one that tests can move.
        engine::Clock::SetLocalTicks(engine::Clock::LocalTicks());
    }
    void TearDown() override {
        // The clock is shared by the whole process; left set, it would carry a moved time into the
        // next test.
        engine::Clock::UseSystemClock();
        ShopFixture::TearDown();
    }
    // The profile's record of a commodity (the first run made one for every limited row).
    void SetLimit(int id, uint16_t times, uint16_t maxTimes, int64_t timestamp) {
        // An existing record is overwritten in place and a new one is added only when none is
        // found, so a commodity never gets two records here.
        if (ShopLimitData* d = Limit(id))
            *d = {id, times, maxTimes, timestamp};
        else
            vo().shopLimitData.push_back({id, times, maxTimes, timestamp});
    }
    // Puts the clock so that `left` remains until `timestamp`, half a second more: the frames
    // that follow take some hundredths off.
    void SetLeft(int64_t timestamp, int64_t left) {
        // With 24 h less 1 s as `left`, the clock stands 23:59:59.5 before the timestamp. A few
        // frames later it still reads 23:59:59, where an exact setting would already have dropped
        // to 23:59:58.
        engine::Clock::SetLocalTicks(timestamp - left - kSecond / 2);
        Frames(2);
    }
    std::string LastTip() const {
        std::vector<std::string> tips = Tips();
        // Without any tip this is an empty string, so a comparison fails without reading past the
        // list.
        return tips.empty() ? std::string() : tips.back();
    }
    // Both lookups search the shop that is open now. A pointer from an earlier opening must not be
    // used again after the shop is closed.
    ShopCommonItem* Common(int id) { return Cell(id, Shop()->shopCommonItemList); }
    ShopTreasureChestItem* Chest(int id) { return Cell(id, Shop()->shopTreasureChestItemList); }
    std::vector<const CollectEffectData*> Flights() const {
        std::vector<const CollectEffectData*> out;
        // The pointers lead into the recorded message bodies, so they are good only while those
        // records stay as they are. A body of another type would give null.
        for (const screentest::Sent* s : All("OpenCollectEffectCommand"))
            out.push_back(std::any_cast<CollectEffectData>(&s->body));
        return out;
    }
    std::vector<int> OpenedChests() const {
        std::vector<int> out;
        // Lists the chest ids in the order in which the commands were sent, which lets a test
        // check a sequence of purchases.
        for (const screentest::Sent* s : All("OpenPackCommand"))
            out.push_back(std::any_cast<OpenPackCommandParam>(&s->body)->chest.id);
        return out;
    }
    static constexpr const char* ChestBuy = "PopWindowShopPackage/PopLayer/Container/CostObj/";
};

TEST_F(ShopCellsTest, MainlineAmountsShowWithUnitsAndGrantInFull) {
    vo().chapter = 2;
    vo().stage = 10;  // position 5 of chapter 2, StandardGod 1000
    struct Case {
        float rate;
        const char* shown;
        int64_t granted;
    };
    // The amount is the row's rate times the chapter's 1000: 3.0 gives 3000, shown as "3K", and
    // 1.5 gives 1500, shown as "1.50K". A whole number of thousands drops its decimals.
    for (const Case& c : {Case{3.0f, "3K", 3000}, Case{1.5f, "1.50K", 1500}}) {
        SCOPED_TRACE(c.shown);
        ShopConfigDataVO gold = Row(10501);
        gold.NumRate = c.rate;
        Rows({gold});
        OpenShop(ShopType::Gold);
        EXPECT_EQ(Common(10501)->numText->text, c.shown);
        const int64_t before = vo().gold;
        // Set afresh for each case, so the 50 left after the purchase always means a price of 50.
        vo().diamond = 100;
        ASSERT_TRUE(Press(CellPath("Gold", 10501)));
        FramesUntil([this] { return IsOpen("ShopCommonItem"); });
        ASSERT_TRUE(Press("PopWindowShopCommon/PopLayer/Container/BuyBtn"));
        // The difference is compared because gold adds up over the cases, and it must be the full
        // number, not the shortened one on the cell.
        EXPECT_EQ(vo().gold - before, c.granted);
        EXPECT_EQ(vo().diamond, 50);
        // The next case changes the table, so the shop is closed and opened again to build its
        // cells from the new row.
        ui()->CloseWindow(UIConfig::Shop);
        Frames(3);
    }
}

TEST_F(ShopCellsTest, AVideoGoldCellRunsOutLocksForADayAndRefills) {
    ShopConfigDataVO gold = Row(10501);
    // Turns the packaged diamond row into a video row with three uses a day; the other values stay
    // as the table has them.
    gold.CurrencyType = ShopCurrencyType::Video;
    gold.LimitType = ShopLimitType::EveryDayLimit;
    gold.LimitNum = 3;
    Rows({gold});
    OpenShop(ShopType::Gold);
    ShopCommonItem* cell = Common(10501);
    ASSERT_NE(Limit(10501), nullptr);  // made by the cell that first showed it
    EXPECT_EQ(cell->timesNum->text, "3/3 left");
    const int64_t gold0 = vo().gold;
    for (int view = 0; view < 3; ++view) {
        ASSERT_TRUE(Press(CellPath("Gold", 10501))) << view;
        WatchVideo();
    }
    // Each of the three views pays the fixed amount held by the cell.
    EXPECT_EQ(vo().gold - gold0, 3 * cell->buyGetItemFiexdNum);
    EXPECT_EQ(Limit(10501)->limitTimes, 0);
    const int64_t until = Limit(10501)->timestamp;
    // The last use sets the unlock time 24 h ahead. Two seconds of tolerance cover the time that
    // passes between that view and this check.
    EXPECT_NEAR(static_cast<double>(until - engine::Clock::LocalTicks()),
                static_cast<double>(24 * kHour), static_cast<double>(2 * kSecond));
    SetLeft(until, 24 * kHour - kSecond);
    EXPECT_TRUE(Shown(cell->maskBtn));
    EXPECT_EQ(cell->maskText->text, "23:59:59");
    EXPECT_FALSE(cell->itemBtn->IsInteractable());
    // The cell's own button is off, so the mask takes the press and answers with a tip.
    ASSERT_TRUE(Press(CellPath("Gold", 10501) + "/MaskBtn"));
    EXPECT_EQ(LastTip(), Text(48888));
    // Exactly at the timestamp counts as over: the mask goes and the record is full again without
    // the shop being reopened.
    engine::Clock::SetLocalTicks(until);
    Frames(2);
    EXPECT_FALSE(Shown(cell->maskBtn));
    EXPECT_EQ(cell->timesNum->text, "3/3 left");
    EXPECT_TRUE(cell->itemBtn->IsInteractable());
}

TEST_F(ShopCellsTest, AVideoPackageCountdownShowsDaysThenTheClock) {
    ShopConfigDataVO pack = Row(10701);
    pack.LimitType = ShopLimitType::ThreeDayLimit;
    Rows({pack});
    const int64_t now = engine::Clock::LocalTicks();
    const int64_t until = now + 72 * kHour;
    // No uses left and an unlock time 72 h ahead is the state in which the cell shows its
    // countdown.
    SetLimit(10701, 0, 3, until);
    OpenShop(ShopType::VideoPackage);
    auto* cell = Cell(10701, Shop()->shopVideoPackageItemList);
    ASSERT_NE(cell, nullptr);
    // The counter's colour depends on the uses left: #FD2E1E here with none, #68EE52 at the end
    // with all three back.
    EXPECT_NE(cell->itemTimesText->text.find("#FD2E1E"), std::string::npos);
    struct Case {
        int64_t left;
        const char* shown;
    };
    // From one day up the clock part is not padded ("2 days 0:0:0"), below a day it is
    // ("03:00:05"). The cases sit on both sides of each change: 48 h still reads 2 days, one
    // second less reads "1 day" in the singular.
    for (const Case& c :
         {Case{72 * kHour - kSecond, "2 days 23:59:59"}, Case{48 * kHour, "2 days 0:0:0"},
          Case{48 * kHour - kSecond, "1 day 23:59:59"}, Case{24 * kHour - kSecond, "23:59:59"},
          Case{3 * kHour + 5 * kSecond, "03:00:05"}}) {
        SetLeft(until, c.left);
        EXPECT_EQ(cell->maskText->text, c.shown);
    }
    engine::Clock::SetLocalTicks(until + kSecond);
    Frames(2);
    EXPECT_FALSE(Shown(cell->maskBtn));
    EXPECT_EQ(Limit(10701)->limitTimes, 3);
    EXPECT_NE(cell->itemTimesText->text.find("<color=#68EE52>3/3 left"), std::string::npos);
}

TEST_F(ShopCellsTest, AVideoPackageWithUsesLeftKeepsThemWhenItsTimePasses) {
    // The unlock time is already an hour past, but two uses remain. A refill is due only for a
    // used-up record; refilling on time alone would turn 2/3 into 3/3.
    SetLimit(10701, 2, 3, engine::Clock::LocalTicks() - kHour);
    OpenShop(ShopType::VideoPackage);
    EXPECT_EQ(Limit(10701)->limitTimes, 2);
    auto* cell = Cell(10701, Shop()->shopVideoPackageItemList);
    EXPECT_NE(cell->itemTimesText->text.find("2/3 left"), std::string::npos);
}

TEST_F(ShopCellsTest, AVideoChestPackageOpensItsLastItemAndCountsTheView) {
    OpenShop(ShopType::VideoPackage);
    ASSERT_TRUE(Press(CellPath("VideoPackage", 10702)));
    WatchVideo();
    // Of the row's items, the chest sent to the pack command is 7002, and the view takes one of
    // the three uses.
    EXPECT_EQ(OpenedChests(), (std::vector<int>{7002}));
    EXPECT_EQ(Limit(10702)->limitTimes, 2);
    EXPECT_FALSE(Events("af_shop").empty());
}

TEST_F(ShopCellsTest, AVideoThatEndsAfterItsCellIsGoneDoesNothing) {
    OpenShop(ShopType::VideoPackage);
    const int64_t gold = vo().gold;
    ASSERT_TRUE(Press(CellPath("VideoPackage", 10701)));
    // The video is running when its cell goes away, so the result arrives with no cell to receive
    // it. It must neither pay gold nor use up a view.
    ui()->CloseWindow(UIConfig::Shop);
    WatchVideo();
    EXPECT_EQ(vo().gold, gold);
    EXPECT_EQ(Limit(10701)->limitTimes, 3);
    EXPECT_TRUE(Flights().empty());
}

TEST_F(ShopCellsTest, AStaminaCellHasItsOwnBackgroundAndNoName) {
    OpenShop(ShopType::Stamina);
    Frames(5);
    // Both cells are of the same class, so the background and the hidden name come from the
    // commodity and not from a separate cell type.
    ShopCommonItem* stamina = Common(10704);
    ShopCommonItem* diamond = Common(10301);
    EXPECT_EQ(stamina->sceneObject()->GetComponent<engine::Image>()->spriteName(),
              "bg_shop_stamina");
    EXPECT_FALSE(Shown(stamina->desText));
    EXPECT_EQ(diamond->sceneObject()->GetComponent<engine::Image>()->spriteName(),
              "icon_weapon_part");
    EXPECT_TRUE(Shown(diamond->desText));
}

TEST_F(ShopCellsTest, AStorePackFliesDiamondsThatUpdateTheBannerOnlyWhenTheyLand) {
    OpenShop(ShopType::Diamond);
    Wait(1);
    const int64_t before = vo().diamond;
    ASSERT_TRUE(Press(CellPath("Diamond", 10301)));
    Wait(1);
    // The profile has the 80 diamonds at once, but the notification that refreshes the banner
    // waits for the flight's end callback.
    EXPECT_EQ(vo().diamond - before, 80);
    EXPECT_TRUE(vo().isPurchaseUser);
    ASSERT_EQ(Flights().size(), 1u);
    EXPECT_EQ(Flights()[0]->IconId, 1116);
    EXPECT_EQ(Flights()[0]->endPosType, CollectEffectEndPosType::Diamond);
    EXPECT_EQ(Count("UPDATE_DIAMOND"), 0);
    // The test plays the landing by calling the callback itself, with the icon id that the flight
    // carried.
    Flights()[0]->onFinishCallBack(1116);
    EXPECT_EQ(Count("UPDATE_DIAMOND"), 1);
}

class ShopCancelTest : public ShopCellsTest {
protected:
    // The failure is the default outcome, so it applies to any product without an outcome of its
    // own.
    void ConfigureSim(engine::AndroidSimConfig& config) override {
        config.defaultPurchase.kind = engine::PurchaseOutcome::Kind::Error;
        config.defaultPurchase.errorText = "1";
    }
};

TEST_F(ShopCancelTest, ACancelledPurchaseGrantsNothing) {
    OpenShop(ShopType::Diamond);
    Wait(1);
    const int64_t before = vo().diamond;
    ASSERT_TRUE(Press(CellPath("Diamond", 10301)));
    Wait(1);
    EXPECT_EQ(vo().diamond, before);
    // A failed purchase must not mark the player as a paying one either; the tip is the only
    // visible result.
    EXPECT_FALSE(vo().isPurchaseUser);
    EXPECT_EQ(LastTip(), Text(49904));
    EXPECT_TRUE(Flights().empty());
}

// The store answers the first pack with a result that is not one and delivers the next two
// under one order id.
class ShopStoreAnswersTest : public ShopCellsTest {
protected:
    void ConfigureSim(engine::AndroidSimConfig& config) override {
        engine::PurchaseOutcome broken;
        broken.kind = engine::PurchaseOutcome::Kind::Raw;
        // This text does not parse as a purchase result, so the shop has no order or product to
        // grant from.
        broken.rawText = "{not a purchase";
        config.purchases["com.brushfalcon.80d"] = broken;
        engine::PurchaseOutcome twice;
        // The same outcome, order id included, is given to two different products, so the second
        // purchase looks like a repeat delivery of the first.
        twice.orderId = "GPA.twice";
        config.purchases["com.brushfalcon.500d"] = twice;
        config.purchases["com.brushfalcon.1200d"] = twice;
    }
    void Buy(int id) {
        // A failed assertion here leaves only this helper; the test goes on, and the id in the
        // message tells which purchase it was.
        ASSERT_TRUE(Press(CellPath("Diamond", id))) << id;
        Wait(6);  // the store's guard lets the next purchase through after 5 s
    }
};

TEST_F(ShopStoreAnswersTest, AMalformedResultGrantsNothingAndARepeatedOrderGrantsOnce) {
    OpenShop(ShopType::Diamond);
    const int64_t before = vo().diamond;
    Buy(10301);
    EXPECT_EQ(vo().diamond, before);
    EXPECT_TRUE(Flights().empty());
    Buy(10302);
    EXPECT_EQ(vo().diamond, before + 500);
    Buy(10303);
    // The order id was already used by the purchase before, so the total stays at +500 and no
    // second flight starts, even though the product is another one.
    EXPECT_EQ(vo().diamond, before + 500);
    EXPECT_EQ(Flights().size(), 1u);
}

class ShopNoFillTest : public ShopCellsTest {
protected:
    // No ad slot ever has a video to show, which leads the press down the path for a missing
    // video.
    void ConfigureSim(engine::AndroidSimConfig& config) override { config.adDefaults.fill = false; }
};

TEST_F(ShopNoFillTest, NoVideoReadyShowsTheTipAndAsksForOneOnTheSameSlot) {
    OpenShop(ShopType::Stamina);
    Wait(1);
    // Calls made while the app and the shop were starting are already in the list, so only its
    // growth after the press counts.
    const size_t calls = engine::AdMediation::Get().Calls().size();
    ASSERT_TRUE(Press(CellPath("Stamina", 10402)));
    EXPECT_EQ(LastTip(), Text(49203));
    const auto& after = engine::AdMediation::Get().Calls();
    // Has to stop the test when nothing was added, because the checks below read the last call and
    // would otherwise judge an old one.
    ASSERT_GT(after.size(), calls);
    EXPECT_EQ(after.back().method, "RequestRewardedVideo");
    EXPECT_EQ(after.back().unit, "u1");
}

TEST_F(ShopCellsTest, TheGuidedFirstBoxIsFreeOnceThenCovered) {
    OpenShop();
    ShopTreasureChestItem* box = Chest(10003);
    ASSERT_NE(box, nullptr);
    EXPECT_FALSE(Shown(box->maskBtn));
    EXPECT_EQ(box->timesText->text, "1/1 left");
    ASSERT_TRUE(Press(CellPath("TreasureChest", 10003)));
    FramesUntil([this] { return IsOpen("ShopPackageItem"); });
    // FramesUntil may give up without the window, and its result is not used above, so this check
    // guards the lookup that follows.
    ASSERT_TRUE(IsOpen("ShopPackageItem"));
    auto* diamondBtn =
        ui()->GetWindow("ShopPackageItem")
            ->transform()
            ->FindComponent<engine::Text>("PopLayer/Container/CostObj/DiamondBuyBtn/CostText");
    // During the guide the diamond button carries this text in place of a price, and pressing it
    // opens chest 7001.
    EXPECT_EQ(diamondBtn->text, Text(49200));
    ASSERT_TRUE(Press(std::string(ChestBuy) + "DiamondBuyBtn"));
    Frames(2);
    EXPECT_FALSE(IsOpen("ShopPackageItem"));
    EXPECT_EQ(OpenedChests(), (std::vector<int>{7001}));
    // The flag is kept in the profile and covers the box from then on, so the free box cannot be
    // taken twice.
    EXPECT_TRUE(vo().isGuideShopFirstBox);
    EXPECT_TRUE(Shown(box->maskBtn));
    EXPECT_EQ(box->maskText->text, Text(46666));
}

TEST_F(ShopCellsTest, AChestPriceIsFreeThenVouchersWhenEnoughAreOwnedThenDiamonds) {
    struct Case {
        const char* name;
        uint16_t usesLeft;
        int64_t vouchers;
        int price;
        const char* free;
        const char* cost;
        bool voucherShown;
    };
    // Every chest costs two vouchers. A free use wins even with five vouchers in hand; two
    // vouchers are just enough; one falls back to 150 diamonds. A price of 0 is shown as "Free"
    // too, but in the cost text and not in the free text.
    const Case cases[] = {
        {"a free use left", 1, 5, 150, "Free", nullptr, false},
        {"exactly enough vouchers", 0, 2, 150, nullptr, "2", true},
        {"one voucher short", 0, 1, 150, nullptr, "150", false},
        {"a diamond price of 0", 0, 0, 0, nullptr, "Free", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ShopConfigDataVO chest = Row(10101);
        chest.ExchangeNum = 2;
        chest.CurrencyNum = c.price;
        Rows({chest});
        vo().items.clear();
        // With no vouchers the item is left out altogether, so that case also covers a profile
        // without an entry for it.
        if (c.vouchers) vo().items.push_back({6001, c.vouchers});
        // A used-up record is locked until tomorrow, or the cell would refill it.
        const int64_t now = engine::Clock::LocalTicks();
        vo().shopLimitData = {{10101, c.usesLeft, 1, c.usesLeft ? now : now + 24 * kHour}};
        OpenShop();
        ShopTreasureChestItem* cell = Chest(10101);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(Shown(cell->freeText), c.free != nullptr);
        if (c.free) {
            EXPECT_EQ(cell->freeText->text, c.free);
        }
        EXPECT_EQ(Shown(cell->costText), c.cost != nullptr);
        if (c.cost) {
            EXPECT_EQ(cell->costText->text, c.cost);
        }
        EXPECT_EQ(Shown(cell->costBg), c.voucherShown);
        // The diamond background belongs to a visible cost that vouchers do not pay, so the two
        // backgrounds never show together.
        EXPECT_EQ(Shown(cell->diamontBg), c.cost && !c.voucherShown);
        ui()->CloseWindow(UIConfig::Shop);
        Frames(3);
    }
}

TEST_F(ShopCellsTest, AFreeDailyChestCountsDownADayOnItsTipsAndIsFreeAgainAfter) {
    OpenShop();
    ShopTreasureChestItem* cell = Chest(10101);
    ASSERT_NE(cell, nullptr);
    ASSERT_TRUE(Press(CellPath("TreasureChest", 10101)));
    FramesUntil([this] { return IsOpen("ShopPackageItem"); });
    // Taking the free chest uses up the day's single use and sets the time at which it returns.
    ASSERT_TRUE(Press(std::string(ChestBuy) + "FreeBtn"));
    EXPECT_EQ(Limit(10101)->limitTimes, 0);
    const int64_t until = Limit(10101)->timestamp;
    SetLeft(until, 24 * kHour - kSecond);
    // Unlike the gold cell, the used-up chest is not masked: it counts down on its tips and can
    // still be bought for 150 diamonds meanwhile.
    EXPECT_TRUE(Shown(cell->tipsText));
    EXPECT_EQ(cell->tipsText->text, "Free in 23:59:59");
    EXPECT_EQ(cell->costText->text, "150");
    // As with the gold cell, the chest is free again exactly at the timestamp.
    engine::Clock::SetLocalTicks(until);
    Frames(2);
    EXPECT_FALSE(Shown(cell->tipsText));
    EXPECT_TRUE(Shown(cell->freeText));
}

TEST_F(ShopCellsTest, SpecialChestsGoToTheFirstPurchasesInKeyOrder) {
    ShopConfigDataVO chest = Row(10101);
    // The keys are purchase numbers: the first purchase gives 7002, the second 7101, and the third
    // finds no key and gives the row's own chest, 7001.
    chest.SpecialBuy = {{1, 7002}, {2, 7101}};
    // Without a limit, a price or vouchers, all three purchases go through the same diamond button
    // and none is stopped by money or uses.
    chest.LimitType = ShopLimitType::NoLimit;
    chest.CurrencyNum = 0;
    chest.ExchangeItem = 0;
    Rows({chest});
    // The first run made the special record of every commodity with special chests.
    ASSERT_TRUE(std::any_of(vo().shopSpecialLimitData.begin(), vo().shopSpecialLimitData.end(),
                            [](const ShopSpecialLimitData& d) { return d.commodityId == 10101; }));
    OpenShop();
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(Press(CellPath("TreasureChest", 10101))) << i;
        FramesUntil([this] { return IsOpen("ShopPackageItem"); });
        ASSERT_TRUE(Press(std::string(ChestBuy) + "DiamondBuyBtn")) << i;
        Frames(2);
    }
    EXPECT_EQ(OpenedChests(), (std::vector<int>{7002, 7101, 7001}));
}

TEST_F(ShopCellsTest, AChestIsListedOnlyInsideItsChapterAndStageWindow) {
    ShopConfigDataVO chest = Row(10101);
    // The window runs from chapter 1, position 3 to chapter 2, position 4, both ends included.
    // Stage 9 is position 4 of chapter 2 and still inside; stage 10 is position 5 and outside.
    chest.ChpaterId = 1;
    chest.StageIndex = 3;
    chest.ChapterLimit = 2;
    chest.StageLimit = 4;
    Rows({chest});
    struct Case {
        int chapter, stage;
        bool shown;
    };
    // Stage ids 1-5 are chapter 1, 6-10 chapter 2.
    const Case cases[] = {{1, 1, false}, {1, 2, false}, {1, 3, true},  {1, 5, true},
                          {2, 6, true},  {2, 9, true},  {2, 10, false}};
    OpenShop();
    ShopTreasureChestItem* cell = Chest(10101);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stage);
        vo().chapter = c.chapter;
        vo().stage = c.stage;
        // The notification makes the existing cells check their window again, so one cell pointer
        // serves all cases without reopening the shop.
        engine::Facade::Instance().SendNotification("REFRESHTREASURECHEST");
        EXPECT_EQ(cell->sceneObject()->activeSelf(), c.shown);
    }
}

TEST_F(ShopCellsTest, AFirstPurchaseGiftLeavesTheListOnceBought) {
    OpenShop();
    auto* gift = Cell(10201, Shop()->shopSpecialPackageItemList);
    ASSERT_NE(gift, nullptr);
    EXPECT_TRUE(gift->sceneObject()->activeSelf());
    EXPECT_EQ(gift->specialTimesText->text, "1/1 left");
    // The profile flag alone changes nothing on screen; the cell reads it when the notification
    // arrives and then hides itself.
    vo().isReceivedFirstPay = true;
    engine::Facade::Instance().SendNotification("REFRESHSPECIALPACKAGE");
    EXPECT_FALSE(gift->sceneObject()->activeSelf());
}

TEST_F(ShopCellsTest, AVipCellShowsItsTermPictureAndTheTimeLeftWithDays) {
    const int64_t expiry = engine::Clock::LocalTicks() + 4 * kDay;
    // The expiry must be in the profile before the shop opens; the clock is moved afterwards to
    // leave 3 days and 5 hours of the original 4 days.
    vo().vipExpiredTimestamp = expiry;
    OpenShop();
    SetLeft(expiry, 3 * kDay + 5 * kHour);
    auto* vip = Cell(10002, Shop()->shopVipItemList);
    ASSERT_NE(vip, nullptr);
    EXPECT_EQ(vip->daysImg->spriteName(), "img_30_shop");
    // The picture follows each cell's own term, 30 or 7 days, and not the time left, which is the
    // same for both.
    EXPECT_EQ(Cell(10001, Shop()->shopVipItemList)->daysImg->spriteName(), "img_7_shop");
    EXPECT_TRUE(Shown(vip->vipTipsText));
    // Hours, minutes and seconds are not padded when days are shown, as on the video package.
    EXPECT_EQ(vip->vipTipsText->text, "VIP left: 3 days 5:0:0");
}

}  // namespace
