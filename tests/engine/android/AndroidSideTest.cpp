/*
 * Checks the simulated Java side of Android: static calls by class and method name, the messages
 * it sends back to scene objects, and the configuration that decides its answers. A test typically
 * places an Inbox on the object the publisher SDK addresses, makes a call through JavaClass, then
 * steps the runtime, because answers are delivered in a later frame and not inside the call. The
 * configuration is either filled in by hand or read from JSON, and has to be handed to AndroidSide
 * before the call whose answer it should shape.
 */
#include "engine/android/AndroidMessageReceiver.h"
#include "engine/android/AndroidMessages.h"
#include "engine/android/AndroidPlayer.h"
#include "engine/android/AndroidSide.h"
#include "engine/android/JavaClass.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Trace.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneWorld.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// Stands in for the game's own receiver and keeps each accepted message as a pair of method and
// text, in order of arrival.
struct Inbox : Component, AndroidMessageReceiver {
    std::vector<std::pair<std::string, std::string>> got;
    bool OnAndroidMessage(const std::string& method, const std::string& text) override {
        // False means not handled, which the sender reports as a warning; the delay test below
        // relies on that.
        if (method == "Unknown") return false;
        got.emplace_back(method, text);
        return true;
    }
};

// Messages are addressed by object name, so the object must carry exactly this one. The component
// belongs to the scene object, and callers only borrow the pointer.
Inbox* MakeReceiver() {
    return SceneObject::Create(PublisherSdk::Receiver)->AddComponent<Inbox>();
}

JavaClass Sdk() {
    return JavaClass(PublisherSdk::ClassName);
}

}  // namespace

TEST(JavaBridge, MissingClassMethodOrArgumentsThrowJavaExceptions) {
    EXPECT_THROW(JavaClass("com.nobody.Main").CallStatic("x"), JavaException);
    EXPECT_THROW(Sdk().CallStatic("noSuchMethod"), JavaException);
    EXPECT_THROW(Sdk().CallStatic("googleplay"), JavaException);  // one text expected
    // The number of arguments is not enough: two texts are refused where the activity and its view
    // are expected.
    EXPECT_THROW(Sdk().CallStatic("initContext", {std::string("a"), std::string("b")}),
                 JavaException);
}

TEST(JavaBridge, PlayerClassLeadsToTheActivityAndItsPlayerView) {
    JavaValue activity =
        JavaClass(AndroidPlayer::ClassName).GetStatic(AndroidPlayer::ActivityField);
    // std::get below would throw on another kind of value, so the test stops here if the field
    // holds no object.
    ASSERT_TRUE(std::holds_alternative<JavaObject>(activity));
    JavaValue view =
        JavaClass::GetField(std::get<JavaObject>(activity), AndroidPlayer::PlayerViewField);
    ASSERT_TRUE(std::holds_alternative<JavaObject>(view));
    Sdk().CallStatic("initContext", {activity, view});
    EXPECT_TRUE(PublisherSdk::Get().HasContext());
    // Some methods answer directly: the configured id is the return value and no frame has to
    // pass.
    EXPECT_EQ(Sdk().CallStaticString("getUUID"), AndroidSide::Get().Config().uuid);
}

TEST(JavaBridge, EveryCallIsRecordedAndTraced) {
    std::vector<std::string> lines;
    Trace::Enable("sdk");
    Trace::SetSink(
        [&](const std::string& c, const std::string& d) { lines.push_back(c + " " + d); });
    Sdk().CallStatic("googleplay", {std::string("com.brushfalcon.500d")});
    Sdk().CallStatic("showSDKActivity");
    // Exactly two, so the record must be empty when the test starts.
    ASSERT_EQ(PublisherSdk::Get().Calls().size(), 2u);
    EXPECT_EQ(PublisherSdk::Get().Calls()[0].args,
              std::vector<std::string>{"com.brushfalcon.500d"});
    // At least two, since the sink may take further lines of the category; the first two must be
    // the calls in their order.
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[0], "sdk call googleplay com.brushfalcon.500d");
    EXPECT_EQ(lines[1], "sdk call showSDKActivity");
    // The sink writes to a local vector by reference and must be gone before that vector is.
    Trace::SetSink(nullptr);
}

TEST(AndroidMessages, ArriveInALaterFrameAtTheNamedObject) {
    Inbox* inbox = MakeReceiver();
    Sdk().CallStatic("googleplay", {std::string("gem.small")});
    EXPECT_TRUE(inbox->got.empty());  // never inside the call
    Runtime::Get().Step(1 / 60.0f);
    ASSERT_EQ(inbox->got.size(), 1u);
    EXPECT_EQ(inbox->got[0].first, "GooglePlayInfoReturn");
    auto json = JsonUtil::Parse(inbox->got[0].second);
    ASSERT_TRUE(json);
    EXPECT_EQ((*json)["sku"], "gem.small");
    // The flag travels as the text "1", not as a number or a boolean.
    EXPECT_EQ((*json)["isNormalPurchase"], "1");
    EXPECT_FALSE((*json)["orderId"].get<std::string>().empty());
}

