#pragma once

#include "engine/mvc/Mediator.h"

namespace game {

class MainGiftWindow;

// Closes the gift pop-up once its purchase has flown off and shows the next queued automatic
// gift, while that function is unlocked.
class MainGiftMediator : public engine::Mediator {
public:
    static constexpr const char* NAME = "Game.MainGiftMediator";
    static constexpr const char* CLOSEMAINGIFTWINDOW = "CLOSEMAINGIFTWINDOW";

    explicit MainGiftMediator(const std::any& view);

    void OnRegister() override;
    std::vector<std::string> ListNotificationInterests() const override;
    void HandleNotification(const engine::Notification& notification) override;

    MainGiftWindow* window = nullptr;
};

}  // namespace game
