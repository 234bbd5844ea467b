#pragma once

#include "engine/core/Handle.h"
#include "engine/mvc/Mediator.h"

#include <any>
#include <string>
#include <vector>

namespace engine {
class Animator;
}

namespace game {

class UIWindow;

// The loading window ("LoadingView"): clouds close over the screen as it opens; once closed
// it sends "LoadSceneCommand" with the value it was opened with; "SET_CLOUD_OPEN" opens them
// again and the window closes when they are open.
class LoadingMediator : public engine::Mediator {
public:
    static constexpr const char* NAME = "Game.LoadingMediator";
    static constexpr const char* SET_CLOUD_OPEN = "SET_CLOUD_OPEN";
    static constexpr const char* ON_CLOUD_CLOSE = "ON_CLOUD_CLOSE";
    static constexpr const char* ON_CLOUD_OPEN = "ON_CLOUD_OPEN";

    UIWindow* window = nullptr;
    engine::Handle<engine::Animator> anime;
    int animeCloseHash = 0;

    explicit LoadingMediator(const std::any& view);

    std::vector<std::string> ListNotificationInterests() const override;
    void HandleNotification(const engine::Notification& notification) override;
    void OnRegister() override;
    void OnRemove() override;
};

}  // namespace game
