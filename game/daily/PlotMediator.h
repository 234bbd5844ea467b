#pragma once

#include "engine/core/Handle.h"
#include "engine/mvc/Mediator.h"

namespace game {

class UIWindow;

// Starts the dialogue box's first line when its opening animation ends, closes it on request,
// and hands a guide's dialogue start to the tutorial.
class PlotMediator : public engine::Mediator {
public:
    static constexpr const char* NAME = "Game.PlotMediator";
    static constexpr const char* SHOWPLOTDIALOG = "SHOWPLOTDIALOG";
    static constexpr const char* CLOSEPLOTWINDOW = "CLOSEPLOTWINDOW";

    explicit PlotMediator(const std::any& view);

    std::vector<std::string> ListNotificationInterests() const override;
    void HandleNotification(const engine::Notification& notification) override;
    void OnRegister() override;

    engine::Handle<UIWindow> window;
};

}  // namespace game
