#pragma once

#include "engine/core/Handle.h"

#include <vector>

namespace engine {

class Animator;
class Animation;
class ParticleSystem;

// Advances every enabled animator, animation and particle system once per frame, after the
// frame's component updates and before the late update.
class AnimationTicker {
public:
    static void Add(Animator* a);
    static void Remove(Animator* a);
    static void Add(Animation* a);
    static void Remove(Animation* a);
    static void Add(ParticleSystem* p);
    static void Remove(ParticleSystem* p);

    // One frame's advance, each on its update mode's clock; hooked into the Animators pass.
    static void Tick();
    static void Install();
};

}  // namespace engine
