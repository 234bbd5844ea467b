/*
 * Checks how a paid store order becomes goods: the amounts granted, the limit records, the tips,
 * the revenue report and the list of granted order ids. The fixture starts a profile over two
 * small in-memory tables and registers the shop proxy, which the tests then reach through the
 * global facade. Deliver grants an order in memory and then saves the profile, so a restart after
 * it keeps the grant, while a restart without that save drops it. The last test takes the longer
 * path, where the simulated store answers through the platform listener some frames after the
 * purchase.
 */
#include "../data/ProfileFixture.h"

#include "engine/android/AndroidSide.h"
#include "engine/android/PublisherSdk.h"
#include "engine/core/Log.h"
#include "game/data/ui/OpenTipsParam.h"
#include "game/platform/PlatformManager.h"
#include "game/shop/ShopProxy.h"

#include <gtest/gtest.h>

#include <algorithm>

using engine::Log;
using engine::LogLevel;
using game::ShopLimitType;
using game::ShopProxy;

namespace {

// Product ids are the store's; commodity 6 repeats 5's product, 7 sells a product the shop has
// no grant for, 8 and 9 are bought with diamonds.
const char* kShop = R"({
  "1": {"ID": 1, "Type": 1, "ItemID": {"1": 20, "2": 6001}, "Num": {"1": 500, "2": 2}, "Term": 7,
        "CurrencyType": 2, "CurrencyMoneyId": "com.brushfalcon.zorpsupply7"},
  "2": {"ID": 2, "Type": 4, "ItemID": {"1": 21, "2": 6002}, "Num": {"1": 100, "2": 1},
        "CurrencyType": 2, "CurrencyMoneyId": "com.brushfalcon.pack1", "LimitType": 1, "LimitNum": 1},
  "3": {"ID": 3, "Type": 4, "ItemID": {"1": 21}, "Num": {"1": 40},
        "CurrencyType": 2, "CurrencyMoneyId": "com.brushfalcon.pack2", "LimitType": 3, "LimitNum": 1},
  "4": {"ID": 4, "Type": 4, "ItemID": {"1": 20}, "Num": {"1": 70},
        "CurrencyType": 2, "CurrencyMoneyId": "com.brushfalcon.pack3", "LimitType": 2, "LimitNum": 2},
  "5": {"ID": 5, "Type": 5, "ItemID": {"1": 21}, "NumType": 1, "Num": {"1": 80},
        "CurrencyType": 2, "CurrencyMoneyId": "com.brushfalcon.80d", "CurrencyMoneyNum": 0.99},
  "6": {"ID": 6, "Type": 5, "ItemID": {"1": 21}, "Num": {"1": 999},
        "CurrencyType": 2, "CurrencyMoneyId": "com.brushfalcon.80d"},
  "7": {"ID": 7, "Type": 5, "ItemID": {"1": 21}, "Num": {"1": 5},
        "CurrencyType": 2, "CurrencyMoneyId": "com.brushfalcon.mystery"},
  "8": {"ID": 8, "Type": 7, "RewardType": 6, "ItemID": {"1": 20}, "NumType": 2, "NumRate": 0.7,
        "Num": {"1": 1}, "CurrencyType": 3, "CurrencyMoneyId": "''", "CurrencyNum": 10},
  "9": {"ID": 9, "Type": 2, "ItemID": {"1": 5002}, "SpecialBuy": {"1": 5001}, "NumType": 1,
        "Num": {"1": 1, "2": 3}, "CurrencyType": 3, "CurrencyMoneyId": "''"}
})";

// Each text reads the same in CN and EN, so the tip checks hold under either language.
const char* kTexts = R"({
  "49204": {"CN": "delivered", "EN": "delivered"},
  "49904": {"CN": "cancelled", "EN": "cancelled"},
  "49912": {"CN": "bought", "EN": "bought"}
})";

