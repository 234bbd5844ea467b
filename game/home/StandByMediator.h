#pragma once

#include "engine/mvc/Mediator.h"

namespace game {

class StandByWindow;

// Feeds the stand-by page its unlocks, the home scene's arrival and the hero's events.
class StandByMediator : public engine::Mediator {
public:
    static constexpr const char* NAME = "Game.StandByMediator";
    static constexpr const char* REFRESH_GIFTUI = "REFRESH_GIFTUI";
    static constexpr const char* REFRESH_SIGNINREWARD = "REFRESH_SIGNINREWARD";

    explicit StandByMediator(const std::any& view);

    void OnRegister() override;
    std::vector<std::string> ListNotificationInterests() const override;
    void HandleNotification(const engine::Notification& notification) override;

    StandByWindow* window = nullptr;
};

}  // namespace game
