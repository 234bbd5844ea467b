#pragma once

#include "engine/core/Handle.h"
#include "engine/mvc/Mediator.h"

#include <map>
#include <string>

namespace game {

class UIWindow;

// Keeps the open tip windows by uid and closes each on its "CLOSEWINDOW". One mediator serves
// every tip; the UI manager registers it with an empty map when the first tip opens.
class CommonTipsMediator : public engine::Mediator {
public:
    static constexpr const char* NAME = "Game.CommonTipsMediator";
    static constexpr const char* CREATETIPS = "CREATETIPS";
    static constexpr const char* CLOSEWINDOW = "CLOSEWINDOW";

    explicit CommonTipsMediator(const std::any& view);

    std::vector<std::string> ListNotificationInterests() const override;
    void HandleNotification(const engine::Notification& notification) override;
    void OnRegister() override;

    // Held by handle: a tip closed behind our back reads as gone.
    std::map<std::string, engine::Handle<UIWindow>> m_Progress;
};

}  // namespace game
