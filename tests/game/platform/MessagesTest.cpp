/*
 * Sends text messages to the listener object as the Java side would and checks what reaches the
 * shop, the log and the save file. A message needs a frame to arrive, so sending is followed by
 * stepping the runtime. The listener's isEnterPurchaseBtn is the guard shared by both halves:
 * GooglePlay sets it, and a result, an error or a timeout clears it. Most tests register a
 * FakeShop first, because results are handed to whichever shop the facade holds.
 */
#include "PlatformFixture.h"

#include "engine/android/AndroidMessages.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/mvc/Facade.h"
#include "game/data/profile/CharacterProxy.h"
#include "game/data/save/PersistentDataProxy.h"
#include "game/platform/AndroidSDKListener.h"

#include <unistd.h>
#include <filesystem>

using namespace game;
using namespace platform_test;
using engine::Log;
using engine::LogLevel;

namespace {

// The facade takes ownership, so the plain pointer is fetched before the move. It stays valid only
// while the shop remains registered.
FakeShop* RegisterShop() {
    auto shop = std::make_unique<FakeShop>();
    FakeShop* view = shop.get();
    engine::Facade::Instance().RegisterProxy(std::move(shop));
    return view;
}

// The wait after sending lets the message be delivered, so callers can check its effects at once.
void SendToListener(const std::string& method, const std::string& text) {
    engine::AndroidMessages::Get().Send("AndroidSDKListener", method, text);
    Wait(0.05f);
}

// The listener comes into being with the manager, so the manager is asked for first.
AndroidSDKListener* Listener() {
    PlatformManager::instance();
    return AndroidSDKListener::Instance();
}

}  // namespace