class ShopProxyTest : public profiletest::ProfileFixture {
protected:
    // Both tables go into tableTexts before StartShop, since the proxy made there is tested
    // against their rows. AndroidSide is a singleton that outlives a test, so it is reset here to
    // keep one test's store setup out of the next.
    void SetUp() override {
        ProfileFixture::SetUp();
        tableTexts.push_back({"Shop_C", kShop});
        tableTexts.push_back({"Language_C", kTexts});
        engine::AndroidSide::Get().Reset();
        StartShop();
    }
    // Start comes first, then the proxy is registered, and only then can shop() find it to fill in
    // the prices. One product has a price text; the others have none, which the revenue and label
    // tests rely on.
    void StartShop() {
        Start();
        auto proxy = std::make_unique<ShopProxy>();
        engine::Facade::Instance().RegisterProxy(std::move(proxy));
        shop().priceDetails = {{"com.brushfalcon.80d", "US$0.99"}, {"PriceCurrencyCode", "USD"}};
    }
    // A new process over the same folder; what was not saved is gone.
    void RestartShop() {
        Kill();
        StartShop();
    }
    // Dereferences the lookup unchecked, so it may be called only after StartShop has registered
    // the proxy. A restart registers a new one, so don't keep the reference across RestartShop.
    ShopProxy& shop() const {
        return *engine::Facade::Instance().RetrieveProxy<ShopProxy>(ShopProxy::NAME);
    }
    // What the platform listener does with a well-formed result.
    void Deliver(const std::string& sku, const std::string& orderId, const char* flag = "1") {
        // The grant changes the profile in memory and the next line writes it out. The result of
        // OnPurchaseHandle is dropped here; tests that need it, or need the state between grant
        // and save, call the proxy directly.
        shop().OnPurchaseHandle(sku, orderId, flag);
        character().SavePlayerData(true);
    }
    // Collects the tip texts in the order they were sent. The pointer form of any_cast gives null
    // for a body of another type, so such a body is skipped instead of throwing.
    std::vector<std::string> Tips() {
        std::vector<std::string> tips;
        for (const std::any& body : Bodies("OpenTipsCommand"))
            if (const auto* p = std::any_cast<game::OpenTipsParam>(&body))
                tips.push_back(p->content);
        return tips;
    }
    // Returns copies of the recorded SDK calls with this method name. Calls add up during a test,
    // so a second purchase's income report is found at index 1, not 0.
    std::vector<engine::SdkCall> Sdk(const std::string& method) const {
        std::vector<engine::SdkCall> out;
        for (const auto& c : engine::PublisherSdk::Get().Calls())
            if (c.method == method) out.push_back(c);
        return out;
    }
    // Points into the profile's own vector, so the pointer is good only until that vector changes
    // or the profile is loaded again. Null means the commodity has no record; the tests that
    // dereference it unchecked ask for 2, 3 and 4, the rows with a LimitType.
    game::ShopLimitData* Limit(int commodityId) {
        for (auto& d : vo().shopLimitData)
            if (d.commodityId == commodityId) return &d;
        return nullptr;
    }
    static constexpr int64_t kHour = engine::DateTime::TicksPerSecond * 3600;
};

