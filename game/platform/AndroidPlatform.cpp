/*
 * Carries out the game's platform requests on Android. Ad requests go to the mediation layer, and
 * nearly everything else is sent to the Java side through `AndroidSDKHelper` as a method name with
 * string arguments. Since those names are plain strings, the compiler cannot check them, and they
 * must match the Java methods exactly, including case. Calls that expect a string turn a missing
 * result into an empty one. `DownloadGame` is the one request that makes choices of its own before
 * forwarding.
 */
#include "game/platform/AndroidPlatform.h"

#include "engine/android/AdMediation.h"
#include "engine/core/Log.h"
#include "game/platform/AdMediationSDK.h"
#include "game/platform/AndroidSDKHelper.h"
#include "game/platform/AndroidSDKListener.h"
#include "game/platform/ChannelManager.h"

namespace game {

using engine::JavaArgs;

// The listener is obtained before the SDK starts, so that a receiver is there for whatever the
// start-up reports; keep this order.
void AndroidPlatform::Init() {
    AndroidSDKListener::Instance();
    AndroidSDKHelper::InitSdk();
}

// An empty string can mean that the call gave no value, so callers should not treat it as a usable
// id.
std::string AndroidPlatform::GetUUID() {
    return AndroidSDKHelper::FuncCallString("getUUID").value_or(std::string());
}

// Separate from `Init`: this one hands the caller's JSON text to Java unchanged.
void AndroidPlatform::InitSDK(const std::string& json) {
    AndroidSDKHelper::FuncCall("initSdk", {json});
}

// Chooses between the store page and a direct download. The channel is needed for both, so it is
// checked first.
void AndroidPlatform::DownloadGame(const JavaArgs& paramList) {
    BaseChannel* channel = ChannelManager::instance()->channel();
    if (!channel) {
        engine::Log::Error("AndroidPlatform::DownloadGame: no channel");
        return;
    }
    // Tested before the parameters because the store route needs only the bundle id; an empty
    // `paramList` is fine on this path.
    if (channel->ForceAppStoreUpdate()) {
        AndroidSDKHelper::FuncCall("jumpToGooglePlay", {channel->GetBundleID()});
        return;
    }
    // Guards the `front()` call below, which is undefined on an empty list. Entries after the
    // first are ignored.
    if (paramList.empty()) {
        engine::Log::Error("AndroidPlatform::DownloadGame: no download address");
        return;
    }
    // The file name is built from the channel's bundle name, app version and resource version, so
    // it follows the channel's current values and not the address.
    const std::string fileName =
        ChannelManager::GetBundleName(channel->GetBundleName(), channel->GetAppVersion(),
                                      channel->GetResVersion()) +
        ".apk";
    AndroidSDKHelper::FuncCall("DownloadGame", {paramList.front(), fileName});
}

void AndroidPlatform::RestartApp() {
    AndroidSDKHelper::FuncCall("restartApp");
}

void AndroidPlatform::GoogleLogin() {
    AndroidSDKHelper::FuncCall("googleLogin");
}

void AndroidPlatform::GoogleLoginOut() {
    AndroidSDKHelper::FuncCall("googleLoginOut");
}

void AndroidPlatform::GooglePlay(const std::string& purchaseID) {
    AndroidSDKHelper::FuncCall("googleplay", {purchaseID});
}

void AndroidPlatform::GoogleplayAddOrder() {
    AndroidSDKHelper::FuncCall("googleplayAddOrder");
}

// The whole id list travels as a single string argument; it is not split here.
std::string AndroidPlatform::GoogleGetPrice(const std::string& purchaseIDList) {
    return AndroidSDKHelper::FuncCallString("googleGetPrice", {purchaseIDList})
        .value_or(std::string());
}

void AndroidPlatform::FacebookLogin() {
    AndroidSDKHelper::FuncCall("facebookLogin");
}

void AndroidPlatform::FacebookLoginOut() {
    AndroidSDKHelper::FuncCall("facebookLoginOut");
}

void AndroidPlatform::FacebookFastLogin() {
    AndroidSDKHelper::FuncCall("facebookFastLogin");
}

void AndroidPlatform::showBanner(const std::string& id) {
    // The banner shows itself once it has loaded (AdMediationSDK's banner-loaded handler).
    AdMediationSDK::instance()->LoadBanner(id, engine::BannerPosition::Centered, 970, 90);
}

// Only hides the banner; it is not destroyed. A later `showBanner` still sends a new load request.
void AndroidPlatform::clonsBanner(const std::string& id) {
    AdMediationSDK::instance()->HideBannerAd(id);
}

void AndroidPlatform::LoadInterstitialAD(const std::string& id) {
    AdMediationSDK::instance()->LoadInterstitials(id);
}

// The success flag is dropped, so a caller is not told when no interstitial was ready.
void AndroidPlatform::showUnifiedInterstitialAD(const std::string& id) {
    AdMediationSDK::instance()->ShowInterstitial(id);
}

// Asks the package directly, which is the same query that `AdMediationSDK::HasRewardedVideo`
// makes.
bool AndroidPlatform::hasRewardVideoAD(const std::string& id) {
    return engine::AdMediation::Get().HasRewardedVideo(id);
}

void AndroidPlatform::loadRewardVideoAD(const std::string& id) {
    AdMediationSDK::instance()->LoadRewarwdedVideo(id);
}

// Does nothing but log when no video is loaded, so check `hasRewardVideoAD` first. The reward is
// reported later through the listener.
void AndroidPlatform::showRewardVideoAD(const std::string& id) {
    AdMediationSDK::instance()->ShowReward(id);
}

void AndroidPlatform::reportEvent(const std::string& eventName, const std::string& eventValue) {
    AndroidSDKHelper::FuncCall("reportEvent", {eventName, eventValue});
}

void AndroidPlatform::setAdditionalData(const std::string& eventkey,
                                        const std::string& eventValue) {
    AndroidSDKHelper::FuncCall("setAdditionalData", {eventkey, eventValue});
}

// All seven arguments are strings passed by position, so swapping two still compiles. Keep their
// order in line with the Java method.
void AndroidPlatform::setIncome(const std::string& num, const std::string& type,
                                const std::string& id, const std::string& currency,
                                const std::string& orderid, const std::string& receiptid,
                                const std::string& quantity) {
    AndroidSDKHelper::FuncCall("SetIncome",
                               {num, type, id, currency, orderid, receiptid, quantity});
}

void AndroidPlatform::setIncomeOwe(const std::string& num, const std::string& type,
                                   const std::string& id, const std::string& currency,
                                   const std::string& orderid, const std::string& receiptid,
                                   const std::string& quantity) {
    // A different Java method from the one `setIncome` calls, with the same seven values in the
    // same order.
    AndroidSDKHelper::FuncCall("SetIncomeOwe",
                               {num, type, id, currency, orderid, receiptid, quantity});
}

// As with `GetUUID`, no value comes back as an empty string.
std::string AndroidPlatform::GetAnalyticsUID() {
    return AndroidSDKHelper::FuncCallString("getAnalyticsUID").value_or(std::string());
}

void AndroidPlatform::showSDKActivity() {
    AndroidSDKHelper::FuncCall("showSDKActivity");
}

void AndroidPlatform::closeSDKActivity() {
    AndroidSDKHelper::FuncCall("closeSDKActivity");
}

}  // namespace game
