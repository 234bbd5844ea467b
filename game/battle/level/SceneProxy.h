#pragma once

#include "engine/mvc/Proxy.h"
#include "game/platform/IAdClosedHandler.h"

namespace game {

// The state of the level being played. Registered at start-up; the level-state issue fills it.
// The platform tells it about every closed rewarded video.
class SceneProxy : public engine::Proxy, public IAdClosedHandler {
public:
    static constexpr const char* NAME = "SceneProxy";
    SceneProxy() : Proxy(NAME) {}

    // The revive window resumes its countdown on this.
    void OnReciveFailedHandle() override { SendNotification("ON_AD_FORCEDLAUNCH"); }
};

}  // namespace game