TEST_F(ShopProxyTest, MapsKeepTableOrderAndTheFirstRowOfAProductWins) {
    // Commodities 5 and 6 share this product. The first row in table order keeps the entry, so a
    // purchase grants 80 diamonds and not the 999 of commodity 6.
    EXPECT_EQ(shop().buyShopIdDic.at("com.brushfalcon.80d"), 5);
    EXPECT_EQ(shop().buyShopIdDic.count(""), 0u);
    // The joined list is not reduced to unique products: 80d stands twice, once each for
    // commodities 5 and 6. The diamond-priced commodities 8 and 9 add nothing to it.
    EXPECT_EQ(shop().GetAllPurchaseId(),
              "com.brushfalcon.zorpsupply7|com.brushfalcon.pack1|com.brushfalcon.pack2|"
              "com.brushfalcon.pack3|com.brushfalcon.80d|com.brushfalcon.80d|"
              "com.brushfalcon.mystery");
    EXPECT_EQ(shop().GetCommodityId(game::ShopType::SpecialPackage), (std::vector<int>{2, 3, 4}));
    EXPECT_TRUE(shop().HasCommodityId(game::ShopType::Gold));
    EXPECT_FALSE(shop().HasCommodityId(game::ShopType::Stamina));
    const game::ShopConfigDataVO* row = shop().GetProperty(6);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(shop().GetShopIdFromInfo(*row), 6);
    // A copy with equal contents yields 0, because a row is recognised by being the table's own
    // object and not by its values. Callers must pass on the reference or pointer they got from
    // the proxy.
    game::ShopConfigDataVO stranger = *row;
    EXPECT_EQ(shop().GetShopIdFromInfo(stranger), 0);
    EXPECT_EQ(shop().GetProperty(99), nullptr);
}

TEST_F(ShopProxyTest, AFirstRunMakesLimitAndSpecialRecordsOnce) {
    // Read after the start that stamped the records, yet compared for equality, so this depends on
    // the test clock standing still between the two.
    const int64_t now = engine::Clock::LocalTicks();
    // Both middle values follow LimitNum, not LimitType: commodity 3 has LimitType 3 and LimitNum
    // 1 and gets 1 and 1, while commodity 4 has LimitNum 2 and gets 2 and 2.
    std::vector<game::ShopLimitData> expected = {{2, 1, 1, now}, {3, 1, 1, now}, {4, 2, 2, now}};
    EXPECT_EQ(vo().shopLimitData, expected);
    // Only commodity 9 has a SpecialBuy entry, so it alone gets a special record, starting at
    // index 0.
    ASSERT_EQ(vo().shopSpecialLimitData.size(), 1u);
    EXPECT_EQ(vo().shopSpecialLimitData[0].commodityId, 9);
    EXPECT_EQ(vo().shopSpecialLimitData[0].specialIndex, 0);

    // A profile that holds records gets none, even for a commodity it has none of.
    vo().shopLimitData.erase(vo().shopLimitData.begin());
    // Without this save the restart would bring back the record just erased, and the check below
    // would prove nothing.
    character().SavePlayerData(true);
    RestartShop();
    EXPECT_EQ(vo().shopLimitData.size(), 2u);
    EXPECT_EQ(vo().shopSpecialLimitData.size(), 1u);
}

TEST_F(ShopProxyTest, ADiamondPackGrantsItsFirstAmountAndTipsByFlag) {
    const int64_t before = character().Diamond();
    // Two different order ids, so both deliveries grant: 2 x 80 = 160. The flag changes only which
    // tip is shown, "bought" for 1 and "delivered" for 0.
    Deliver("com.brushfalcon.80d", "GPA.1", "1");
    Deliver("com.brushfalcon.80d", "GPA.2", "0");
    EXPECT_EQ(character().Diamond(), before + 160);
    EXPECT_EQ(Tips(), (std::vector<std::string>{"bought", "delivered"}));
    EXPECT_TRUE(character().IsPurchaseUser());
    // With the shop closed the banner counts the diamonds up itself.
    EXPECT_EQ(Sent("UPDATE_DIAMOND"), 2);
    EXPECT_EQ(Sent(ShopProxy::SHOP_BUY_DIAMOND), 0);
}

