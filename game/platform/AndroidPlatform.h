/*
 * Declares the Android side of the IPlatform interface, so code that holds an IPlatform reaches
 * these methods by virtual call. Four of them return a result directly. The others are void, so
 * what comes of a login, a purchase or an ad cannot be learned from the call itself. The class
 * declares no data members and so adds no state of its own to what IPlatform brings.
 */
#pragma once

#include "game/platform/IPlatform.h"

namespace game {

// The platform on Android: the publisher SDK's static methods through AndroidSDKHelper, and
// the ad-mediation package for ads.
class AndroidPlatform : public IPlatform {
public:
    void Init() override;
    std::string GetUUID() override;
    void InitSDK(const std::string& json) override;
    void DownloadGame(const engine::JavaArgs& paramList) override;
    // Not marked override, unlike the rest, so the compiler does not check it against IPlatform.
    void RestartApp();
    void GoogleLogin() override;
    void GoogleLoginOut() override;
    void GooglePlay(const std::string& purchaseID) override;
    void GoogleplayAddOrder() override;
    std::string GoogleGetPrice(const std::string& purchaseIDList) override;
    void FacebookLogin() override;
    void FacebookLoginOut() override;
    void FacebookFastLogin() override;
    void showBanner(const std::string& id) override;
    void clonsBanner(const std::string& id) override;
    void LoadInterstitialAD(const std::string& id) override;
    void showUnifiedInterstitialAD(const std::string& id) override;
    bool hasRewardVideoAD(const std::string& id) override;
    void loadRewardVideoAD(const std::string& id) override;
    void showRewardVideoAD(const std::string& id) override;
    void reportEvent(const std::string& eventName, const std::string& eventValue) override;
    void setAdditionalData(const std::string& eventkey, const std::string& eventValue) override;
    // Seven texts in a row: the compiler accepts them in any order, so a caller must match this
    // order exactly. setIncomeOwe takes the same list.
    void setIncome(const std::string& num, const std::string& type, const std::string& id,
                   const std::string& currency, const std::string& orderid,
                   const std::string& receiptid, const std::string& quantity) override;
    void setIncomeOwe(const std::string& num, const std::string& type, const std::string& id,
                      const std::string& currency, const std::string& orderid,
                      const std::string& receiptid, const std::string& quantity) override;
    std::string GetAnalyticsUID() override;
    void showSDKActivity() override;
    void closeSDKActivity() override;
};

}  // namespace game
