/*
 * Plays the publisher SDK's part behind Java calls. Install registers one handler per Java method;
 * each call is first logged as text, then its handler checks the arguments and acts. Results that
 * the real SDK gives later go through Reply into the AndroidMessages queue, while a few handlers
 * return a value directly. What is answered comes from the configuration, and the call log, events
 * and flags stay until Reset.
 */
#include "engine/android/PublisherSdk.h"

#include "engine/android/AndroidMessages.h"
#include "engine/android/AndroidSide.h"
#include "engine/android/AndroidSimConfig.h"
#include "engine/android/JavaVM.h"
#include "engine/core/Log.h"
#include "engine/json/JsonUtil.h"
#include "engine/storage/AppPaths.h"
#include "engine/storage/FileAccess.h"

#include <fmt/format.h>

#include <algorithm>

namespace engine {

// The instance belongs to AndroidSide; this is only a shortcut to it.
PublisherSdk& PublisherSdk::Get() {
    return AndroidSide::Get().Publisher();
}

// Clears what was seen during a run and lets pending orders be delivered again. The configuration
// and the order count file are left alone, so with a data folder the order numbers go on from the
// file.
void PublisherSdk::Reset() {
    calls.clear();
    events.clear();
    initJson.clear();
    hasContext = false;
    pendingDelivered = false;
    orderCounter = 0;
}

int PublisherSdk::CallCount(const std::string& method) const {
    return static_cast<int>(std::count_if(calls.begin(), calls.end(),
                                          [&](const SdkCall& c) { return c.method == method; }));
}

std::vector<std::string> PublisherSdk::CallNames() const {
    std::vector<std::string> names;
    for (const SdkCall& c : calls) names.push_back(c.method);
    return names;
}

// Arguments are turned into text at the time of the call, so the log holds no live Java values.
void PublisherSdk::Record(const std::string& method, const JavaArgs& args) {
    SdkCall call{method, {}};
    for (const JavaValue& v : args) call.args.push_back(JavaValueText(v));
    calls.push_back(std::move(call));
}

// All answers leave through here, with the same receiver object and the configured delay. The
// sensitive flag is passed on so that the message's text can be kept out of the trace.
void PublisherSdk::Reply(const std::string& method, const std::string& text, bool sensitive) {
    AndroidMessages::Get().Send(Receiver, method, text, config.replyDelay, sensitive);
}

// Reads argument i as text. A Java null counts as an empty text, while a missing argument or one
// of another type throws, as a call with a wrong signature would. Handlers also call it just for
// this check and drop the result.
std::string PublisherSdk::Arg(const JavaArgs& args, size_t i) {
    if (i >= args.size())
        throw JavaException("java.lang.IllegalArgumentException: wrong number of arguments");
    if (const std::string* s = std::get_if<std::string>(&args[i])) return *s;
    if (std::holds_alternative<std::monostate>(args[i])) return {};
    throw JavaException("java.lang.IllegalArgumentException: argument type mismatch");
}

// The registered handlers keep a pointer to this object, so it has to outlive them.
void PublisherSdk::Install(JavaVM& vm) {
    auto define = [&](const char* name, auto body) {
        vm.DefineMethod(ClassName, name, [this, name, body](const JavaArgs& args) -> JavaValue {
            // Recording comes before the body, so a call whose arguments are then refused with an
            // exception still appears in the log.
            Record(name, args);
            return body(args);
        });
    };
    define("initContext", [this](const JavaArgs& args) -> JavaValue {
        // Both arguments must be of the object alternative; a plain null (monostate) is refused,
        // but a JavaObject with id 0 passes, since only the type is tested.
        if (args.size() != 2 || !std::holds_alternative<JavaObject>(args[0]) ||
            !std::holds_alternative<JavaObject>(args[1]))
            throw JavaException("java.lang.IllegalArgumentException: initContext(activity, view)");
        hasContext = true;
        return {};
    });
    define("getUUID", [this](const JavaArgs&) -> JavaValue { return config.uuid; });
    define("initSdk", [this](const JavaArgs& args) -> JavaValue {
        initJson = Arg(args, 0);
        // Unreadable JSON is not an error for the caller: the text is kept as given and only the
        // log message differs.
        Reply("SDKLog", JsonUtil::Parse(initJson) ? "init ok" : "init with unreadable json");
        return {};
    });
    define("googleplay", [this](const JavaArgs& args) -> JavaValue {
        Purchase(Arg(args, 0));
        return {};
    });
    define("googleplayAddOrder", [this](const JavaArgs&) -> JavaValue {
        DeliverPendingOrders();
        return {};
    });
    define("googleGetPrice", [this](const JavaArgs& args) -> JavaValue {
        AnswerPrices(Arg(args, 0));
        // The direct result is an empty text; the prices themselves arrive later as a message.
        return std::string();
    });
    define("googleLogin", [this](const JavaArgs&) -> JavaValue {
        Login(true);
        return {};
    });
    define("facebookLogin", [this](const JavaArgs&) -> JavaValue {
        Login(false);
        return {};
    });
    define("facebookFastLogin", [this](const JavaArgs&) -> JavaValue {
        Login(false);
        return {};
    });
    define("googleLoginOut", [this](const JavaArgs&) -> JavaValue {
        Reply("LogoutCallback", "success");
        return {};
    });
    define("facebookLoginOut", [this](const JavaArgs&) -> JavaValue {
        Reply("LogoutCallback", "success");
        return {};
    });
    define("reportEvent", [this](const JavaArgs& args) -> JavaValue {
        // Both texts are read before the event is stored, so a call with a bad argument adds
        // nothing to the list.
        events.emplace_back(Arg(args, 0), Arg(args, 1));
        return {};
    });
    define("setAdditionalData", [](const JavaArgs& args) -> JavaValue {
        Arg(args, 1);
        return {};
    });
    auto income = [](const JavaArgs& args) -> JavaValue {
        // Reading index 6 makes a call with fewer than seven arguments throw.
        Arg(args, 6);  // seven texts
        return {};
    };
    define("SetIncome", income);
    define("SetIncomeOwe", income);
    define("getAnalyticsUID", [this](const JavaArgs&) -> JavaValue { return config.analyticsUid; });
    define("showSDKActivity", [](const JavaArgs&) -> JavaValue { return {}; });
    define("closeSDKActivity", [](const JavaArgs&) -> JavaValue { return {}; });
    define("jumpToGooglePlay", [](const JavaArgs& args) -> JavaValue {
        Arg(args, 0);
        return {};
    });
    define("DownloadGame", [this](const JavaArgs& args) -> JavaValue {
        Download(Arg(args, 0), Arg(args, 1));
        return {};
    });
    define("restartApp", [](const JavaArgs&) -> JavaValue { return {}; });
}

// Turns the configured outcome for a product into at most one message. A raw outcome uses the same
// callback as a success but sends its text unchanged, which lets a malformed answer be simulated;
// NoAnswer leaves the game waiting.
void PublisherSdk::Purchase(const std::string& productId) {
    const PurchaseOutcome& outcome = config.PurchaseFor(productId);
    switch (outcome.kind) {
        case PurchaseOutcome::Kind::Success: {
            Json result;
            result["isNormalPurchase"] = outcome.isNormalPurchase;
            result["sku"] = productId;
            // A configured order id is used as it is and does not advance the counter.
            result["orderId"] = outcome.orderId.empty() ? NextOrderId() : outcome.orderId;
            Reply("GooglePlayInfoReturn", result.dump());
            break;
        }
        case PurchaseOutcome::Kind::Error:
            Reply("GooglePlayError", outcome.errorText);
            break;
        case PurchaseOutcome::Kind::Raw:
            Reply("GooglePlayInfoReturn", outcome.rawText);
            break;
        case PurchaseOutcome::Kind::NoAnswer:
            break;
    }
}

// Takes the next number from the count file, or from the counter in memory when there is no folder
// or no readable file. The new number is written back before the id is returned. For example, a
// file holding "41" gives 42, stores "42" and returns "GPA.3391-0000-0000-00042".
std::string PublisherSdk::NextOrderId() {
    const std::string& folder = AppPaths::persistentDataPath();
    const std::string file =
        folder.empty() ? std::string() : FileAccess::Join(folder, OrderCountFile);
    int last = orderCounter;
    // A file whose text is not a number, or is negative, restarts the count at 0, so the next
    // order gets number 1.
    if (!file.empty())
        if (std::optional<std::string> text = FileAccess::ReadAllText(file))
            if (!JsonUtil::ParseInt(*text, last) || last < 0) last = 0;
    orderCounter = last + 1;
    if (!file.empty()) {
        const std::string text = std::to_string(orderCounter);
        // A failed write only warns; the purchase still gets its id.
        if (!FileAccess::WriteAllBytes(file, FileAccess::Bytes(text.begin(), text.end())))
            Log::Warning("PublisherSdk: cannot keep the order count in {}", file);
    }
    return fmt::format("GPA.3391-0000-0000-{:05}", orderCounter);
}

void PublisherSdk::DeliverPendingOrders() {
    // The store hands an unfinished order over once.
    if (pendingDelivered) return;
    // The flag is set even when the list is empty, so orders added to the configuration afterwards
    // wait until Reset.
    pendingDelivered = true;
    for (const PendingOrder& order : config.pendingOrders) {
        Json result;
        result["isNormalPurchase"] = order.isNormalPurchase;
        result["sku"] = order.sku;
        result["orderId"] = order.orderId;
        Reply("GooglePlayInfoReturn", result.dump());
    }
}

// Splits the list at '|' and looks up a price per id, with the default price for unknown ones. For
// "a||b" the ids are "a", an empty piece that is skipped, and "b". A configured price reply
// replaces all of this.
void PublisherSdk::AnswerPrices(const std::string& list) {
    if (config.hasPriceReply) {
        Reply("GoogleCommodityPriceInQuire", config.priceReply);
        return;
    }
    Json prices = Json::object();
    size_t start = 0;
    // The bound includes size() because a list ending in '|' leaves start exactly there, where
    // substr still gives an empty text.
    while (start <= list.size()) {
        size_t bar = list.find('|', start);
        std::string id =
            list.substr(start, bar == std::string::npos ? std::string::npos : bar - start);
        if (!id.empty()) {
            auto it = config.prices.find(id);
            prices[id] = it == config.prices.end() ? config.defaultPrice : it->second;
        }
        if (bar == std::string::npos) break;
        start = bar + 1;
    }
    // Set after the loop so that a product id of the same name cannot replace the currency.
    prices["PriceCurrencyCode"] = config.currency;
    Reply("GoogleCommodityPriceInQuire", prices.dump());
}

// A failure sends only LoginCallback. On success the account details are queued first and the
// "success" second.
void PublisherSdk::Login(bool google) {
    const bool ok = google ? config.googleLogin : config.facebookLogin;
    if (!ok) {
        Reply("LoginCallback", "fail");
        return;
    }
    Json info;
    info["id"] = config.userId;
    info["name"] = config.userName;
    info["photo"] = "";
    info["token"] = fmt::format("sim-token-{}", config.userId);
    if (!google) info["sex"] = "";
    // The login token is a credential: kept out of the trace.
    Reply(google ? "GoogleLoginInfoReturn" : "FacebookLoginInfoReturn", info.dump(), true);
    Reply("LoginCallback", "success");
}

void PublisherSdk::Download(const std::string& url, const std::string& fileName) {
    (void)url;
    if (!config.downloadSucceeds) {
        Reply("DownloadGameCallback", "fail");
        return;
    }
    // Progress, result and install messages are queued in the order a finished download would
    // report them; a failed one reports no progress at all.
    for (int p : {0, 50, 100}) Reply("DownloadGameProgressValueChangeCallback", std::to_string(p));
    Reply("DownloadGameCallback", "success");
    Reply("InstallApkCallback", fileName);
}

}  // namespace engine
