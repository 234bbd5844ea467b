#pragma once

#include "engine/core/Handle.h"
#include "engine/mvc/Notifier.h"
#include "framework/kit/TimerTask.h"

namespace game {

// A notifier that can also be driven once per frame: EnableUpdate(true) adds an every-frame
// timer task that calls OnUpdate with the timer service's frame delta. The root of every UI
// node (UIComponent, UIWindow).
class Updatable : public engine::Notifier, public engine::Trackable {
public:
    ~Updatable() override;

    // Repeating the value in force does nothing.
    void EnableUpdate(bool on);
    virtual void OnUpdate(float deltaTime) { (void)deltaTime; }

    bool updateEnabled() const { return enabled; }
    const TimerHandle& UpdateTask() const { return updateTask; }

protected:
    bool enabled = false;
    TimerHandle updateTask;
};

}  // namespace game
