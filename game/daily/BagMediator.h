#pragma once

#include "engine/mvc/Mediator.h"

namespace game {

class BagWindow;

// Shows the details of the row the player selects in the bag.
class BagMediator : public engine::Mediator {
public:
    static constexpr const char* NAME = "Game.BagMediator";

    explicit BagMediator(const std::any& view);

    void OnRegister() override;
    std::vector<std::string> ListNotificationInterests() const override;
    void HandleNotification(const engine::Notification& notification) override;

    BagWindow* window = nullptr;
};

}  // namespace game
