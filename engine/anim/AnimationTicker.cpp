/*
 * Drives the animation components from a single frame hook. Components add and remove themselves
 * by handle id, and Tick walks the three lists, giving each component the delta time of its own
 * clock. The hook is installed once, by the first Add or by Install.
 */
#include "engine/anim/AnimationTicker.h"

#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/Runtime.h"
#include "engine/core/SafeInvoke.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>

namespace engine {
namespace {

struct Lists {
    std::vector<HandleId> animators, animations, particles;
    bool hooked = false;
};

Lists& L() {
    static Lists* lists = new Lists();  // components may leave during static destruction
    return *lists;
}

// Keeps an id at most once, so that a component added twice does not advance twice in a frame.
void Put(std::vector<HandleId>& list, HandleId id) {
    if (std::find(list.begin(), list.end(), id) == list.end()) list.push_back(id);
}

void Drop(std::vector<HandleId>& list, HandleId id) {
    list.erase(std::remove(list.begin(), list.end(), id), list.end());
}

// Ids are resolved just before each step, so a component that is gone or was disabled earlier in
// the walk is skipped. T must be the type kept in that list, as the cast is unchecked. Each step
// has its own SafeInvoke.
template <typename T, typename F>
void Each(std::vector<HandleId>& list, F&& step) {
    // A tick may enable or disable others; walk a copy.
    const std::vector<HandleId> copy = list;
    for (HandleId id : copy)
        if (T* t = static_cast<T*>(Trackable::Resolve(id)); t && t->isActiveAndEnabled())
            SafeInvoke(t->sceneObject()->name, "animation tick", [&] { step(*t); });
}

void Hook() {
    Lists& l = L();
    if (l.hooked) return;
    l.hooked = true;
    Runtime::Get().AddHook(FramePass::Animators, "Animation", [] { AnimationTicker::Tick(); });
}

}  // namespace

void AnimationTicker::Install() {
    Hook();
}

void AnimationTicker::Add(Animator* a) {
    Hook();
    Put(L().animators, a->SelfId());
}
void AnimationTicker::Remove(Animator* a) {
    Drop(L().animators, a->SelfId());
}
void AnimationTicker::Add(Animation* a) {
    Hook();
    Put(L().animations, a->SelfId());
}
void AnimationTicker::Remove(Animation* a) {
    Drop(L().animations, a->SelfId());
}
void AnimationTicker::Add(ParticleSystem* p) {
    Hook();
    Put(L().particles, p->SelfId());
}
void AnimationTicker::Remove(ParticleSystem* p) {
    Drop(L().particles, p->SelfId());
}

void AnimationTicker::Tick() {
    const float game = Time::deltaTime();
    const float real = Time::unscaledDeltaTime();
    // With a time scale of 0, GameTime components get 0 while RealTime ones still get the frame's
    // real duration.
    auto dt = [game, real](AnimationUpdateMode mode) {
        return mode == AnimationUpdateMode::RealTime ? real : game;
    };
    // Each list is copied only when its turn comes, so an Animation enabled by an animator event
    // still advances in this same frame, whereas a newly enabled Animator waits for the next.
    Each<Animator>(L().animators, [&](Animator& a) { a.Update(dt(a.updateMode)); });
    Each<Animation>(L().animations, [&](Animation& a) { a.Advance(dt(a.updateMode)); });
    Each<ParticleSystem>(L().particles, [&](ParticleSystem& p) { p.Advance(dt(p.updateMode)); });
}

}  // namespace engine
