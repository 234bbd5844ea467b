#pragma once

#include "engine/core/Handle.h"
#include "engine/mvc/Mediator.h"

#include <map>
#include <string>

namespace game {

class UIWindow;

// Keeps the open flying-reward windows by uid and closes each on its "CLOSEWINDOW". One
// mediator serves every effect window; the UI manager registers it with the first one.
class CollectEffectMediator : public engine::Mediator {
public:
    static constexpr const char* NAME = "Game.CollectEffectMediator";
    static constexpr const char* CREATEWINDOW = "CREATEWINDOW";
    static constexpr const char* CLOSEWINDOW = "CLOSEWINDOW";

    explicit CollectEffectMediator(const std::any& view);

    std::vector<std::string> ListNotificationInterests() const override;
    void HandleNotification(const engine::Notification& notification) override;

    UIWindow* uiWindow = nullptr;  // read by nothing
    // Held by handle: a window closed behind our back reads as gone.
    std::map<std::string, engine::Handle<UIWindow>> m_Progress;
};

}  // namespace game
