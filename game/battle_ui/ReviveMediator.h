#pragma once

#include "engine/core/Handle.h"
#include "engine/mvc/Mediator.h"

namespace game {

class UIWindow;

// Lets the revive countdown run again once a rewarded video has closed.
class ReviveMediator : public engine::Mediator {
public:
    static constexpr const char* NAME = "Game.ReviveMediator";
    static constexpr const char* ON_AD_FORCEDLAUNCH = "ON_AD_FORCEDLAUNCH";

    explicit ReviveMediator(const std::any& view);

    std::vector<std::string> ListNotificationInterests() const override;
    void HandleNotification(const engine::Notification& notification) override;
    void OnRegister() override;

    engine::Handle<UIWindow> window;
};

}  // namespace game
