/*
 * Declares the link between the battle's notifications and one TaskComponent, which is handed over
 * boxed at construction, unwrapped in OnRegister and fed from HandleNotification.
 */
#pragma once

#include "engine/mvc/Mediator.h"

#include <any>
#include <string>
#include <vector>

namespace game {

class TaskComponent;

// Turns the battle's notifications into the task component's counters.
class TaskMediator : public engine::Mediator {
public:
    static constexpr const char* NAME = "TaskMediator";
    static constexpr const char* MONSTERDIE_ADDSCORE = "MONSTERDIE_ADDSCORE";
    static constexpr const char* NPCCREATECOMPLATE = "NPCCREATECOMPLATE";
    static constexpr const char* COLLECTITEM = "COLLECTITEM";
    static constexpr const char* STRTLEVELTIMER = "STRTLEVELTIMER";

    explicit TaskMediator(const std::any& component);

    // Borrowed, not owned. Null before OnRegister, after OnRemove and when the view holds another
    // type; HandleNotification then does nothing.
    TaskComponent* taskComponent = nullptr;

    void OnRegister() override;
    void OnRemove() override;
    std::vector<std::string> ListNotificationInterests() const override;
    void HandleNotification(const engine::Notification& notification) override;
};

}  // namespace game