TEST(AndroidMessages, DelayIsRealTimeAndMissingReceiversAreLogged) {
    Inbox* inbox = MakeReceiver();
    // Sent first but due last: after one step of 0.25 s only the two messages without a delay have
    // been tried, and the second step reaches 0.5 s, which is already enough to deliver it.
    AndroidMessages::Get().Send(PublisherSdk::Receiver, "SDKLog", "late", 0.5f);
    AndroidMessages::Get().Send(PublisherSdk::Receiver, "Unknown", "x");
    // A message to a name that no object has is dropped with a warning and does not disturb the
    // others.
    AndroidMessages::Get().Send("Nobody", "SDKLog", "lost");
    Runtime::Get().Step(0.25f);
    EXPECT_TRUE(inbox->got.empty());
    EXPECT_TRUE(Log::Contains(LogLevel::Warning, "has no handler for message Unknown"));
    EXPECT_TRUE(Log::Contains(LogLevel::Warning, "no object Nobody"));
    Runtime::Get().Step(0.25f);
    ASSERT_EQ(inbox->got.size(), 1u);
    EXPECT_EQ(inbox->got[0].second, "late");
}

// Each kind of outcome takes its own way: an error arrives under another method name with its
// text, a raw text is passed on unchanged even though it is no JSON, and no answer means no
// message. Three purchases therefore give two messages.
TEST(PublisherSdk, AnswersPurchasesAsConfiguredPerProduct) {
    AndroidSimConfig config;
    PurchaseOutcome error;
    error.kind = PurchaseOutcome::Kind::Error;
    error.errorText = "1";
    config.purchases["cancelled"] = error;
    PurchaseOutcome raw;
    raw.kind = PurchaseOutcome::Kind::Raw;
    raw.rawText = "not json";
    config.purchases["broken"] = raw;
    PurchaseOutcome none;
    none.kind = PurchaseOutcome::Kind::NoAnswer;
    config.purchases["silent"] = none;
    AndroidSide::Get().Configure(config);
    Inbox* inbox = MakeReceiver();
    for (const char* id : {"cancelled", "broken", "silent"})
        Sdk().CallStatic("googleplay", {std::string(id)});
    Runtime::Get().Step(1 / 60.0f);
    ASSERT_EQ(inbox->got.size(), 2u);
    EXPECT_EQ(inbox->got[0], std::make_pair(std::string("GooglePlayError"), std::string("1")));
    EXPECT_EQ(inbox->got[1],
              std::make_pair(std::string("GooglePlayInfoReturn"), std::string("not json")));
}

TEST(PublisherSdk, PricesForTheAskedIdsAndPendingOrdersOnce) {
    AndroidSimConfig config;
    config.prices["a"] = "$4.99";
    // In order: product, order id and the flag for a normal purchase, as the last expected message
    // shows.
    config.pendingOrders.push_back({"a", "GPA.old-1", "0"});
    AndroidSide::Get().Configure(config);
    Inbox* inbox = MakeReceiver();
    // The ids are separated by a bar. The prices come as a message in the next frame: a has its
    // configured $4.99, b has none and gets $0.99.
    EXPECT_EQ(Sdk().CallStaticString("googleGetPrice", {std::string("a|b")}), "");
    Sdk().CallStatic("googleGetPrice", {std::string("")});
    Sdk().CallStatic("googleplayAddOrder");
    // A pending order is handed out once, so the second call adds no message and the total stays
    // at three.
    Sdk().CallStatic("googleplayAddOrder");
    Runtime::Get().Step(1 / 60.0f);
    ASSERT_EQ(inbox->got.size(), 3u);
    // Compared as text, so the order of the fields counts too.
    EXPECT_EQ(inbox->got[0].second, R"({"a":"$4.99","b":"$0.99","PriceCurrencyCode":"USD"})");
    EXPECT_EQ(inbox->got[1].second, R"({"PriceCurrencyCode":"USD"})");
    EXPECT_EQ(inbox->got[2].second, R"({"isNormalPurchase":"0","sku":"a","orderId":"GPA.old-1"})");
}

