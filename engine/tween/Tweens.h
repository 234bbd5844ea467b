#pragma once

#include "engine/tween/Sequence.h"
#include "engine/tween/Tweener.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <functional>

namespace engine {

class Transform;

// How a rotation tween turns: the short way round, or through every degree of the Euler change
// (so 0 to 360 spins once).
enum class RotateMode { Fast, FastBeyond360 };

// Shortcut tweens on transforms and plain values. Each is owned by the TweenManager and dies
// quietly with the transform's object.
class Tweens {
public:
    static Tween* Move(Transform& t, const glm::vec3& to, float duration);
    static Tween* MoveX(Transform& t, float to, float duration);
    static Tween* MoveY(Transform& t, float to, float duration);
    static Tween* MoveZ(Transform& t, float to, float duration);
    static Tween* LocalMove(Transform& t, const glm::vec3& to, float duration);
    static Tween* LocalMoveX(Transform& t, float to, float duration);
    static Tween* LocalMoveY(Transform& t, float to, float duration);
    static Tween* LocalMoveZ(Transform& t, float to, float duration);
    // Euler degrees.
    static Tween* Rotate(Transform& t, const glm::vec3& to, float duration,
                         RotateMode mode = RotateMode::Fast);
    static Tween* LocalRotate(Transform& t, const glm::vec3& to, float duration,
                              RotateMode mode = RotateMode::Fast);
    static Tween* LocalRotateQuaternion(Transform& t, const glm::quat& to, float duration);
    static Tween* Scale(Transform& t, const glm::vec3& to, float duration);
    static Tween* Scale(Transform& t, float to, float duration);
    static Tween* ScaleX(Transform& t, float to, float duration);
    static Tween* ScaleY(Transform& t, float to, float duration);

    // A float from `from` to `to`; `onStep` receives each value.
    static Tween* Float(float from, float to, float duration, std::function<void(float)> onStep);
    // Any value through a getter and a setter.
    template <typename T>
    static Tweener<T>* To(std::function<T()> getter, std::function<void(const T&)> setter, T to,
                          float duration, HandleId target = {}) {
        return Tweener<T>::Make(std::move(getter), std::move(setter), to, duration, target);
    }
    // Waits, then runs `fn` (a tween, so it can sit in sequences and be killed).
    static Tween* DelayedCall(float delay, std::function<void()> fn,
                              bool independentUpdate = false);

    static int Kill(Transform& t, bool complete = false);
    static Sequence* NewSequence() { return Sequence::Create(); }
};

}  // namespace engine
