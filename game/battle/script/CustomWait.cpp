/*
 * Holds a script for a fixed or random time, Running until the timer reaches waitTime.
 */
#include "game/battle/script/CustomWait.h"

#include "engine/bt/BehaviorTree.h"
#include "engine/core/Random.h"

namespace game {

void CustomWait::DeclareFields(engine::bt::TaskFields& fields) {
    fields.Add("waitTime", waitTime);
    fields.Add("randomWait", randomWait);
    fields.Add("randomWaitMin", randomWaitMin);
    fields.Add("randomWaitMax", randomWaitMax);
}

void CustomWait::OnAwake() {
    // The draw replaces waitTime once per awake, so later updates compare with the same value.
    if (randomWait) waitTime = engine::Random::Range(randomWaitMin, randomWaitMax);
    timer = 0;
}

engine::bt::TaskStatus CustomWait::OnUpdate() {
    // Tested before time is added: a wait of 1 with frames of 0.5 answers Running twice, then
    // Success.
    if (timer < waitTime) {
        IsWaitting = true;
        timer += Owner() ? Owner()->DeltaTime() : 0.0f;
        return engine::bt::TaskStatus::Running;
    }
    IsWaitting = false;
    return engine::bt::TaskStatus::Success;
}

}  // namespace game
