#pragma once

#include "engine/mvc/Mediator.h"

namespace game {

class WeaponWindow;

// Carries the property panels', the preview's, the swipe's and the profile's news to the
// upgrade screen.
class WeaponMediator : public engine::Mediator {
public:
    static constexpr const char* NAME = "Game.WeaponMediator";

    explicit WeaponMediator(const std::any& view);

    void OnRegister() override;
    std::vector<std::string> ListNotificationInterests() const override;
    void HandleNotification(const engine::Notification& notification) override;

    WeaponWindow* window = nullptr;
};

}  // namespace game
