#pragma once

#include "engine/mvc/Mediator.h"

namespace game {

class ShopWindow;

// Refreshes the shop's cells after purchases and jumps to the section the docker or the
// tutorial asks for.
class ShopMediator : public engine::Mediator {
public:
    static constexpr const char* NAME = "Game.ShopMediator";

    explicit ShopMediator(const std::any& view);

    void OnRegister() override;
    std::vector<std::string> ListNotificationInterests() const override;
    void HandleNotification(const engine::Notification& notification) override;

    ShopWindow* window = nullptr;
};

}  // namespace game
