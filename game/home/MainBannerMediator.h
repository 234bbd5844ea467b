#pragma once

#include "engine/mvc/Mediator.h"

namespace game {

class MainBannerWindow;

// Feeds the banner the profile's changes and the queued experience and diamond effects.
class MainBannerMediator : public engine::Mediator {
public:
    static constexpr const char* NAME = "Game.MainBannerMediator";

    explicit MainBannerMediator(const std::any& view);

    void OnRegister() override;
    std::vector<std::string> ListNotificationInterests() const override;
    void HandleNotification(const engine::Notification& notification) override;

    MainBannerWindow* window = nullptr;
};

}  // namespace game
