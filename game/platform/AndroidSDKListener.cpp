/*
 * Turns Android messages and rewarded-video events into game actions. Messages enter by name
 * through OnAndroidMessage, which picks a handler from a table; video events call their methods
 * directly; work queued with CallLater runs from OnUpdate. Purchase results go to the shop proxy,
 * and an accepted order leads to a save. The video events share the two reward callbacks, the
 * open-video guard and the per-unit retry delays: an event that ends a video must empty the
 * callbacks, so that one attempt is answered at most once.
 */
#include "game/platform/AndroidSDKListener.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/SafeInvoke.h"
#include "engine/core/Time.h"
#include "engine/json/JsonUtil.h"
#include "engine/mvc/Facade.h"
#include "engine/scene/SceneObject.h"
#include "framework/kit/TimerManager.h"
#include "game/data/profile/CharacterProxy.h"
#include "game/platform/AdState.h"
#include "game/platform/IAdClosedHandler.h"
#include "game/platform/IShopPurchaseHandler.h"
#include "game/platform/InAppEventNames.h"
#include "game/platform/PlatformManager.h"
#include "game/platform/PurchaseErrorType.h"

#include <algorithm>

namespace game {
namespace {

// The wait doubles from the first value up to the longest: 5, 10, 20, 40, then 60 seconds for each
// further failure.
constexpr float kFirstRetrySeconds = 5;
constexpr float kLongestRetrySeconds = 60;

// A JSON object's member as text, or none when it is missing or not a text.
std::optional<std::string> TextField(const engine::Json& json, const char* key) {
    auto it = json.find(key);
    // The type is tested before the read, so a JSON number 1 counts as missing where the text "1"
    // is expected.
    if (it == json.end() || !it->is_string()) return std::nullopt;
    return it->get<std::string>();
}

}  // namespace

void AndroidSDKListener::OnInitialized() {
    // The Android side addresses the receiver by this name.
    sceneObject()->name = ObjectName;
    SingletonBehaviour<AndroidSDKListener>::OnInitialized();
}

void AndroidSDKListener::OnUpdate(float) {
    if (deferred.empty()) return;
    const long long frame = engine::Time::frameCount();
    std::vector<std::function<void()>> due;
    // Due entries are moved out of the queue before any of them runs. A callback may itself use
    // CallLater, and growing the vector while walking it would invalidate the walk.
    std::erase_if(deferred, [&](Deferred& d) {
        if (d.notBeforeFrame > frame) return false;
        due.push_back(std::move(d.fn));
        return true;
    });
    for (auto& fn : due) engine::SafeInvoke("AndroidSDKListener", "deferred call", fn);
}

void AndroidSDKListener::CallLater(std::function<void()> fn) {
    // An entry queued in frame 100 is due from frame 101 on, even if this frame's OnUpdate has yet
    // to run. An empty function is dropped here, so OnUpdate need not test for one.
    if (fn) deferred.push_back({engine::Time::frameCount() + 1, std::move(fn)});
}

bool AndroidSDKListener::OnAndroidMessage(const std::string& method, const std::string& text) {
    using Handler = void (AndroidSDKListener::*)(const std::string&);
    // Built once, on the first message. The key must match the name sent from Android letter for
    // letter, and a new message needs an entry here as well as its method.
    static const std::map<std::string, Handler> handlers = {
        {"GooglePlayInfoReturn", &AndroidSDKListener::GooglePlayInfoReturn},
        {"GooglePlayError", &AndroidSDKListener::GooglePlayError},
        {"GoogleCommodityPriceInQuire", &AndroidSDKListener::GoogleCommodityPriceInQuire},
        {"GoogleLoginInfoReturn", &AndroidSDKListener::GoogleLoginInfoReturn},
        {"FacebookLoginInfoReturn", &AndroidSDKListener::FacebookLoginInfoReturn},
        {"LoginCallback", &AndroidSDKListener::LoginCallback},
        {"LogoutCallback", &AndroidSDKListener::LogoutCallback},
        {"InstallApkCallback", &AndroidSDKListener::InstallApkCallback},
        {"DownloadGameCallback", &AndroidSDKListener::DownloadGameCallback},
        {"DownloadGameProgressValueChangeCallback",
         &AndroidSDKListener::DownloadGameProgressValueChangeCallback},
        {"SDKLog", &AndroidSDKListener::SDKLog},
    };
    auto it = handlers.find(method);
    // False tells the caller that no handler took the message; true says only that one ran, not
    // that its text was usable.
    if (it == handlers.end()) return false;
    (this->*(it->second))(text);
    return true;
}

// The cast gives null when the registered proxy does not implement the interface, so callers test
// the result before using it.
IShopPurchaseHandler* AndroidSDKListener::Shop() {
    return dynamic_cast<IShopPurchaseHandler*>(
        engine::Facade::Instance().RetrieveProxy(IShopPurchaseHandler::RegisteredName));
}

void AndroidSDKListener::SavePlayerData() {
    auto* character =
        engine::Facade::Instance().RetrieveProxy<CharacterProxy>(CharacterProxy::NAME);
    if (!character) {
        engine::Log::Warning("AndroidSDKListener: no CharacterProxy to save");
        return;
    }
    // Asked for now, written at the frame's end: the orders a store delivers together are
    // granted in one write, not one each.
    character->SavePlayerData(false);
    // The proxy is looked up again at the frame's end instead of being captured, so no pointer is
    // kept across the wait.
    engine::Runtime::Get().CallAtEndOfFrame([] {
        if (auto* c =
                engine::Facade::Instance().RetrieveProxy<CharacterProxy>(CharacterProxy::NAME))
            c->ImmediatelySave();
    });
}

void AndroidSDKListener::GooglePlayInfoReturn(const std::string& json) {
    // Cleared before the text is looked at, so a malformed result also ends the open purchase.
    isEnterPurchaseBtn = false;
    // A result that is not an object with its three texts grants nothing; the save still runs.
    std::optional<engine::Json> parsed = engine::JsonUtil::Parse(json);
    std::optional<std::string> isNormal, sku, orderId;
    if (parsed && parsed->is_object()) {
        isNormal = TextField(*parsed, "isNormalPurchase");
        sku = TextField(*parsed, "sku");
        orderId = TextField(*parsed, "orderId");
    }
    // The flag has to be exactly "1" or "0", and both go on to the shop, which decides by its
    // return value whether anything is saved. A text that fails this test is logged and never
    // reaches SavePlayerData.
    if (isNormal && (*isNormal == "1" || *isNormal == "0") && sku && orderId) {
        IShopPurchaseHandler* shop = Shop();
        // A refused or repeated order changed nothing, so it writes nothing.
        if (shop && shop->OnPurchaseHandle(*sku, *orderId, *isNormal)) SavePlayerData();
    } else {
        engine::Log::Error("内购数据错误 json = {}", json);
    }
}

void AndroidSDKListener::GooglePlayError(const std::string& msg) {
    isEnterPurchaseBtn = false;
    int code = 0;
    // Text that is not a number goes to the log alone; the shop is told only of numeric codes.
    if (!engine::JsonUtil::ParseInt(msg, code)) {
        engine::Log::Warning("支付错误{}", msg);
        return;
    }
    std::string text = msg;
    // A code without a text id keeps the message as received, so the shop then gets the number
    // itself as its text.
    if (std::optional<int> textId = PurchaseErrorTextId(code))
        text = PlatformManager::Localize(*textId);
    if (IShopPurchaseHandler* shop = Shop()) shop->OnPurchaseFailedHandle(text);
}

void AndroidSDKListener::GoogleCommodityPriceInQuire(const std::string& msg) {
    IShopPurchaseHandler* shop = Shop();
    if (!shop) return;
    // Emptied before parsing, so prices from an earlier reply cannot outlive a bad one.
    shop->priceDetails.clear();
    std::optional<engine::Json> parsed = engine::JsonUtil::Parse(msg);
    if (!parsed || !parsed->is_object()) {
        // The shop keeps an empty price map rather than none.
        engine::Log::Error("GoogleCommodityPriceInQuire: not a price list: {}",
                           engine::JsonUtil::Excerpt(msg));
        return;
    }
    // Values that are not texts are stored as their JSON form: the number 5 becomes "5".
    for (auto it = parsed->begin(); it != parsed->end(); ++it)
        shop->priceDetails[it.key()] =
            it.value().is_string() ? it.value().get<std::string>() : it.value().dump();
}

void AndroidSDKListener::GoogleLoginInfoReturn(const std::string& json) {
    // The game keeps no account; the fields are read and dropped.
    if (std::optional<engine::Json> parsed = engine::JsonUtil::Parse(json)) {
        for (const char* key : {"id", "name", "photo", "token"}) (void)TextField(*parsed, key);
    }
}

void AndroidSDKListener::FacebookLoginInfoReturn(const std::string& json) {
    if (std::optional<engine::Json> parsed = engine::JsonUtil::Parse(json)) {
        for (const char* key : {"id", "name", "photo", "token", "sex"})
            (void)TextField(*parsed, key);
    }
}

void AndroidSDKListener::LoginCallback(const std::string& msg) {
    engine::Log::Info("Login with msg : {}", msg);
}

// Empty, but kept in the handler table so that OnAndroidMessage reports the message as handled.
void AndroidSDKListener::LogoutCallback(const std::string&) {}

void AndroidSDKListener::InstallApkCallback(const std::string&) {}

void AndroidSDKListener::DownloadGameCallback(const std::string& msg) {
    engine::Log::Info("Download game with msg: {}", msg);
}

void AndroidSDKListener::DownloadGameProgressValueChangeCallback(const std::string& msg) {
    engine::Log::Info("Download game progress : {}", msg);
}

void AndroidSDKListener::SDKLog(const std::string& msg) {
    engine::Log::Info("SDK return:{}", msg);
}

// Ends a unit's pending request. The lookup uses find, so an unknown unit is logged and not added
// to the map, and a state other than REQUEST is left as it is.
void AndroidSDKListener::BackToNoRequest(const std::string& adUnitId) {
    auto& states = PlatformManager::instance()->currentAdState;
    auto it = states.find(adUnitId);
    if (it == states.end()) {
        engine::Log::Error("AndroidSDKListener: id = {} 不存在currentAdState字典中", adUnitId);
    } else if (it->second == AdState::REQUEST) {
        it->second = AdState::NONEREQUEST;
    } else {
        engine::Log::Info("AndroidSDKListener: adState of {} already NONEREQUEST", adUnitId);
    }
}

void AndroidSDKListener::AdRewardedVideoLoadSuccess(const std::string& adUnitId) {
    BackToNoRequest(adUnitId);
    // Forgetting the delay makes the unit's next failure start again from the first wait of 5
    // seconds.
    retryDelay.erase(adUnitId);
    PlatformManager::instance()->trackRichEvent(InAppEventNames::ADSLOADSUCCESS);
}

// Sorts a load failure by its exact error text. Two texts mean cancel the waiting caller and retry
// later, "No ads found." means cancel without a retry, and any other text stops after the state
// reset and the tracking event.
void AndroidSDKListener::AdRewardedVideoFailure(const std::string& adUnitId,
                                                const std::string& error) {
    engine::Log::Info("AdRewardedVideoFailure id:{} error:{}", adUnitId, error);
    // Another unit failing to load (a retry) while a video plays is not that video's end: its
    // caller still waits for the reward.
    const bool otherUnit = isEnterVideoBtn && !openVideoUnit.empty() && adUnitId != openVideoUnit;
    // With the guard open for unit A, a failure of unit B leaves the guard and A's callbacks
    // alone. When openVideoUnit is empty, a failure counts as the open video's own.
    if (!otherUnit) isEnterVideoBtn = false;
    BackToNoRequest(adUnitId);
    PlatformManager::instance()->trackRichEvent(InAppEventNames::ADSLOADFAILED);
    const bool retry =
        error == "No video loaded for ad unit." || error == "Error downloading video.";
    if (!retry && error != "No ads found.") return;
    if (otherUnit) {
        if (retry) RetryLater(adUnitId);
        return;
    }
    // The cancel ends the waiting caller's attempt, so a later failure cannot call it again.
    if (auto cancel = std::move(rewardCancelCallBack)) {
        // A moved-from std::function has no guaranteed content, so it is emptied explicitly. Both
        // members are cleared before the call, so callbacks that the cancel registers for a new
        // attempt are not wiped afterwards.
        rewardCancelCallBack = nullptr;
        rewardDoneCallBack = nullptr;
        engine::SafeInvoke("AndroidSDKListener", "rewardCancelCallBack", cancel);
    }
    if (retry) RetryLater(adUnitId);
}

// Reads with find because operator[] would add a zero delay for a unit that has not failed yet.
float AndroidSDKListener::RetryDelay(const std::string& adUnitId) const {
    auto it = retryDelay.find(adUnitId);
    return it == retryDelay.end() ? kFirstRetrySeconds : it->second;
}

void AndroidSDKListener::RetryLater(const std::string& adUnitId) {
    // A unit that keeps failing is asked again less and less often, not in a tight loop.
    const float delay = RetryDelay(adUnitId);
    // Stores the wait for the next failure, while the timer below uses the current one: the first
    // failure waits 5 and stores 10.
    retryDelay[adUnitId] = std::min(delay * 2, kLongestRetrySeconds);
    // The id is captured by value because the task outlives this call, and the instance is checked
    // because the listener may be gone when the timer fires.
    TimerManager::Instance()->AddRealtimeOneShotTask(delay, [adUnitId] {
        if (AndroidSDKListener::HasInstance())
            AndroidSDKListener::Instance()->ReLoadRewardedVideo(adUnitId);
    });
}

void AndroidSDKListener::AdRewardedVideoPlaybackError(const std::string&) {
    isEnterVideoBtn = false;
    // A video that could not play never reports a close or a reward: its caller hears no now,
    // or a window waiting for it (the revive's countdown) would wait for good.
    rewardDoneCallBack = nullptr;
    if (auto cancel = std::move(rewardCancelCallBack)) {
        rewardCancelCallBack = nullptr;
        engine::SafeInvoke("AndroidSDKListener", "rewardCancelCallBack", cancel);
    }
}

void AndroidSDKListener::AdRewardedVideoCompleted(const std::string&) {
    isEnterVideoBtn = false;
    // Taken out and cleared before it runs, so a second completion event finds nothing to call and
    // the reward is given once.
    auto done = std::move(rewardDoneCallBack);
    rewardDoneCallBack = nullptr;
    rewardCancelCallBack = nullptr;
    if (done)
        engine::SafeInvoke("AndroidSDKListener", "rewardDoneCallBack",
                           [&] { done("android success"); });
    PlatformManager::instance()->trackRichEvent(InAppEventNames::ADSRECEIVEDREWARD);
}

// Drops both callbacks without calling them, so a reward has to arrive before the close. The level
// proxy is told of the close whether or not a reward came.
void AndroidSDKListener::AdRewardedVideoClosed(const std::string& adUnitId) {
    isEnterVideoBtn = false;
    ReLoadRewardedVideo(adUnitId);
    if (auto* level = dynamic_cast<IAdClosedHandler*>(
            engine::Facade::Instance().RetrieveProxy(IAdClosedHandler::RegisteredName)))
        level->OnReciveFailedHandle();
    rewardDoneCallBack = nullptr;
    rewardCancelCallBack = nullptr;
}

void AndroidSDKListener::AdRewardedVideoStarted(const std::string&) {
    isEnterVideoBtn = false;
}

void AndroidSDKListener::ReLoadRewardedVideo(const std::string& adUnitId) {
    PlatformManager* manager = PlatformManager::instance();
    // Skips the load when the unit already has a video, so a retry firing after a successful load
    // does not ask for another.
    if (!manager->hasRewardVideoAD(adUnitId)) manager->loadRewardVideoAD(adUnitId);
}

}  // namespace game
