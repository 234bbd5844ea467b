#pragma once

#include "engine/android/JavaValue.h"
#include "framework/kit/SingletonBehaviour.h"
#include "framework/kit/TimerTask.h"
#include "game/platform/AdState.h"
#include "game/platform/ChannelData.h"
#include "game/platform/EventValues.h"
#include "game/platform/IPlatform.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#ifndef GAME_CRASH_REPORT_APP_ID
#define GAME_CRASH_REPORT_APP_ID "0000000000"
#endif

namespace game {

// The one way game code reaches the platform side: the publisher SDK (purchases, prices,
// analytics, logins), the crash reporter and the ad package (rewarded videos by slot).
class PlatformManager : public Singleton<PlatformManager> {
public:
    // The remote ad configuration (InitWebData, which start-up does not run). Over TLS: the
    // form carries the channel's key.
    static constexpr const char* Uri_First =
        "https://config-a.tarn.invalid:10098/tarn/configcenter/query/config?";
    static constexpr const char* Uri_Second =
        "https://config-b.tarn.invalid:10098/tarn/configcenter/query/config?";
    static constexpr const char* APPNAME = "appname";
    static constexpr const char* ENV = "env";
    static constexpr const char* KEY = "key";
    static constexpr const char* APPNAME_VALUE = "qorv";
    static constexpr const char* CrashReportAppId = GAME_CRASH_REPORT_APP_ID;
    // The settings asset of the publisher channel.
    static constexpr const char* ChannelAssetName = "Tarn";

    std::string REWARD_VIDEO_POS_ID;                // "$"-separated rewarded units of the SDK JSON
    std::string REWARD_VIDEO_POS_ID_SECOND;         // the remote configuration's answer, when asked
    std::map<std::string, std::string> wwwSDKForm;  // the remote configuration query
    std::unique_ptr<IPlatform> platform;
    EventValues eventValues;  // of the one-argument trackRichEvent: only "af_count"
    TimerHandle afHeartTimer;
    int afCount = 0;
    std::vector<std::string> reward_VideoArray;  // slot i is element i
    std::map<std::string, AdState> currentAdState;

    void Init() override;
    void Dispose() override {}

    // Loads the channel asset "Tarn" and starts everything; env is not used.
    void StartUp(const std::string& env);
    // The same over channel settings already at hand; none stands for a missing asset.
    void StartUp(const std::string& env, const ChannelData* channelAsset);

    void InitVideoAd();
    // Asks the remote configuration for the rewarded units (start-up does not): the first
    // endpoint, then the second when the first fails. The key comes from the channel.
    void InitWebData(const std::string& env);
    void InitWebData(const std::string& env, const std::string& firstUri,
                     const std::string& secondUri);
    void InitChannelSDK(const std::string& json);
    void StartDownloadGame(const engine::JavaArgs& paramList);
    void OnDownloadGameProgressValueChange(int progress) { (void)progress; }
    void OnDownloadGameFinished(bool succeed) { (void)succeed; }
    std::string GetUUID();
    void GoogleLogin();
    void GoogleLoginOut();
    void FacebookLogin();
    void FacebookFastLogin();
    void FacebookLoginOut();
    // A store purchase; refused with tip 49913 while another one is open.
    void GooglePlay(const std::string& purchaseID);
    std::string GoogleGetPrice(const std::string& purchaseIDList);
    void GoogleplayAddOrder();
    void showBanner(const std::string& id);
    void clonsBanner(const std::string& id);
    void LoadInterstitialAD(const std::string& id);
    void showUnifiedInterstitialAD(const std::string& id);

    // Rewarded videos by slot: 0 revive, level result and chests; 1 floating box, bag,
    // stamina and shop offers. A slot past the list uses unit 0.
    bool hasRewardVideoAD(int index);
    void loadRewardVideoAD(int index);
    // done gets "android success" once the reward is earned; cancel runs, in a later frame,
    // when no video can be shown now.
    void showRewardVideoAD(int index, std::function<void(const std::string&)> rewardDoneCallBack,
                           std::function<void()> rewardCancelCallBack);
    bool hasRewardVideoAD(const std::string& id);
    void loadRewardVideoAD(const std::string& id);
    void showRewardVideoAD(const std::string& id);

    void reportEvent(const std::string& eventName, const std::string& eventValue);
    void setAdditionalData(const std::string& eventkey, const std::string& eventValue);
    std::string GetAnalyticsUID();
    void showSDKActivity();
    void closeSDKActivity();
    void setIncome(const std::string& num, const std::string& type, const std::string& id,
                   const std::string& currency, const std::string& orderid,
                   const std::string& receiptid, const std::string& quantity);
    void setIncomeOwe(const std::string& num, const std::string& type, const std::string& id,
                      const std::string& currency, const std::string& orderid,
                      const std::string& receiptid, const std::string& quantity);

    // Analytics: the pairs in order, then "af_count" with the run's running count.
    void trackRichEvent(const std::string& eventName);
    void trackRichEvent(const std::string& eventName, EventValues eventValues);
    // A missing map sends nothing and leaves the count alone.
    void trackRichEvent(const std::string& eventName, const EventValues* eventValues);

    // The "Language_C" text of id in the chosen language.
    static std::string Localize(int textId);

private:
    // A rising tip, as "OpenTipsCommand".
    static void OpenTips(const std::string& content);
    void StartCrashReporter();
    void StartHeartBeat();
    std::vector<std::string>& VideoUnits();
    // The unit of a slot; empty when there are no rewarded units at all.
    std::string SlotUnit(int index);
};

}  // namespace game