TEST_F(ShopProxyTest, AVipSupplyGrantsOnlyItsKeysAndExtendsTheTerm) {
    const int64_t gold = character().Gold();
    const int64_t now = engine::Clock::LocalTicks();
    Deliver("com.brushfalcon.zorpsupply7", "GPA.7");
    // The row also lists 500 of item 20, but a supply hands out just its keys at purchase, so gold
    // must stay as it was.
    EXPECT_EQ(character().Gold(), gold);
    EXPECT_EQ(character().GetItemCount(6001), 2);
    // Term is 7, counted from now because this player has no VIP time running.
    EXPECT_EQ(vo().vipExpiredTimestamp, now + 7 * engine::DateTime::TicksPerDay);
    EXPECT_EQ(Sent("REFRESHVIPPACKAGE"), 1);
    EXPECT_EQ(Sent("REFRESHTREASURECHEST"), 1);
    EXPECT_EQ(Sent(ShopProxy::SHOP_BUY_VIP), 0);  // the VIP window is not open
}

TEST_F(ShopProxyTest, GiftsCountTheirLimitAndAreGrantedInFullWithNoUseLeft) {
    const int64_t now = engine::Clock::LocalTicks();
    const int64_t diamonds = character().Diamond();
    Deliver("com.brushfalcon.pack1", "GPA.a");
    // Commodity 2 allows one use. Taking it brings the count to 0 and moves the timestamp 24 hours
    // ahead.
    EXPECT_EQ(Limit(2)->limitTimes, 0);
    EXPECT_EQ(Limit(2)->timestamp, now + 24 * kHour);
    Deliver("com.brushfalcon.pack1", "GPA.b");
    // The second order finds no use left. The count stays at 0 instead of going negative, and the
    // paid goods are still granted, so the diamonds come to 2 x 100 and the keys to 2 x 1.
    EXPECT_EQ(Limit(2)->limitTimes, 0);
    EXPECT_EQ(character().Diamond(), diamonds + 200);
    EXPECT_EQ(character().GetItemCount(6002), 2);
    EXPECT_EQ(Sent("REFRESHSPECIALPACKAGE"), 2);
    EXPECT_EQ(Sent("REFRESH_GIFTUI"), 2);
    EXPECT_EQ(Sent("UPDATE_DIAMOND"), 2);

    // Our choice for three-day gifts: a use each, and the last locks for 72 h.
    Deliver("com.brushfalcon.pack3", "GPA.c");
    EXPECT_EQ(Limit(4)->limitTimes, 1);
    // With one of two uses left the lock has not started, so the timestamp is still the one set
    // when the record was made.
    EXPECT_EQ(Limit(4)->timestamp, now);
    Deliver("com.brushfalcon.pack3", "GPA.d");
    EXPECT_EQ(Limit(4)->limitTimes, 0);
    EXPECT_EQ(Limit(4)->timestamp, now + 72 * kHour);

    // Four paid gifts have been delivered by now, and none of them sets the flag; the LimitType 3
    // gift below does.
    EXPECT_FALSE(character().IsReceivedFirstPay());
    Deliver("com.brushfalcon.pack2", "GPA.e");
    EXPECT_TRUE(character().IsReceivedFirstPay());
    EXPECT_EQ(Limit(3)->limitTimes, 1);  // first-pay gifts count by the flag, not the record
}

TEST_F(ShopProxyTest, RevenueAndAnalyticsFollowEveryGrant) {
    Deliver("com.brushfalcon.80d", "GPA.r");
    std::vector<engine::SdkCall> income = Sdk("SetIncome");
    ASSERT_EQ(income.size(), 1u);
    // The first argument is what CutPrice leaves of "US$0.99", and the currency comes from the
    // PriceCurrencyCode entry.
    EXPECT_EQ(income[0].args, (std::vector<std::string>{"0.99", "", "com.brushfalcon.80d", "USD",
                                                        "GPA.r", "", "1"}));
    std::vector<engine::SdkCall> events = Sdk("reportEvent");
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.back().args[0], "af_shop");
    // rfind with position 0 tests for a prefix, so only the start of the event text is fixed and
    // whatever follows it may vary.
    EXPECT_EQ(events.back().args[1].rfind("af_shop_id:5|af_shop_stageid:101|af_purchase:True|", 0),
              0u)
        << events.back().args[1];

    // No price known: both errors logged, the report still goes out with empty texts.
    shop().priceDetails.clear();
    Deliver("com.brushfalcon.pack1", "GPA.s");
    EXPECT_TRUE(Log::Contains(LogLevel::Error, "com.brushfalcon.pack1 对应的支付id数据不存在"));
    EXPECT_TRUE(Log::Contains(LogLevel::Error, "PriceCurrencyCode 对应的货币类型数据不存在"));
    income = Sdk("SetIncome");
    ASSERT_EQ(income.size(), 2u);
    EXPECT_EQ(income[1].args[0], "");
    EXPECT_EQ(income[1].args[3], "");
}

