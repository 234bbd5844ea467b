#pragma once

#include "engine/mvc/Mediator.h"

namespace game {

class BuyVipWindow;

// Tells the VIP pop-up of a purchase the shop model granted.
class BuyVipMediator : public engine::Mediator {
public:
    static constexpr const char* NAME = "Game.BuyVipMediator";

    explicit BuyVipMediator(const std::any& view);

    void OnRegister() override;
    std::vector<std::string> ListNotificationInterests() const override;
    void HandleNotification(const engine::Notification& notification) override;

    BuyVipWindow* window = nullptr;
};

}  // namespace game
