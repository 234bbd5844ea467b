#pragma once

#include "engine/json/JsonUtil.h"

#include <map>
#include <string>
#include <vector>

namespace engine {

// How the simulated publisher SDK answers one store purchase.
struct PurchaseOutcome {
    enum class Kind { Success, Error, Raw, NoAnswer };
    Kind kind = Kind::Success;
    std::string isNormalPurchase = "1";  // Success: the flag of the result
    std::string orderId;                 // Success: this order id; empty: the store's next one
    std::string errorText;               // Error: the text of "GooglePlayError" (a code: "-3".."8")
    std::string rawText;                 // Raw: sent as the purchase result as it is
};

// An order the store holds from an earlier run, delivered at "googleplayAddOrder".
struct PendingOrder {
    std::string sku;
    std::string orderId;
    std::string isNormalPurchase = "1";
};

// How the ad package behaves for one unit (or all units without their own entry).
struct AdUnitBehaviour {
    bool fill = true;                         // a request ends in a loaded video
    std::string loadError = "No ads found.";  // the error text when it does not
    int failFirst = 0;                        // this many requests fail with loadError first
    bool reward = true;                       // false: the player closes the video early
    std::string playbackError;                // non-empty: showing fails with this text
};

// Every answer of the simulated Android side. The defaults let a normal player's run succeed.
// The file form (every member optional):
//   {"publisher": {"replyDelay": 0, "uuid": "...", "analyticsUid": "...",
//                  "purchase": {"default": OUTCOME, "products": {"<product id>": OUTCOME}},
//                  "prices": {"currency": "USD", "default": "$0.99",
//                             "products": {"<product id>": "$4.99"}, "reply": "<raw text>"},
//                  "pendingOrders": [{"sku": "...", "orderId": "...", "isNormalPurchase": "1"}],
//                  "login": {"google": true, "facebook": true, "userId": "...", "userName": "..."},
//                  "download": true},
//    "ads": {"initDelay": 0.2, "loadDelay": 0.5, "showSeconds": 1, "rewardLabel": "reward",
//            "rewardAmount": 1, "bannerHeight": 50, "interstitialFill": true, UNIT...,
//            "units": {"<unit id>": {UNIT...}}}}
//   OUTCOME: {"result": "success", "isNormalPurchase": "1", "orderId": "..."}
//            | {"result": "error", "code": 1}
//            | {"result": "raw", "text": "..."} | {"result": "none"}
//   UNIT: "fill": true, "loadError": "No ads found.", "failFirst": 0, "reward": true,
//         "playbackError": ""
struct AndroidSimConfig {
    // Publisher SDK
    float replyDelay = 0;  // real seconds before an answer message; 0 = next frame
    std::string uuid = "5f0c-sim-device-0001";
    std::string analyticsUid = "sim-analytics-0001";
    PurchaseOutcome defaultPurchase;
    std::map<std::string, PurchaseOutcome> purchases;  // by product id
    std::string currency = "USD";
    std::string defaultPrice = "$0.99";
    std::map<std::string, std::string> prices;  // product id -> price text
    bool hasPriceReply = false;
    std::string priceReply;  // when set, sent as the price message in place of the list
    std::vector<PendingOrder> pendingOrders;
    bool googleLogin = true;
    bool facebookLogin = true;
    std::string userId = "sim-user-0001";
    std::string userName = "Player";
    bool downloadSucceeds = true;

    // Ad package; seconds of real time
    float adInitDelay = 0.2f;
    float adLoadDelay = 0.5f;
    float adShowSeconds = 1.0f;  // from shown to reward and close
    std::string rewardLabel = "reward";
    double rewardAmount = 1;
    int bannerHeight = 50;
    bool interstitialFill = true;
    AdUnitBehaviour adDefaults;
    std::map<std::string, AdUnitBehaviour> adUnits;

    const PurchaseOutcome& PurchaseFor(const std::string& productId) const;
    const AdUnitBehaviour& AdUnit(const std::string& unitId) const;

    // Fields missing from the JSON keep their defaults; a field of the wrong kind, or a number
    // out of its range (delays 0..3600 s, failFirst 0..1e6, bannerHeight 0..10000, rewardAmount
    // 0..1e9), is an error naming the field.
    static bool FromJson(const Json& json, AndroidSimConfig& out, std::string& error);
    static bool LoadFile(const std::string& path, AndroidSimConfig& out, std::string& error);
};

}  // namespace engine
