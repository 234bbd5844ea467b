#pragma once

#include <map>
#include <string>

namespace game {

// What the platform services need of the shop model. The shop's proxy, registered as
// "Game.ShopProxy", implements it; the platform fetches the proxy by that name and leaves the
// shop alone while none such is registered.
class IShopPurchaseHandler {
public:
    static constexpr const char* RegisteredName = "Game.ShopProxy";

    virtual ~IShopPurchaseHandler() = default;

    // The non-empty store product ids of the shop, joined by "|"; empty when there are none.
    virtual std::string GetAllPurchaseId() = 0;
    // A well-formed purchase result: grants the goods, shows the tip, reports the revenue.
    // True when the goods were granted (the profile changed and wants its save); a refused or
    // repeated order changes nothing.
    virtual bool OnPurchaseHandle(const std::string& purchaseId, const std::string& orderId,
                                  const std::string& isNormalPurchase) = 0;
    // Shows msg as a rising tip.
    virtual void OnPurchaseFailedHandle(const std::string& msg) = 0;

    // The last price message: product id -> localised price text, plus "PriceCurrencyCode".
    std::map<std::string, std::string> priceDetails;
};

}  // namespace game