// Whatever the JSON leaves out must fall back to a default, so the checks ask for names it lists
// (p, u1) and for names it does not (q, u2).
TEST(AndroidSimConfig, ReadsTheFileFormatAndRefusesWrongKinds) {
    auto json = JsonUtil::Parse(R"({
        "publisher": {"replyDelay": 0.5,
                      "purchase": {"products": {"p": {"result": "error", "code": -3}}},
                      "prices": {"currency": "EUR", "products": {"p": "1,99 €"}},
                      "pendingOrders": [{"sku": "p", "orderId": "o1"}],
                      "login": {"google": false}},
        "ads": {"loadDelay": 2, "fill": true, "units": {"u1": {"fill": false, "loadError": "Error downloading video."}}}
    })");
    ASSERT_TRUE(json);
    AndroidSimConfig c;
    std::string error;
    ASSERT_TRUE(AndroidSimConfig::FromJson(*json, c, error)) << error;
    EXPECT_FLOAT_EQ(c.replyDelay, 0.5f);
    EXPECT_EQ(c.PurchaseFor("p").kind, PurchaseOutcome::Kind::Error);
    // The code is a number in the file, but the game receives it as text.
    EXPECT_EQ(c.PurchaseFor("p").errorText, "-3");
    EXPECT_EQ(c.PurchaseFor("q").kind, PurchaseOutcome::Kind::Success);
    EXPECT_EQ(c.currency, "EUR");
    ASSERT_EQ(c.pendingOrders.size(), 1u);
    // The order in the file does not give this flag, so it counts as a normal purchase.
    EXPECT_EQ(c.pendingOrders[0].isNormalPurchase, "1");
    EXPECT_FALSE(c.googleLogin);
    EXPECT_FLOAT_EQ(c.adLoadDelay, 2);
    EXPECT_FALSE(c.AdUnit("u1").fill);
    EXPECT_EQ(c.AdUnit("u1").loadError, "Error downloading video.");
    EXPECT_TRUE(c.AdUnit("u2").fill);

    // A text is not taken for a boolean, and the error names the field by its path from the root.
    EXPECT_FALSE(
        AndroidSimConfig::FromJson(*JsonUtil::Parse(R"({"ads": {"fill": "yes"}})"), c, error));
    EXPECT_NE(error.find("ads.fill"), std::string::npos);
    // The kind is right here, but the word is none of the known results.
    EXPECT_FALSE(AndroidSimConfig::FromJson(
        *JsonUtil::Parse(R"({"publisher": {"purchase": {"default": {"result": "maybe"}}}})"), c,
        error));
}

TEST(AndroidSimConfig, NumbersOutOfTheirRangeAreRefusedNamingTheField) {
    struct Case {
        const char* json;
        const char* field;
    };
    // The values sit just past, or far past, what the fields can hold. 1e39 and 1e300 fit a double
    // but not a float, whose largest value is about 3.4e38. 2147483648 is one more than a 32-bit
    // int holds, and 4294967296 is 2 to the power of 32, which a plain cast to 32 bits would turn
    // into 0. The negative delay is small but makes no sense as a time.
    const Case cases[] = {
        {R"({"publisher": {"replyDelay": 1e300}})", "publisher.replyDelay"},
        {R"({"publisher": {"replyDelay": -1}})", "publisher.replyDelay"},
        {R"({"ads": {"failFirst": 2147483648}})", "ads.failFirst"},
        {R"({"ads": {"units": {"u": {"failFirst": 18446744073709551615}}}})",
         "ads.units.u.failFirst"},
        {R"({"ads": {"loadDelay": 1e39}})", "ads.loadDelay"},
        {R"({"ads": {"bannerHeight": 4294967296}})", "ads.bannerHeight"},
        {R"({"ads": {"rewardAmount": 1e300}})", "ads.rewardAmount"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        AndroidSimConfig config;
        std::string error;
        auto json = JsonUtil::Parse(c.json);
        ASSERT_TRUE(json);
        EXPECT_FALSE(AndroidSimConfig::FromJson(*json, config, error));
        // The message has to begin with the full path and a colon; a path somewhere in the middle
        // would not do.
        EXPECT_EQ(error.rfind(std::string(c.field) + ": ", 0), 0u) << error;
        EXPECT_NE(error.find("out of range"), std::string::npos) << error;
    }
    // The counterpart: ordinary large and small values still pass, so the range check does not
    // refuse too much.
    AndroidSimConfig config;
    std::string error;
    EXPECT_TRUE(AndroidSimConfig::FromJson(
        *JsonUtil::Parse(R"({"publisher": {"replyDelay": 3600}, "ads": {"failFirst": 3}})"), config,
        error))
        << error;
    EXPECT_EQ(config.adDefaults.failFirst, 3);
}

TEST(PublisherSdk, LoginAnswersReachTheGameButTheirTokenStaysOutOfTheTrace) {
    std::vector<std::string> lines;
    Trace::Enable("sdk");
    Trace::SetSink([&](const std::string&, const std::string& d) { lines.push_back(d); });
    Inbox* inbox = MakeReceiver();
    Sdk().CallStatic("googleLogin");
    Runtime::Get().Step(1 / 60.0f);
    Trace::SetSink(nullptr);
    // One login gives two messages: first the account data, then the plain result.
    ASSERT_EQ(inbox->got.size(), 2u);
    EXPECT_EQ(inbox->got[0].first, "GoogleLoginInfoReturn");
    EXPECT_NE(inbox->got[0].second.find("\"token\""), std::string::npos);
    EXPECT_EQ(inbox->got[1], std::make_pair(std::string("LoginCallback"), std::string("success")));
    // Looks for the name of the field. The inbox check above proves that the message had it, so
    // its absence here comes from the trace and not from an answer without a token.
    for (const std::string& line : lines) EXPECT_EQ(line.find("token"), std::string::npos) << line;
}
