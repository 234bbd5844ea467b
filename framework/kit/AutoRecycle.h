#pragma once

#include "engine/scene/Component.h"
#include "framework/kit/TimerTask.h"

namespace game {

// Returns its object to the scene-object pool `delay` seconds of real time after each time it
// is shown (effects that end on their own).
class AutoRecycle : public engine::Component {
public:
    bool autoDestroy = false;  // removes itself when its object is hidden
    float delay = 1.0f;        // seconds of real time

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    bool IsWaiting() const { return wait.Get() != nullptr; }

    // Lets templates name "AutoRecycle" with the fields autoDestroy and delay.
    static void RegisterComponentTypes();

private:
    void BeginWait();
    void CancelWait();

    TimerHandle wait;
    bool started = false;
};

}  // namespace game
