/*
 * Builds tweens that read and write a transform through captured raw pointers and hands each one
 * to the TweenManager. Moves and scales go through Make, which wraps a getter and a setter in a
 * Tweener; rotations have tweener classes of their own. The id of the transform's object becomes
 * the tween's target, which ties the tween's life to that object. Start values are read when a
 * tween starts, not when it is made, so a delayed tween leaves from wherever the transform is by
 * then.
 */
#include "engine/tween/Tweens.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

#include <cmath>

namespace engine {
namespace {

HandleId TargetOf(Transform& t) {
    return t.sceneObject() ? t.sceneObject()->SelfId() : HandleId{};
}

// The Euler end value closest to `from` for the short way round.
glm::vec3 ShortestEuler(const glm::vec3& from, const glm::vec3& to) {
    // Each axis is solved alone. fmod keeps the sign of the difference, so d starts between -360
    // and 360 and one correction brings it into -180..180. From 350 to 10, d is -340, then 20, and
    // the end becomes 370: plain interpolation towards it turns the short way. The result may
    // therefore lie outside 0..360.
    glm::vec3 out = to;
    for (int i = 0; i < 3; ++i) {
        float d = std::fmod(to[i] - from[i], 360.0f);
        if (d > 180) d -= 360;
        if (d < -180) d += 360;
        out[i] = from[i] + d;
    }
    return out;
}

class RotationTweener : public Tween {
public:
    RotationTweener(Transform& t, glm::vec3 to, float duration, RotateMode mode, bool local)
        : Tween(duration, DefaultEase), transform(&t), to(to), mode(mode), local(local) {
        SetTarget(TargetOf(t));
    }

protected:
    bool AcceptFrom(const float* values, int count) override {
        if (count != 3) return false;
        fromGiven = glm::vec3(values[0], values[1], values[2]);
        hasFrom = true;
        return true;
    }
    void Startup() override {
        from = hasFrom ? fromGiven
                       : (local ? transform->localEulerAngles() : transform->eulerAngles());
        // A relative turn is added in full whatever the mode: 270 turns 270 degrees and is not
        // shortened to -90.
        end = IsRelative() ? from + to : (mode == RotateMode::Fast ? ShortestEuler(from, to) : to);
    }
    void ApplyProgress(float eased, float, int loopIndex, bool) override {
        glm::vec3 v = from + (end - from) * eased;
        // Incremental loops shift the whole path: a turn from 0 to 90 runs from 90 to 180 when
        // loopIndex is 1.
        if (loopKind() == LoopType::Incremental) v += (end - from) * static_cast<float>(loopIndex);
        if (local)
            transform->SetLocalEulerAngles(v);
        else
            transform->SetEulerAngles(v);
    }

private:
    Transform* transform;
    glm::vec3 to, from{0.0f}, end{0.0f}, fromGiven{0.0f};
    RotateMode mode;
    bool local;
    bool hasFrom = false;
};

// Turns along the shorter arc with slerp, without going through Euler angles. It does not override
// AcceptFrom, so SetFrom changes nothing, and it reads neither the relative flag nor the loop
// index, so SetRelative and Incremental do not move its end value.
class QuaternionTweener : public Tween {
public:
    QuaternionTweener(Transform& t, glm::quat to, float duration)
        : Tween(duration, DefaultEase), transform(&t), to(to) {
        SetTarget(TargetOf(t));
    }

protected:
    void Startup() override { from = transform->localRotation; }
    void ApplyProgress(float eased, float, int, bool) override {
        transform->localRotation = glm::slerp(from, to, eased);
    }

private:
    Transform* transform;
    glm::quat to, from{1, 0, 0, 0};
};

// Callers spell out T because it cannot be deduced from a lambda passed as a std::function.
template <typename T>
Tween* Make(Transform& t, std::function<T()> get, std::function<void(const T&)> set, T to,
            float duration) {
    return Tweener<T>::Make(std::move(get), std::move(set), to, duration, TargetOf(t));
}

Tween* Axis(Transform& t, int axis, bool local, float to, float duration) {
    Transform* p = &t;
    return Make<float>(
        t, [p, axis, local] { return local ? p->localPosition[axis] : p->position()[axis]; },
        [p, axis, local](const float& v) {
            if (local) {
                p->localPosition[axis] = v;
            } else {
                // Reads the whole position anew at each step and replaces one component, so tweens
                // on the other world axes can run at the same time.
                glm::vec3 w = p->position();
                w[axis] = v;
                p->SetPosition(w);
            }
        },
        to, duration);
}

Tween* ScaleAxis(Transform& t, int axis, float to, float duration) {
    Transform* p = &t;
    return Make<float>(
        t, [p, axis] { return p->localScale[axis]; },
        [p, axis](const float& v) { p->localScale[axis] = v; }, to, duration);
}

}  // namespace

Tween* Tweens::Move(Transform& t, const glm::vec3& to, float duration) {
    Transform* p = &t;
    return Make<glm::vec3>(
        t, [p] { return p->position(); }, [p](const glm::vec3& v) { p->SetPosition(v); }, to,
        duration);
}
Tween* Tweens::MoveX(Transform& t, float to, float d) {
    return Axis(t, 0, false, to, d);
}
Tween* Tweens::MoveY(Transform& t, float to, float d) {
    return Axis(t, 1, false, to, d);
}
Tween* Tweens::MoveZ(Transform& t, float to, float d) {
    return Axis(t, 2, false, to, d);
}
Tween* Tweens::LocalMove(Transform& t, const glm::vec3& to, float duration) {
    Transform* p = &t;
    return Make<glm::vec3>(
        t, [p] { return p->localPosition; }, [p](const glm::vec3& v) { p->localPosition = v; }, to,
        duration);
}
Tween* Tweens::LocalMoveX(Transform& t, float to, float d) {
    return Axis(t, 0, true, to, d);
}
Tween* Tweens::LocalMoveY(Transform& t, float to, float d) {
    return Axis(t, 1, true, to, d);
}
Tween* Tweens::LocalMoveZ(Transform& t, float to, float d) {
    return Axis(t, 2, true, to, d);
}

Tween* Tweens::Rotate(Transform& t, const glm::vec3& to, float duration, RotateMode mode) {
    return TweenManager::Add(std::make_unique<RotationTweener>(t, to, duration, mode, false));
}
Tween* Tweens::LocalRotate(Transform& t, const glm::vec3& to, float duration, RotateMode mode) {
    return TweenManager::Add(std::make_unique<RotationTweener>(t, to, duration, mode, true));
}
Tween* Tweens::LocalRotateQuaternion(Transform& t, const glm::quat& to, float duration) {
    return TweenManager::Add(std::make_unique<QuaternionTweener>(t, to, duration));
}

Tween* Tweens::Scale(Transform& t, const glm::vec3& to, float duration) {
    Transform* p = &t;
    return Make<glm::vec3>(
        t, [p] { return p->localScale; }, [p](const glm::vec3& v) { p->localScale = v; }, to,
        duration);
}
Tween* Tweens::Scale(Transform& t, float to, float duration) {
    return Scale(t, glm::vec3(to), duration);
}
Tween* Tweens::ScaleX(Transform& t, float to, float d) {
    return ScaleAxis(t, 0, to, d);
}
Tween* Tweens::ScaleY(Transform& t, float to, float d) {
    return ScaleAxis(t, 1, to, d);
}

Tween* Tweens::Float(float from, float to, float duration, std::function<void(float)> onStep) {
    return TweenManager::Add(std::make_unique<FloatTween>(from, to, duration, std::move(onStep)));
}

Tween* Tweens::DelayedCall(float delay, std::function<void()> fn, bool independentUpdate) {
    // With zero duration only the delay is left to wait for, and FloatTween skips the null step.
    // Since fn hangs on OnComplete, killing the tween without completing drops the call. No target
    // is set, so Kill for a transform does not reach it unless the caller adds one with SetTarget.
    Tween* t = Float(0, 1, 0, nullptr);
    t->SetDelay(delay)->SetUpdate(independentUpdate)->OnComplete(std::move(fn));
    return t;
}

int Tweens::Kill(Transform& t, bool complete) {
    return TweenManager::KillByTarget(TargetOf(t), complete);
}

}  // namespace engine
