#pragma once

#include "engine/android/AndroidSide.h"
#include "engine/core/Runtime.h"
#include "engine/mvc/Facade.h"
#include "engine/mvc/Proxy.h"
#include "game/data/tables/DataTableProxy.h"
#include "game/data/tables/GameConsts.h"
#include "game/data/ui/OpenTipsParam.h"
#include "game/platform/ChannelData.h"
#include "game/platform/IAdClosedHandler.h"
#include "game/platform/IShopPurchaseHandler.h"
#include "game/platform/PlatformManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace platform_test {

// The shop as the platform sees it: records what it is told.
struct FakeShop : engine::Proxy, game::IShopPurchaseHandler {
    FakeShop() : engine::Proxy(RegisteredName) {}
    // Empty unless a test fills it; GetAllPurchaseId hands it back as it stands.
    std::string productIds;
    std::vector<std::string> purchases;  // "sku orderId isNormal"
    std::vector<std::string> failures;
    std::string GetAllPurchaseId() override { return productIds; }
    bool OnPurchaseHandle(const std::string& purchaseId, const std::string& orderId,
                          const std::string& isNormalPurchase) override {
        purchases.push_back(purchaseId + " " + orderId + " " + isNormalPurchase);
        // Every order is accepted, even one seen before, so repeated deliveries show up as
        // repeated entries.
        return true;
    }
    void OnPurchaseFailedHandle(const std::string& msg) override { failures.push_back(msg); }
};

// Counts how often it is told and answers with a notification each time, so a test can check both
// the call and what it sets off.
struct FakeLevelState : engine::Proxy, game::IAdClosedHandler {
    FakeLevelState() : engine::Proxy(RegisteredName) {}
    int told = 0;
    void OnReciveFailedHandle() override {
        ++told;
        SendNotification("ON_AD_FORCEDLAUNCH");
    }
};

// The units are pasted in unescaped, so a quote or backslash in them would break the JSON. For
// u0$u1 the field reads "REWARD_VIDEO_POS_ID":"u0$u1".
inline std::string SdkJson(const std::string& videoUnits) {
    return R"({"appId":"test","adInfo":{"BANNER_POS_ID":"b1","REWARD_VIDEO_POS_ID":")" +
           videoUnits + R"(","INTERSTITIAL_POS_ID":"i1"}})";
}

inline game::ChannelData Channel(const std::string& sdkJson) {
    game::ChannelData data;
    data.channelName = "Tarn";
    data.bundleId = "com.example.game";
    data.bundleName = "game_{0}_{1}";
    data.appVersion = "1.2";
    data.resVersion = "7";
    // Both kinds of build get the same JSON, so tests using this data do not depend on the log
    // switch.
    data.sdkJsonDebugParams = sdkJson;
    data.sdkJsonReleaseParams = sdkJson;
    return data;
}

// Records notifications by name, with the tip texts apart.
struct Notifications {
    std::vector<std::string> names;
    std::vector<std::string> tips;
    // The facade's handle for the listener; the destructor needs it to remove the right one.
    int id;
    Notifications() {
        // The callback keeps this object's address, so the object must stay where it was built: a
        // copy would not be listened to, and its destructor would remove the original's listener.
        id = engine::Facade::Instance().AddListener([this](const engine::Notification& n) {
            names.push_back(n.Name());
            // A tip is kept only if its body really is an OpenTipsParam, so names may hold more
            // tip commands than tips has texts.
            if (n.Name() == "OpenTipsCommand")
                if (const auto* p = n.BodyAs<game::OpenTipsParam>()) tips.push_back(p->content);
        });
    }
    ~Notifications() { engine::Facade::Instance().RemoveListener(id); }
    // Matches the whole name and counts repeats; a name never seen gives 0.
    int Count(const std::string& name) const {
        return static_cast<int>(std::count(names.begin(), names.end(), name));
    }
};

// The language table with the platform's texts: id n reads "text n".
inline void RegisterTexts() {
    engine::Json rows = engine::Json::object();
    // Three ids outside the unbroken run 49901 to 49911 added below, which makes 14 rows in all.
    std::vector<int> ids = {49203, 49912, 49913};
    for (int id = 49901; id <= 49911; ++id) ids.push_back(id);
    for (int id : ids) {
        const std::string text = "text " + std::to_string(id);
        // Both languages get the same text, so the expected tips do not depend on which one is
        // selected.
        rows[std::to_string(id)] = {{"CN", text}, {"EN", text}};
    }
    engine::Facade::Instance().RegisterProxy(std::make_unique<game::DataTableProxy>(
        std::vector<game::TableText>{{game::GameConsts::DataTable::Language, rows.dump()}}));
}

// Advances simulated time in steps of 0.05 seconds, so Wait(0.05f) is one step and longer waits
// run many frames.
inline void Wait(float seconds) {
    engine::Runtime::Get().StepSeconds(seconds, 0.05f);
}

// Passes its own channel data, so a test does not depend on the shipped asset. The default holds
// two video units, u0 and u1, joined by a dollar sign.
inline game::PlatformManager* StartPlatform(const std::string& videoUnits = "u0$u1") {
    game::PlatformManager* manager = game::PlatformManager::instance();
    game::ChannelData channel = Channel(SdkJson(videoUnits));
    manager->StartUp("", &channel);
    return manager;
}

// Events given to the SDK's "reportEvent", as "name text".
inline std::vector<std::string> ReportedEvents() {
    std::vector<std::string> out;
    // Reads the SDK's whole list of events without clearing it, so a second call in the same test
    // returns the earlier ones too.
    for (const auto& e : engine::PublisherSdk::Get().Events())
        out.push_back(e.first + " " + e.second);
    return out;
}

}  // namespace platform_test
