#pragma once

#include "engine/mvc/Mediator.h"

namespace game {

class WeaponDetailsWindow;

// Redraws the weapon cards after an equip, a level-up or a star-up, and on return from the
// upgrade screen.
class WeaponDetailsMediator : public engine::Mediator {
public:
    static constexpr const char* NAME = "Game.WeaponDetailsMediator";

    explicit WeaponDetailsMediator(const std::any& view);

    void OnRegister() override;
    std::vector<std::string> ListNotificationInterests() const override;
    void HandleNotification(const engine::Notification& notification) override;

    WeaponDetailsWindow* window = nullptr;
};

}  // namespace game
