#pragma once

#include "engine/android/AndroidMessageReceiver.h"
#include "framework/kit/SingletonBehaviour.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace game {

class IShopPurchaseHandler;

// The receiver of the Android side's messages: its object is named "AndroidSDKListener", the
// address the publisher SDK sends to. It also holds the open rewarded video's callbacks and the
// guards of the open video and the open purchase, and handles the ad package's video events.
class AndroidSDKListener : public SingletonBehaviour<AndroidSDKListener>,
                           public engine::AndroidMessageReceiver {
public:
    static constexpr const char* ObjectName = "AndroidSDKListener";

    std::function<void(const std::string&)> rewardDoneCallBack;
    std::function<void()> rewardCancelCallBack;
    bool isEnterVideoBtn = false;     // a rewarded video is being requested or shown
    bool isEnterPurchaseBtn = false;  // a store purchase is open
    std::string openVideoUnit;        // the unit of the video the guard is open for

    void OnInitialized() override;
    void OnUpdate(float delta) override;
    bool OnAndroidMessage(const std::string& method, const std::string& text) override;

    // Messages of the publisher SDK.
    void GooglePlayInfoReturn(const std::string& json);
    void GooglePlayError(const std::string& msg);
    void GoogleCommodityPriceInQuire(const std::string& msg);
    void GoogleLoginInfoReturn(const std::string& json);
    void FacebookLoginInfoReturn(const std::string& json);
    void LoginCallback(const std::string& msg);
    void LogoutCallback(const std::string& msg);
    void InstallApkCallback(const std::string& msg);
    void DownloadGameCallback(const std::string& msg);
    void DownloadGameProgressValueChangeCallback(const std::string& msg);
    void SDKLog(const std::string& msg);

    // Rewarded-video events, called by AdMediationSDK.
    void AdRewardedVideoLoadSuccess(const std::string& adUnitId);
    void AdRewardedVideoFailure(const std::string& adUnitId, const std::string& error);
    void AdRewardedVideoPlaybackError(const std::string& msg);
    void AdRewardedVideoCompleted(const std::string& adUnitId);
    void AdRewardedVideoClosed(const std::string& adUnitId);
    void AdRewardedVideoStarted(const std::string& msg);
    void ReLoadRewardedVideo(const std::string& adUnitId);

    // Runs fn in the listener's pass of a later frame, never inside the caller's call.
    void CallLater(std::function<void()> fn);
    // Real seconds the next retry of a unit waits after a download failure.
    float RetryDelay(const std::string& adUnitId) const;

    static IShopPurchaseHandler* Shop();

private:
    void BackToNoRequest(const std::string& adUnitId);
    void RetryLater(const std::string& adUnitId);
    static void SavePlayerData();

    struct Deferred {
        long long notBeforeFrame;
        std::function<void()> fn;
    };
    std::vector<Deferred> deferred;
    std::map<std::string, float> retryDelay;  // per unit, seconds
};

}  // namespace game
