#pragma once

#include "engine/mvc/Mediator.h"
#include "game/battle_ui/WorldWindowTable.h"

#include <string>
#include <vector>

namespace game {

// Keeps the occupy points' progress panels by point uid and passes their progress on.
class OccupyPointMediator : public engine::Mediator {
public:
    static constexpr const char* NAME = "Game.OccupyPointMediator";
    static constexpr const char* CREATE_OCCUPYPROGRESS = "CREATE_OCCUPYPROGRESS";
    static constexpr const char* DESTROY_OCCUPYPROGRESS = "DESTROY_OCCUPYPROGRESS";
    static constexpr const char* CHANGE_OCCUPYPROGRESS = "CHANGE_OCCUPYPROGRESS";
    static constexpr const char* CLOSEALLWINDOW = "CLOSEALLWINDOW";

    explicit OccupyPointMediator(const std::any& view);

    WorldWindowTable table;
    // Its windows by uid.
    std::map<std::string, engine::Handle<UIWindow>>& m_Progress = table.windows;

    void OnRegister() override;
    std::vector<std::string> ListNotificationInterests() const override;
    void HandleNotification(const engine::Notification& notification) override;
    void CloseAllWindow();
};

}  // namespace game
