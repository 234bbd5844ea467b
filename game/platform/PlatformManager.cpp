/*
 * Starts the platform side of the game and then forwards game calls to one IPlatform object. Init
 * has to run first, because the forwarding methods rely on the object it creates; StartUp then
 * brings up crash reports, the channel SDK, the ad units, the heartbeat and the store. Rewarded
 * videos go from slot to unit id, with currentAdState holding back repeated loads and the state in
 * AndroidSDKListener guarding the open video. Analytics calls meet in reportEvent, and the
 * trackRichEvent overloads draw their numbers from the shared afCount.
 */
#include "game/platform/PlatformManager.h"

#include "engine/android/CrashReporter.h"
#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/Log.h"
#include "engine/core/Trace.h"
#include "engine/json/JsonUtil.h"
#include "engine/mvc/Facade.h"
#include "framework/kit/TimerManager.h"
#include "framework/kit/WebRequestManager.h"
#include "game/data/tables/DataTableProxy.h"
#include "game/data/ui/OpenTipsParam.h"
#include "game/platform/AdMediationSDK.h"
#include "game/platform/AndroidPlatform.h"
#include "game/platform/AndroidSDKListener.h"
#include "game/platform/ChannelManager.h"
#include "game/platform/IShopPurchaseHandler.h"
#include "game/platform/InAppEventNames.h"

#include <stdexcept>

