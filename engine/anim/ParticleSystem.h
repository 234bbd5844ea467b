#pragma once

#include "engine/anim/AnimationUpdateMode.h"
#include "engine/scene/Component.h"

namespace engine {

// A particle effect as headless state: whether it plays and for how long.
class ParticleSystem : public Component {
public:
    float duration = 5;  // seconds of one cycle
    bool loop = true;
    bool playOnAwake = true;
    AnimationUpdateMode updateMode = AnimationUpdateMode::GameTime;

    // withChildren also reaches the particle systems under this object.
    void Play(bool withChildren = true);
    void Stop(bool withChildren = true);
    bool isPlaying() const { return playing; }
    bool isStopped() const { return !playing; }
    float time() const { return cycleTime; }  // seconds into the cycle

    void Advance(float deltaTime);
    void OnEnable() override;
    void OnDisable() override;

private:
    bool playing = false;
    float cycleTime = 0;
};

}  // namespace engine
