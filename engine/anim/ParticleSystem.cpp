/*
 * Runs a play clock that starts on enabling if playOnAwake is set and moves only while playing.
 */
#include "engine/anim/ParticleSystem.h"

#include "engine/anim/AnimationTicker.h"
#include "engine/scene/SceneObject.h"

#include <cmath>

namespace engine {

void ParticleSystem::Play(bool withChildren) {
    if (!withChildren) {
        // A system already playing is not rewound.
        if (!playing) cycleTime = 0;
        playing = true;
        return;
    }
    for (ParticleSystem* p : sceneObject()->GetComponentsInChildren<ParticleSystem>())
        p->Play(false);
}

void ParticleSystem::Stop(bool withChildren) {
    if (!withChildren) {
        playing = false;
        return;
    }
    for (ParticleSystem* p : sceneObject()->GetComponentsInChildren<ParticleSystem>(true))
        p->Stop(false);
}

void ParticleSystem::Advance(float deltaTime) {
    if (!playing) return;
    cycleTime += deltaTime;
    if (cycleTime < duration) return;
    // Keeps the overshoot: with duration 5, a time of 5.2 becomes 0.2. A duration of 0 would make
    // fmod return NaN, so it stops instead.
    if (loop && duration > 0)
        cycleTime = std::fmod(cycleTime, duration);
    else
        playing = false;
}

void ParticleSystem::OnEnable() {
    AnimationTicker::Add(this);
    if (playOnAwake) Play(false);
}

void ParticleSystem::OnDisable() {
    AnimationTicker::Remove(this);
    playing = false;
}

}  // namespace engine
