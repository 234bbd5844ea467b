#pragma once

#include "engine/core/Log.h"
#include "engine/mvc/Proxy.h"
#include "game/platform/IShopPurchaseHandler.h"

#include <string>

namespace game {

// The shop model. Registered at start-up with no products yet; the shop issue fills it.
class ShopProxy : public engine::Proxy, public IShopPurchaseHandler {
public:
    static constexpr const char* NAME = "Game.ShopProxy";
    ShopProxy() : Proxy(NAME) {}

    std::string GetAllPurchaseId() override { return {}; }
    void OnPurchaseHandle(const std::string& purchaseId, const std::string& orderId,
                          const std::string& isNormalPurchase) override {
        (void)isNormalPurchase;
        engine::Log::Warning("ShopProxy::OnPurchaseHandle: no goods yet for {} ({})", purchaseId,
                             orderId);
    }
    void OnPurchaseFailedHandle(const std::string& msg) override { (void)msg; }
};

}  // namespace game
