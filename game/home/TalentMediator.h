/*
 * Declares the mediator that ties two notification names to one overlay; window has to be bound in
 * OnRegister before a notification has any effect.
 */
#pragma once

#include "engine/mvc/Mediator.h"

namespace game {

class TalentFloatUI;

// Hands the talent toggles' selections to the talent overlay.
class TalentMediator : public engine::Mediator {
public:
    static constexpr const char* NAME = "Game.TalentMediator";
    static constexpr const char* ENABLE_TALENT_DETAIL = "ENABLE_TALENT_DETAIL";
    static constexpr const char* DISABLE_TALENT_DETAIL = "DISABLE_TALENT_DETAIL";

    explicit TalentMediator(const std::any& view);

    void OnRegister() override;
    std::vector<std::string> ListNotificationInterests() const override;
    void HandleNotification(const engine::Notification& notification) override;

    // Not owned; null until OnRegister finds a TalentFloatUI as the view.
    TalentFloatUI* window = nullptr;
};

}  // namespace game