TEST(PurchaseMessages, ErrorCodesShowTheirTexts) {
    RegisterTexts();
    FakeShop* shop = RegisterShop();
    AndroidSDKListener* listener = Listener();
    struct Case {
        const char* code;
        const char* text;  // none: nothing shown
    };
    // Codes -3 to -1 map to texts 49901 to 49903 and 1 to 8 map to 49904 to 49911, so code 5 gives
    // 49903 + 5 = 49908. Numbers without a text, such as 0, 9 and -4, are shown as they came;
    // input that is not a number shows nothing.
    const Case cases[] = {
        {"-3", "text 49901"}, {"-2", "text 49902"}, {"-1", "text 49903"}, {"0", "0"},
        {"1", "text 49904"},  {"2", "text 49905"},  {"3", "text 49906"},  {"4", "text 49907"},
        {"5", "text 49908"},  {"6", "text 49909"},  {"7", "text 49910"},  {"8", "text 49911"},
        {"9", "9"},           {"-4", "-4"},         {"x", nullptr},       {"", nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        shop->failures.clear();
        // Set again for each case, since the previous message cleared it. The guard must open even
        // for a code that cannot be read.
        listener->isEnterPurchaseBtn = true;
        SendToListener("GooglePlayError", c.code);
        EXPECT_FALSE(listener->isEnterPurchaseBtn);
        if (c.text) {
            EXPECT_EQ(shop->failures, std::vector<std::string>{c.text});
        } else
            EXPECT_TRUE(shop->failures.empty());
    }
    // The unreadable code is not lost: it is appended to a warning in the log.
    EXPECT_TRUE(Log::Contains(LogLevel::Warning, "支付错误x"));
}

TEST(PurchaseMessages, WellFormedResultsGoToTheShopAndMalformedOnesGrantNothing) {
    FakeShop* shop = RegisterShop();
    AndroidSDKListener* listener = Listener();
    struct Case {
        const char* json;
        bool granted;
    };
    // A grant needs all three fields, with isNormalPurchase being the string 0 or 1. The number 1,
    // the string 2, a missing sku or orderId and JSON that is not an object are all refused.
    const Case cases[] = {
        {R"({"isNormalPurchase":"1","sku":"gem","orderId":"o1"})", true},
        {R"({"isNormalPurchase":"0","sku":"gem","orderId":"o2"})", true},
        {R"({"isNormalPurchase":"2","sku":"gem","orderId":"o3"})", false},
        {R"({"isNormalPurchase":1,"sku":"gem","orderId":"o4"})", false},
        {R"({"isNormalPurchase":"1","orderId":"o5"})", false},
        {R"({"isNormalPurchase":"1","sku":"gem"})", false},
        {"not json", false},
        {R"(["isNormalPurchase"])", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        shop->purchases.clear();
        // Without this, the error logged for an earlier case would still be in the captured log.
        Log::ClearCaptured();
        listener->isEnterPurchaseBtn = true;
        SendToListener("GooglePlayInfoReturn", c.json);
        EXPECT_FALSE(listener->isEnterPurchaseBtn);
        EXPECT_EQ(shop->purchases.size(), c.granted ? 1u : 0u);
        // The error must appear exactly when nothing is granted, and it carries the received text
        // unchanged.
        EXPECT_EQ(Log::Contains(LogLevel::Error, std::string("内购数据错误 json = ") + c.json),
                  !c.granted);
    }
}

TEST(PurchaseMessages, APriceMessageReplacesTheWholeMap) {
    FakeShop* shop = RegisterShop();
    Listener();
    // A leftover entry that must vanish, which tells replacing the map from merging into it.
    shop->priceDetails["old"] = "$1";
    SendToListener("GoogleCommodityPriceInQuire",
                   R"({"gem.small":"US$ 0.99","gem.big":"US$ 9.99","PriceCurrencyCode":"USD"})");
    EXPECT_EQ(
        shop->priceDetails,
        (std::map<std::string, std::string>{
            {"gem.small", "US$ 0.99"}, {"gem.big", "US$ 9.99"}, {"PriceCurrencyCode", "USD"}}));
    // An array is valid JSON but has no keys, so the map ends up empty rather than keeping the
    // earlier prices.
    SendToListener("GoogleCommodityPriceInQuire", "[1,2]");
    EXPECT_TRUE(shop->priceDetails.empty());
}

TEST(PurchaseMessages, WithoutAShopOnlyTheFlagChanges) {
    AndroidSDKListener* listener = Listener();
    listener->isEnterPurchaseBtn = true;
    SendToListener("GooglePlayInfoReturn",
                   R"({"isNormalPurchase":"1","sku":"gem","orderId":"o1"})");
    EXPECT_FALSE(listener->isEnterPurchaseBtn);
    listener->isEnterPurchaseBtn = true;
    SendToListener("GooglePlayError", "1");
    EXPECT_FALSE(listener->isEnterPurchaseBtn);
    // There is no shop to inspect here; getting through the message without a crash is the check.
    SendToListener("GoogleCommodityPriceInQuire", "{}");
}

TEST(PurchaseMessages, OtherMessagesAreLoggedAsThePublisherSends) {
    Listener();
    SendToListener("LoginCallback", "success");
    SendToListener("DownloadGameCallback", "done");
    SendToListener("DownloadGameProgressValueChangeCallback", "50");
    SendToListener("SDKLog", "hello");
    SendToListener("GoogleLoginInfoReturn", R"({"id":"1","name":"n","photo":"","token":"t"})");
    // Text that does not parse must still be taken by its handler, so it may not lead to the
    // warning checked at the end.
    SendToListener("FacebookLoginInfoReturn", "garbage");
    SendToListener("LogoutCallback", "");
    EXPECT_TRUE(Log::Contains(LogLevel::Info, "Login with msg : success"));
    EXPECT_TRUE(Log::Contains(LogLevel::Info, "Download game with msg: done"));
    EXPECT_TRUE(Log::Contains(LogLevel::Info, "Download game progress : 50"));
    EXPECT_TRUE(Log::Contains(LogLevel::Info, "SDK return:hello"));
    EXPECT_FALSE(Log::Contains(LogLevel::Warning, "has no handler"));
}

TEST(StorePurchase, ASecondClickIsRefusedWithATipAndFreesTheGuardAfterFiveSeconds) {
    engine::AndroidSimConfig config;
    // With no answer from the store, nothing but the timeout can clear the guard.
    config.defaultPurchase.kind = engine::PurchaseOutcome::Kind::NoAnswer;
    engine::AndroidSide::Get().Configure(config);
    RegisterTexts();
    // Created before the clicks, because it records only what is sent during its lifetime.
    Notifications seen;
    PlatformManager* pm = PlatformManager::instance();
    pm->GooglePlay("gem.small");
    pm->GooglePlay("gem.big");
    // The second product never reaches the SDK; the click ends in the tip.
    EXPECT_EQ(engine::PublisherSdk::Get().CallCount("googleplay"), 1);
    EXPECT_EQ(seen.tips, std::vector<std::string>{"text 49913"});
    // The two waits lie either side of the limit: 4.9 seconds is still guarded, 4.9 + 0.2 = 5.1 is
    // not. The refused click must not restart the timer.
    Wait(4.9f);
    EXPECT_TRUE(AndroidSDKListener::Instance()->isEnterPurchaseBtn);
    Wait(0.2f);
    EXPECT_FALSE(AndroidSDKListener::Instance()->isEnterPurchaseBtn);
    pm->GooglePlay("gem.big");
    EXPECT_EQ(engine::PublisherSdk::Get().CallCount("googleplay"), 2);
}

TEST(StorePurchase, AResultFreesTheGuard) {
    FakeShop* shop = RegisterShop();
    PlatformManager* pm = PlatformManager::instance();
    pm->GooglePlay("gem.small");
    EXPECT_TRUE(AndroidSDKListener::Instance()->isEnterPurchaseBtn);
    Wait(0.05f);
    EXPECT_FALSE(AndroidSDKListener::Instance()->isEnterPurchaseBtn);
    ASSERT_EQ(shop->purchases.size(), 1u);
    // Searching backwards from position 0 can match only at the start, so this compares the prefix
    // and leaves the rest of the order id open.
    EXPECT_EQ(shop->purchases[0].rfind("gem.small GPA.", 0), 0u);
}

TEST(PurchaseMessages, GrantedResultsOfAFrameAreSavedInOneWriteAndRefusedOnesWriteNothing) {
    namespace fs = std::filesystem;
    // The process id keeps test processes running side by side out of each other's folder.
    const fs::path folder =
        fs::temp_directory_path() / ("platform_save_" + std::to_string(::getpid()));
    fs::create_directories(folder);
    // The path is set before the save proxy is created, so the store works in the temporary
    // folder.
    PersistentDataProxy::SetPersistentDataPath(folder.string());
    auto& facade = engine::Facade::Instance();
    facade.RegisterProxy(std::make_unique<PersistentDataProxy>("0123456789abcdef", true));
    facade.RegisterProxy(std::make_unique<CharacterProxy>());
    FakeShop* shop = RegisterShop();
    Listener();
    auto* store = facade.RetrieveProxy<PersistentDataProxy>(PersistentDataProxy::NAME);
    // Lets a write still due from the set-up finish first, so that the baseline does not miss it.
    engine::Runtime::Get().StepFrames(1);
    const int before = store->writesDone();
    SendToListener("GooglePlayInfoReturn", "not json");
    engine::Runtime::Get().StepFrames(1);
    EXPECT_EQ(store->writesDone(), before) << "a malformed result writes nothing";
    // A store's pending orders, delivered together.
    for (int i = 0; i < 50; ++i)
        engine::AndroidMessages::Get().Send(
            "AndroidSDKListener", "GooglePlayInfoReturn",
            R"({"isNormalPurchase":"0","sku":"gem","orderId":"o)" + std::to_string(i) + R"("})");
    // A single frame delivers all 50 results, and the save must be put off until they are handled:
    // one write, not 50.
    engine::Runtime::Get().StepFrames(1);
    EXPECT_EQ(shop->purchases.size(), 50u);
    EXPECT_EQ(store->writesDone(), before + 1);
    // The proxies are destroyed before their folder is deleted; shop and store must not be used
    // after this.
    facade.Reset();
    fs::remove_all(folder);
}
