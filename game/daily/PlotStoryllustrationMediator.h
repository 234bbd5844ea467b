#pragma once

#include "engine/core/Handle.h"
#include "engine/mvc/Mediator.h"

namespace game {

class UIWindow;

// Turns the illustration's page (or closes it) when the page's animation ends.
class PlotStoryllustrationMediator : public engine::Mediator {
public:
    static constexpr const char* NAME = "Game.PlotStoryllustrationMediator";
    static constexpr const char* SHOWPLOTSTORYCOMPLETE = "SHOWPLOTSTORYCOMPLETE";

    explicit PlotStoryllustrationMediator(const std::any& view);

    std::vector<std::string> ListNotificationInterests() const override;
    void HandleNotification(const engine::Notification& notification) override;
    void OnRegister() override;

    engine::Handle<UIWindow> window;
};

}  // namespace game
