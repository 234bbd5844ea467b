#pragma once

#include "engine/bt/Task.h"

namespace game {

// Waits once: the clock is not reset between runs, so after the wait later runs succeed at
// once. With `randomWait` the time is drawn at load between the two bounds.
class CustomWait : public engine::bt::Action {
public:
    float waitTime = 0;  // seconds
    bool randomWait = false;
    float randomWaitMin = 0;
    float randomWaitMax = 0;
    bool IsWaitting = false;

    void DeclareFields(engine::bt::TaskFields& fields) override;
    void OnAwake() override;
    engine::bt::TaskStatus OnUpdate() override;

private:
    float timer = 0;
};

}  // namespace game