// CutPrice is static, so this test needs no profile or proxy. It drops what stands before the
// first numeral and keeps the rest, a trailing currency sign included. Full-width digits,
// Arabic-Indic digits and fractions count as numerals, a stray byte that is not valid UTF-8 is
// passed over, and a text without a numeral comes back whole.
TEST(ShopPrice, TheReportedPriceStartsAtItsFirstNumeral) {
    struct Case {
        const char* text;
        const char* reported;
    } cases[] = {
        {"US$4.99", "4.99"}, {"4,99 €", "4,99 €"}, {"¥30", "30"},  {"Free", "Free"}, {"", ""},
        {"￥３０", "３０"},  {"R$ ٤٫٩٩", "٤٫٩٩"},  {"CHF ½", "½"}, {"\xff$1", "1"},
    };
    for (const Case& c : cases) EXPECT_EQ(ShopProxy::CutPrice(c.text), c.reported) << c.text;
}

TEST_F(ShopProxyTest, AnOrderIsGrantedOnceWhateverTheStoreRepeats) {
    const int64_t diamonds = character().Diamond();
    // The same id twice in one delivery.
    Deliver("com.brushfalcon.80d", "GPA.once");
    // The flag differs but the order id is the same, and the id alone decides: no diamonds, no tip
    // and no second income report.
    Deliver("com.brushfalcon.80d", "GPA.once", "0");
    EXPECT_EQ(character().Diamond(), diamonds + 80);
    EXPECT_EQ(Tips().size(), 1u);
    EXPECT_EQ(Sdk("SetIncome").size(), 1u);
    EXPECT_TRUE(Log::Contains(LogLevel::Warning,
                              "order GPA.once of com.brushfalcon.80d was granted before"));

    // Again at the next start's delivery.
    RestartShop();
    // The id was saved along with the diamonds, which is how a new process can still tell the
    // order apart from a new one.
    EXPECT_EQ(vo().grantedOrderIds, std::vector<std::string>{"GPA.once"});
    Deliver("com.brushfalcon.80d", "GPA.once", "0");
    EXPECT_EQ(character().Diamond(), diamonds + 80);
    EXPECT_TRUE(Tips().empty());
}

TEST_F(ShopProxyTest, ARunStoppedBeforeTheSaveLosesTheGrantAndItsIdTogether) {
    const int64_t diamonds = character().Diamond();
    // Calls the proxy directly, without the save that Deliver adds, to stop between grant and
    // save.
    shop().OnPurchaseHandle("com.brushfalcon.80d", "GPA.lost", "1");
    EXPECT_EQ(character().Diamond(), diamonds + 80);
    RestartShop();  // killed before the listener's save
    EXPECT_EQ(character().Diamond(), diamonds);
    EXPECT_TRUE(vo().grantedOrderIds.empty());
    // Since the id was lost with the diamonds, the store's repeat is granted as new. The next one
    // is refused, which leaves exactly one pack of 80. Saving either half alone would lose the
    // purchase or pay it out twice.
    Deliver("com.brushfalcon.80d", "GPA.lost", "0");
    Deliver("com.brushfalcon.80d", "GPA.lost", "0");
    EXPECT_EQ(character().Diamond(), diamonds + 80);
}

