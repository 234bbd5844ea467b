#pragma once

#include "engine/mvc/Proxy.h"

#include <string>
#include <vector>

namespace game {

// The shop model. Registered at start-up with no products yet; the shop issue fills it.
class ShopProxy : public engine::Proxy {
public:
    static constexpr const char* NAME = "Game.ShopProxy";
    ShopProxy() : Proxy(NAME) {}

    // Store product ids of every commodity sold for store money.
    std::vector<std::string> GetAllPurchaseId() const { return {}; }
};

}  // namespace game
