/*
 * Separates game code from the device platform: callers see these operations and an implementation
 * carries them out. PlatformManager owns the object, calls Init on it right after creating it, and
 * later passes InitSDK the channel's JSON; the store and ad calls of start-up follow. Rewarded
 * videos are addressed here by unit id, since slots are already resolved in PlatformManager.
 */
#pragma once

#include "engine/android/JavaValue.h"

#include <string>

namespace game {

// Every platform operation of the game, declared once; AndroidPlatform implements them.
class IPlatform {
public:
    // PlatformManager deletes the implementation through a std::unique_ptr<IPlatform>, which would
    // be undefined behaviour without a virtual destructor.
    virtual ~IPlatform() = default;

    virtual void Init() = 0;
    virtual std::string GetUUID() = 0;
    virtual void InitSDK(const std::string& json) = 0;
    virtual void DownloadGame(const engine::JavaArgs& paramList) = 0;
    virtual void GoogleLogin() = 0;
    virtual void GoogleLoginOut() = 0;
    virtual void GooglePlay(const std::string& purchaseID) = 0;
    virtual void GoogleplayAddOrder() = 0;
    virtual std::string GoogleGetPrice(const std::string& purchaseIDList) = 0;
    virtual void FacebookLogin() = 0;
    virtual void FacebookLoginOut() = 0;
    virtual void FacebookFastLogin() = 0;
    virtual void showBanner(const std::string& id) = 0;
    virtual void clonsBanner(const std::string& id) = 0;
    virtual void LoadInterstitialAD(const std::string& id) = 0;
    virtual void showUnifiedInterstitialAD(const std::string& id) = 0;
    virtual bool hasRewardVideoAD(const std::string& id) = 0;
    // PlatformManager::loadRewardVideoAD drops unknown ids and units still marked REQUEST before
    // it gets here.
    virtual void loadRewardVideoAD(const std::string& id) = 0;
    virtual void showRewardVideoAD(const std::string& id) = 0;
    // For trackRichEvent, eventValue is the text of the whole list of pairs, "af_count" last, not
    // a single value.
    virtual void reportEvent(const std::string& eventName, const std::string& eventValue) = 0;
    virtual void setAdditionalData(const std::string& eventkey, const std::string& eventValue) = 0;
    virtual void setIncome(const std::string& num, const std::string& type, const std::string& id,
                           const std::string& currency, const std::string& orderid,
                           const std::string& receiptid, const std::string& quantity) = 0;
    virtual void setIncomeOwe(const std::string& num, const std::string& type,
                              const std::string& id, const std::string& currency,
                              const std::string& orderid, const std::string& receiptid,
                              const std::string& quantity) = 0;
    virtual std::string GetAnalyticsUID() = 0;
    virtual void showSDKActivity() = 0;
    virtual void closeSDKActivity() = 0;
};

}  // namespace game