namespace game {
namespace {

constexpr float kHeartBeatSeconds = 60;  // real time
// Time between a refused purchase and the release of the purchase flag.
constexpr float kPurchaseGuardSeconds = 5;
constexpr int kTipPurchaseOpen = 49913;
constexpr int kTipNoVideo = 49203;

}  // namespace

void PlatformManager::Init() {
    // A second call would replace the platform object that is already in use, so it throws
    // instead.
    if (platform) throw std::logic_error("PlatformManager init twice!");
    platform = std::make_unique<AndroidPlatform>();
    platform->Init();
}

void PlatformManager::StartUp(const std::string& env) {
    // A resource of another type, or one that is no channel settings object, counts as none.
    std::optional<ChannelData> channel;
    // Loading, parsing and FromJson each have to succeed. The data moves into the optional only
    // after FromJson returns true, so half-read settings are never used.
    if (auto* asset = engine::Resources::Load<engine::TextAsset>(ChannelAssetName)) {
        std::optional<engine::Json> json = engine::JsonUtil::Parse(asset->text, ChannelAssetName);
        ChannelData data;
        if (json && ChannelData::FromJson(*json, data)) channel = std::move(data);
    }
    // A null pointer is how the overload learns that there are no usable settings; otherwise the
    // pointer refers to the local optional and is valid only during this call.
    StartUp(env, channel ? &*channel : nullptr);
}

void PlatformManager::StartUp(const std::string& env, const ChannelData* channelAsset) {
    (void)env;
    // Comes before the channel and SDK steps so that the crash handler is already enabled while
    // they run.
    StartCrashReporter();

    // Our choice: without a usable channel the SDK is not started, but the steps that do not
    // need it still run, so pending orders reach the player.
    std::string json;
    if (!channelAsset) {
        engine::Log::Error("PlatformManager::StartUp: no channel asset {}", ChannelAssetName);
    } else {
        // An exception ends only the channel steps. Because json is assigned before
        // InitChannelSDK, the ad lists below are still read when it is the SDK start that throws;
        // if an earlier step throws, json stays empty.
        try {
            ChannelManager::instance()->Init(*channelAsset);
            json = ChannelManager::instance()->channel()->GetSdkJsonParams();
            InitChannelSDK(json);
        } catch (const std::exception& e) {
            engine::Log::Error("PlatformManager::StartUp: {}", e.what());
        }
    }

    // A JSON without "adInfo" (or without one of its lists) counts as having no such units; the
    // remaining steps run all the same, the pending orders above all.
    std::string bannerList, interstitialList, videoList;
    std::optional<engine::Json> parsed = engine::JsonUtil::Parse(json);
    // Points into parsed, which therefore has to stay alive and unchanged until the three lists
    // are read.
    const engine::Json* adInfo = nullptr;
    if (parsed && parsed->is_object() && parsed->contains("adInfo") &&
        (*parsed)["adInfo"].is_object())
        adInfo = &(*parsed)["adInfo"];
    if (!adInfo) {
        engine::Log::Error("PlatformManager::StartUp: the SDK json has no adInfo");
    } else {
        bannerList = engine::JsonUtil::Read<std::string>(*adInfo, "BANNER_POS_ID");
        interstitialList = engine::JsonUtil::Read<std::string>(*adInfo, "INTERSTITIAL_POS_ID");
        videoList = engine::JsonUtil::Read<std::string>(*adInfo, "REWARD_VIDEO_POS_ID");
    }
    REWARD_VIDEO_POS_ID = videoList;
    AdMediationSDK::instance()->InitMediationAD(bannerList, interstitialList, videoList);
    // The unit list from the SDK JSON is the default here; a successful InitWebData request later
    // replaces it with the answer's text.
    REWARD_VIDEO_POS_ID_SECOND = REWARD_VIDEO_POS_ID;
    reward_VideoArray = AdMediationSDK::SplitUnits(REWARD_VIDEO_POS_ID);
    // loadRewardVideoAD refuses ids that have no entry, so each unit is entered here. With "a$b"
    // slot 0 is "a", slot 1 is "b", and both begin as NONEREQUEST. Running StartUp again also puts
    // a unit marked REQUEST back to NONEREQUEST.
    for (const std::string& unit : reward_VideoArray) currentAdState[unit] = AdState::NONEREQUEST;

    StartHeartBeat();
    // Without a registered shop there are no product ids to ask for, so only the price query is
    // left out.
    if (IShopPurchaseHandler* shop = AndroidSDKListener::Shop())
        GoogleGetPrice(shop->GetAllPurchaseId());
    GoogleplayAddOrder();
}

void PlatformManager::StartCrashReporter() {
    engine::CrashReporter& crash = engine::CrashReporter::Get();
    // Debug builds are the ones with the game's log on.
    crash.SetDebugMode(engine::Log::IsEnabled());
    crash.Init(CrashReportAppId);
    crash.EnableExceptionHandler(true);
}

void PlatformManager::StartHeartBeat() {
    // Keeps a repeated StartUp from adding a second heartbeat, which would double the events. A
    // handle without a task, or with a stopped one, gets a new task.
    if (TimerTask* running = afHeartTimer.Get(); running && !running->IsStopped()) return;
    afHeartTimer = TimerManager::Instance()->AddRealtimeRepeatTask(
        kHeartBeatSeconds, kHeartBeatSeconds, 0, [] {
            PlatformManager::instance()->trackRichEvent(InAppEventNames::HEART);
            return false;
        });
}

void PlatformManager::InitVideoAd() {
    // A copy: a request may refill the list.
    const std::vector<std::string> units = reward_VideoArray;
    // Units already marked REQUEST are skipped inside the call, so calling this again while loads
    // are running sends no second request for them.
    for (const std::string& unit : units) loadRewardVideoAD(unit);
}

void PlatformManager::InitWebData(const std::string& env) {
    InitWebData(env, Uri_First, Uri_Second);
}

// Posts the query to the first endpoint and returns at once; the answer arrives in the callbacks.
// If the first request ends with an error, its callback posts the same form to the second
// endpoint. If that fails too, REWARD_VIDEO_POS_ID_SECOND keeps its value.
void PlatformManager::InitWebData(const std::string& env, const std::string& firstUri,
                                  const std::string& secondUri) {
    BaseChannel* channel = ChannelManager::instance()->channel();
    if (!channel) {
        engine::Log::Error("PlatformManager::InitWebData: no channel for the configuration key");
        return;
    }
    // Kept in a member because the first callback needs the form again after this method has
    // returned.
    wwwSDKForm = {{APPNAME, APPNAME_VALUE}, {ENV, env}, {KEY, channel->Data().configKey}};
    auto onSecond = [](engine::WebRequest* request, const std::any&) {
        // The callback can also run while the request is unfinished; without this check, an
        // unfinished request could be taken for an answer.
        if (!request->isDone()) return;
        if (request->error().empty())
            PlatformManager::instance()->REWARD_VIDEO_POS_ID_SECOND = request->text();
        else
            engine::Log::Warning("B配置请求错误，消息码 = {}，采用默认广告配置",
                                 request->responseCode());
    };
    // secondUri is captured by copy, as the parameter is a reference that may no longer be valid
    // when the answer arrives.
    auto onFirst = [secondUri, onSecond](engine::WebRequest* request, const std::any&) {
        if (!request->isDone()) {
            engine::Log::Info("A配置请求出现延迟 = {}", request->responseCode());
            return;
        }
        PlatformManager* self = PlatformManager::instance();
        if (request->error().empty()) {
            self->REWARD_VIDEO_POS_ID_SECOND = request->text();
            return;
        }
        engine::Log::Warning("A配置请求出错，消息码 = {}，切换b配置", request->responseCode());
        WebRequestManager::Instance()->Post(secondUri, self->wwwSDKForm, onSecond, 0, 0);
    };
    WebRequestManager::Instance()->Post(firstUri, wwwSDKForm, onFirst, 0, 0);
}

void PlatformManager::InitChannelSDK(const std::string& json) {
    platform->InitSDK(json);
}

void PlatformManager::StartDownloadGame(const engine::JavaArgs& paramList) {
    platform->DownloadGame(paramList);
}

std::string PlatformManager::GetUUID() {
    return platform->GetUUID();
}

void PlatformManager::GoogleLogin() {
    platform->GoogleLogin();
}

void PlatformManager::GoogleLoginOut() {
    platform->GoogleLoginOut();
}

void PlatformManager::FacebookLogin() {
    platform->FacebookLogin();
}

void PlatformManager::FacebookFastLogin() {
    platform->FacebookFastLogin();
}

void PlatformManager::FacebookLoginOut() {
    platform->FacebookLoginOut();
}

void PlatformManager::GooglePlay(const std::string& purchaseID) {
    AndroidSDKListener* listener = AndroidSDKListener::Instance();
    if (!listener) return;
    // The flag marks a purchase as begun, and a further call gets the tip instead of reaching the
    // store. That refused call also starts a one-shot task that clears the flag: refused at second
    // 2, the flag is cleared at about second 7.
    if (listener->isEnterPurchaseBtn) {
        OpenTips(Localize(kTipPurchaseOpen));
        TimerManager::Instance()->AddOneShotTask(kPurchaseGuardSeconds, [] {
            if (AndroidSDKListener::HasInstance())
                AndroidSDKListener::Instance()->isEnterPurchaseBtn = false;
        });
        return;
    }
    // Set before the platform call, so a result that clears the flag during the call is not
    // overwritten afterwards.
    listener->isEnterPurchaseBtn = true;
    platform->GooglePlay(purchaseID);
}

std::string PlatformManager::GoogleGetPrice(const std::string& purchaseIDList) {
    return platform->GoogleGetPrice(purchaseIDList);
}

void PlatformManager::GoogleplayAddOrder() {
    platform->GoogleplayAddOrder();
}

void PlatformManager::showBanner(const std::string& id) {
    platform->showBanner(id);
}

void PlatformManager::clonsBanner(const std::string& id) {
    platform->clonsBanner(id);
}

void PlatformManager::LoadInterstitialAD(const std::string& id) {
    platform->LoadInterstitialAD(id);
}

void PlatformManager::showUnifiedInterstitialAD(const std::string& id) {
    platform->showUnifiedInterstitialAD(id);
}

// Splits the configured list again when the array is empty. The result can still be empty, so
// callers have to check it.
std::vector<std::string>& PlatformManager::VideoUnits() {
    if (reward_VideoArray.empty()) {
        engine::Log::Warning("reward_VideoArray为0，重新赋值");
        reward_VideoArray = AdMediationSDK::SplitUnits(REWARD_VIDEO_POS_ID);
    }
    return reward_VideoArray;
}

std::string PlatformManager::SlotUnit(int index) {
    const std::vector<std::string>& units = VideoUnits();
    if (units.empty()) {
        engine::Log::Error("PlatformManager: no rewarded video unit for slot {}", index);
        return {};
    }
    // With two units, slots 0 and 1 get their own, while slots 2 and -1 both fall back to unit 0.
    if (index >= 0 && static_cast<size_t>(index) < units.size()) return units[index];
    return units[0];
}

bool PlatformManager::hasRewardVideoAD(int index) {
    std::string unit = SlotUnit(index);
    return !unit.empty() && hasRewardVideoAD(unit);
}

void PlatformManager::loadRewardVideoAD(int index) {
    std::string unit = SlotUnit(index);
    if (!unit.empty()) loadRewardVideoAD(unit);
}

void PlatformManager::showRewardVideoAD(int index,
                                        std::function<void(const std::string&)> rewardDoneCallBack,
                                        std::function<void()> rewardCancelCallBack) {
    AndroidSDKListener* listener = AndroidSDKListener::Instance();
    if (!listener) return;
    VideoUnits();
    // The guard comes before the callbacks are stored: a second caller must not take over the
    // open video's reward. It hears no in a later frame and shows its own tip.
    if (listener->isEnterVideoBtn) {
        // The refusal goes through CallLater and not a direct call, so the caller's cancel code
        // does not run inside its own request.
        listener->CallLater(std::move(rewardCancelCallBack));
        return;
    }
    const std::string unit = SlotUnit(index);
    if (unit.empty() || !hasRewardVideoAD(unit)) {
        listener->CallLater(std::move(rewardCancelCallBack));
        return;
    }
    // Callbacks, flag and unit are all stored before the video is shown, so an event raised during
    // the show call already finds them.
    listener->rewardDoneCallBack = std::move(rewardDoneCallBack);
    listener->rewardCancelCallBack = std::move(rewardCancelCallBack);
    listener->isEnterVideoBtn = true;
    listener->openVideoUnit = unit;
    showRewardVideoAD(unit);
}

bool PlatformManager::hasRewardVideoAD(const std::string& id) {
    return platform->hasRewardVideoAD(id);
}

void PlatformManager::loadRewardVideoAD(const std::string& id) {
    // Lets a unit through only when it is known and not marked REQUEST. The state changes before
    // the platform call, so a result recorded during that call is not overwritten.
    auto it = currentAdState.find(id);
    if (it == currentAdState.end()) {
        engine::Log::Error("id = {} 不存在currentAdState字典中", id);
        return;
    }
    if (it->second == AdState::REQUEST) {
        engine::Log::Info("adState = {} 重复请求广告", static_cast<int>(it->second));
        return;
    }
    it->second = AdState::REQUEST;
    platform->loadRewardVideoAD(id);
    trackRichEvent(InAppEventNames::LOADKELVOADS);
}

// Shows the unit directly. The open-video flag, the availability check and the callbacks belong to
// the slot overload, so a direct call goes without them.
void PlatformManager::showRewardVideoAD(const std::string& id) {
    platform->showRewardVideoAD(id);
    trackRichEvent(InAppEventNames::SHOWKELVOADS);
}

void PlatformManager::reportEvent(const std::string& eventName, const std::string& eventValue) {
    engine::Trace::Event("event", "{} {}", eventName, eventValue);
    platform->reportEvent(eventName, eventValue);
}

void PlatformManager::setAdditionalData(const std::string& eventkey,
                                        const std::string& eventValue) {
    platform->setAdditionalData(eventkey, eventValue);
}

std::string PlatformManager::GetAnalyticsUID() {
    return platform->GetAnalyticsUID();
}

void PlatformManager::showSDKActivity() {
    platform->showSDKActivity();
}

void PlatformManager::closeSDKActivity() {
    platform->closeSDKActivity();
}

void PlatformManager::setIncome(const std::string& num, const std::string& type,
                                const std::string& id, const std::string& currency,
                                const std::string& orderid, const std::string& receiptid,
                                const std::string& quantity) {
    platform->setIncome(num, type, id, currency, orderid, receiptid, quantity);
}

void PlatformManager::setIncomeOwe(const std::string& num, const std::string& type,
                                   const std::string& id, const std::string& currency,
                                   const std::string& orderid, const std::string& receiptid,
                                   const std::string& quantity) {
    platform->setIncomeOwe(num, type, id, currency, orderid, receiptid, quantity);
}

void PlatformManager::trackRichEvent(const std::string& eventName) {
    // The list is a member reused by each call, so the previous count has to go before the new one
    // is added. The count is read before it is increased: the first event of a run carries 0, the
    // next one 1, whichever overload sends it.
    eventValues.Remove(InAppEventNames::COUNT);
    eventValues.Add(InAppEventNames::COUNT, afCount++);
    reportEvent(eventName, eventValues.WireText());
}

// Works on its own copy of the values, so the count pair does not appear in the caller's list.
void PlatformManager::trackRichEvent(const std::string& eventName, EventValues values) {
    // The count is always the last pair, even when a caller put one in.
    values.Remove(InAppEventNames::COUNT);
    values.Add(InAppEventNames::COUNT, afCount++);
    reportEvent(eventName, values.WireText());
}

void PlatformManager::trackRichEvent(const std::string& eventName, const EventValues* values) {
    if (!values) return;
    trackRichEvent(eventName, *values);
}

std::string PlatformManager::Localize(int textId) {
    auto* tables = engine::Facade::Instance().RetrieveProxy<DataTableProxy>(DataTableProxy::NAME);
    // Without the table proxy the result is an empty string, so callers cannot tell it from an
    // empty text.
    if (!tables) {
        engine::Log::Warning("PlatformManager::Localize: no DataTableProxy for text {}", textId);
        return {};
    }
    return tables->GetLocalization(textId);
}

// Distance, start position and colour are fixed here, so a caller chooses only the text.
void PlatformManager::OpenTips(const std::string& content) {
    OpenTipsParam param;
    param.content = content;
    param.distance = 200;
    param.startPos = {0, 400};
    param.col = {1, 1, 1, 1};
    engine::Facade::Instance().SendNotification("OpenTipsCommand", param);
}

}  // namespace game
