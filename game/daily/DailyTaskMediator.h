#pragma once

#include "engine/mvc/Mediator.h"

namespace game {

class DailyTaskWindow;

// Redraws the open daily tasks page when the score changes and when claimed points land.
class DailyTaskMediator : public engine::Mediator {
public:
    static constexpr const char* NAME = "Game.DailyTaskMediator";
    static constexpr const char* UPDATEDAILYTASKPOINT = "UPDATEDAILYTASKPOINT";

    explicit DailyTaskMediator(const std::any& view);

    void OnRegister() override;
    std::vector<std::string> ListNotificationInterests() const override;
    void HandleNotification(const engine::Notification& notification) override;

    DailyTaskWindow* window = nullptr;
};

}  // namespace game
