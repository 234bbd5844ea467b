#pragma once

#include "engine/mvc/Mediator.h"

namespace game {

class FloatingBoxWindow;

// The banner's shop button, pressed over the floating box's reward, acts as its back button.
class FloatingBoxMediator : public engine::Mediator {
public:
    static constexpr const char* NAME = "Game.FloatingBoxMediator";

    explicit FloatingBoxMediator(const std::any& view);

    void OnRegister() override;
    std::vector<std::string> ListNotificationInterests() const override;
    void HandleNotification(const engine::Notification& notification) override;

    FloatingBoxWindow* window = nullptr;
};

}  // namespace game
