#pragma once

#include "engine/core/Handle.h"
#include "engine/mvc/Mediator.h"

#include <map>
#include <string>
#include <vector>

namespace game {

class UIWindow;

// Keeps the occupy points' progress panels by point uid and passes their progress on.
class OccupyPointMediator : public engine::Mediator {
public:
    static constexpr const char* NAME = "Game.OccupyPointMediator";
    static constexpr const char* CREATE_OCCUPYPROGRESS = "CREATE_OCCUPYPROGRESS";
    static constexpr const char* DESTROY_OCCUPYPROGRESS = "DESTROY_OCCUPYPROGRESS";
    static constexpr const char* CHANGE_OCCUPYPROGRESS = "CHANGE_OCCUPYPROGRESS";
    static constexpr const char* CLOSEALLWINDOW = "CLOSEALLWINDOW";

    explicit OccupyPointMediator(const std::any& view);

    std::map<std::string, engine::Handle<UIWindow>> m_Progress;

    void OnRegister() override;
    std::vector<std::string> ListNotificationInterests() const override;
    void HandleNotification(const engine::Notification& notification) override;
    void CloseAllWindow();
};

}  // namespace game