TEST_F(ShopProxyTest, AnOrderWithoutAnIdIsNeitherGrantedNorRecorded) {
    const int64_t diamonds = character().Diamond();
    // Without an id a repeat could not be recognised, so the order is refused under either flag,
    // with one warning per call.
    EXPECT_FALSE(shop().OnPurchaseHandle("com.brushfalcon.80d", "", "1"));
    EXPECT_FALSE(shop().OnPurchaseHandle("com.brushfalcon.80d", "", "0"));
    EXPECT_EQ(character().Diamond(), diamonds);
    EXPECT_TRUE(vo().grantedOrderIds.empty());
    EXPECT_TRUE(Tips().empty());
    EXPECT_TRUE(Sdk("SetIncome").empty());
    EXPECT_EQ(
        Log::Count(LogLevel::Warning, "com.brushfalcon.80d came without an order id; not granted"),
        2);
}

TEST_F(ShopProxyTest, GrantedOrderIdsKeepTheLastThousand) {
    vo().grantedOrderIds.clear();
    // Fills the list to its limit with old-0 to old-999. The grant below would make 1001 entries,
    // so old-0 is dropped from the front and old-1 becomes the first.
    for (int i = 0; i < 1000; ++i) vo().grantedOrderIds.push_back("GPA.old-" + std::to_string(i));
    EXPECT_TRUE(shop().OnPurchaseHandle("com.brushfalcon.80d", "GPA.new", "1"));
    ASSERT_EQ(vo().grantedOrderIds.size(), 1000u);
    EXPECT_EQ(vo().grantedOrderIds.front(), "GPA.old-1") << "the oldest goes first";
    EXPECT_EQ(vo().grantedOrderIds.back(), "GPA.new");
    const int64_t diamonds = character().Diamond();
    // An id that is still in the full list goes on blocking its order.
    EXPECT_FALSE(shop().OnPurchaseHandle("com.brushfalcon.80d", "GPA.old-999", "0"));
    EXPECT_EQ(character().Diamond(), diamonds);
}

TEST_F(ShopProxyTest, AnUnknownProductChangesNothingAndTipsNothing) {
    // The clone is taken before the delivery and compared after it, save included, so a stray
    // change to the profile shows up here.
    const game::PlayerDataVO before = vo().Clone();
    Deliver("com.other.gems", "GPA.x");
    EXPECT_TRUE(
        Log::Contains(LogLevel::Error, "OnPurchaseHandle Error purchaseId = com.other.gems"));
    EXPECT_EQ(vo(), before);
    EXPECT_TRUE(Tips().empty());
    EXPECT_TRUE(Sdk("SetIncome").empty());
    EXPECT_EQ(Sent("UPDATE_DIAMOND"), 0);
}

TEST_F(ShopProxyTest, AProductWithoutAGrantStillReportsItsRevenue) {
    const int64_t diamonds = character().Diamond();
    Deliver("com.brushfalcon.mystery", "GPA.m");
    // The product is in the table, so the error can name commodity 7, unlike the error for an
    // unknown product. The income is reported all the same, because the store did take the
    // payment.
    EXPECT_TRUE(Log::Contains(
        LogLevel::Error,
        "OnPurchaseHandle Error purchaseId = com.brushfalcon.mystery , commodityId = 7"));
    EXPECT_EQ(character().Diamond(), diamonds);
    EXPECT_EQ(Sdk("SetIncome").size(), 1u);
}

TEST_F(ShopProxyTest, AFailedPurchaseShowsItsText) {
    shop().OnPurchaseFailedHandle("The payment was cancelled");
    EXPECT_EQ(Tips(), std::vector<std::string>{"The payment was cancelled"});
}

