#pragma once

namespace game {

// What the platform services need of the level state: the level state's proxy, registered as
// "SceneProxy", implements it and is told after every closed rewarded video.
class IAdClosedHandler {
public:
    static constexpr const char* RegisteredName = "SceneProxy";

    virtual ~IAdClosedHandler() = default;
    // Sends "ON_AD_FORCEDLAUNCH".
    virtual void OnReciveFailedHandle() = 0;
};

}  // namespace game