TEST_F(ShopProxyTest, AmountsAndPriceLabels) {
    // 0.7 x 1500 in single precision is 1050; in double it would truncate to 1049.
    EXPECT_EQ(shop().CommodityAmount(*shop().GetProperty(8), false), 1050);
    EXPECT_EQ(shop().CommodityAmount(*shop().GetProperty(5), false), 80);
    // Commodity 9 lists two amounts. The call returns no value and logs a warning with the number
    // 2, instead of picking one of them.
    EXPECT_EQ(shop().CommodityAmount(*shop().GetProperty(9), true), std::nullopt);
    EXPECT_TRUE(Log::Contains(LogLevel::Warning, "数量为 = 2"));
    EXPECT_EQ(shop().PriceLabel(*shop().GetProperty(5)), "US$0.99");
    shop().priceDetails.clear();
    // With no store price the label falls back to a dollar sign and the row's CurrencyMoneyNum.
    EXPECT_EQ(shop().PriceLabel(*shop().GetProperty(5)), "$0.99");
}

TEST_F(ShopProxyTest, TheLimitRuleNeverGoesBelowZero) {
    EXPECT_TRUE(shop().TakeLimitUse(2, ShopLimitType::EveryDayLimit));
    // LimitNum is 1, so the second call finds 0 left, returns false and leaves the count alone. A
    // commodity without a record, such as 99, gives false as well.
    EXPECT_FALSE(shop().TakeLimitUse(2, ShopLimitType::EveryDayLimit));
    EXPECT_EQ(Limit(2)->limitTimes, 0);
    EXPECT_FALSE(shop().TakeLimitUse(99, ShopLimitType::EveryDayLimit));
}

// The whole store loop: the purchase goes to the simulated store, whose answer comes back
// through the platform listener in a later frame, which grants and saves.
TEST_F(ShopProxyTest, StoreAnswersGrantOnceAndFailuresTipTheirText) {
    engine::AndroidSimConfig config;
    engine::PurchaseOutcome fixed;  // the store repeats one order id
    fixed.orderId = "GPA.same";
    config.purchases["com.brushfalcon.80d"] = fixed;
    engine::PurchaseOutcome later;
    later.isNormalPurchase = "0";
    config.purchases["com.brushfalcon.pack2"] = later;
    engine::PurchaseOutcome cancel;
    cancel.kind = engine::PurchaseOutcome::Kind::Error;
    // This error text leads to the "cancelled" tip, language text 49904.
    cancel.errorText = "1";
    config.purchases["com.brushfalcon.pack1"] = cancel;
    engine::PurchaseOutcome broken;
    broken.kind = engine::PurchaseOutcome::Kind::Raw;
    // Holds a product but no order id, so the listener logs a data error and grants nothing.
    broken.rawText = R"({"sku": "com.brushfalcon.pack3"})";
    config.purchases["com.brushfalcon.pack3"] = broken;
    engine::AndroidSide::Get().Configure(config);
    game::PlatformManager* platform = game::PlatformManager::instance();
    const int64_t diamonds = character().Diamond();
    auto buy = [&](const char* product) {
        // The call returns before the store has answered. Running 0.2 s of frames lets the
        // listener receive the answer, so each purchase is settled before the next begins.
        platform->GooglePlay(product);
        Run(0.2f);
    };
    buy("com.brushfalcon.80d");
    buy("com.brushfalcon.80d");
    buy("com.brushfalcon.pack2");
    buy("com.brushfalcon.pack1");
    buy("com.brushfalcon.pack3");
    EXPECT_EQ(character().Diamond(), diamonds + 80 + 40);
    // Five purchases give three tips: the repeated order and the malformed answer show none.
    EXPECT_EQ(Tips(), (std::vector<std::string>{"bought", "delivered", "cancelled"}));
    // One id for the 80d order, which was granted once, and one for pack2.
    EXPECT_EQ(vo().grantedOrderIds.size(), 2u);
    EXPECT_EQ(Limit(4)->limitTimes, 2);  // the malformed answer granted nothing
    EXPECT_TRUE(Log::Contains(LogLevel::Error, "内购数据错误"));
}

}  // namespace
