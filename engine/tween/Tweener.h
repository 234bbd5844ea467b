#pragma once

#include "engine/tween/Tween.h"

#include <glm/glm.hpp>

#include <functional>
#include <memory>
#include <type_traits>

namespace engine {

// Moves one value from where it is when the tween starts (after its delay) to an end value.
// T is float or a glm vector; rotations are tweened as Euler vectors.
template <typename T>
class Tweener : public Tween {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(const T&)>;

    Tweener(Getter getter, Setter setter, T endValue, float duration)
        : Tween(duration, DefaultEase),
          getter(std::move(getter)),
          setter(std::move(setter)),
          endValue(endValue) {}

    // Starts from this value instead of the current one.
    Tweener* From(T value) {
        hasFrom = true;
        fromValue = value;
        return this;
    }

    const T& startValue() const { return start; }
    const T& endTarget() const { return end; }

    // Makes a tweener owned by the TweenManager.
    static Tweener* Make(Getter getter, Setter setter, T endValue, float duration,
                         HandleId target = {}) {
        auto t =
            std::make_unique<Tweener>(std::move(getter), std::move(setter), endValue, duration);
        if (target) t->SetTarget(target);
        return TweenManager::Add(std::move(t));
    }

protected:
    bool AcceptFrom(const float* values, int count) override {
        if constexpr (std::is_same_v<T, float>) {
            if (count != 1) return false;
            From(values[0]);
        } else {
            if (count != T::length()) return false;
            T value;
            for (int i = 0; i < count; ++i) value[i] = values[i];
            From(value);
        }
        return true;
    }
    void Startup() override {
        start = hasFrom ? fromValue : (getter ? getter() : T{});
        end = IsRelative() ? start + endValue : endValue;
    }
    void ApplyProgress(float eased, float, int loopIndex, bool) override {
        T value = start + (end - start) * eased;
        if (loopKind() == LoopType::Incremental)
            value += (end - start) * static_cast<float>(loopIndex);
        if (setter) setter(value);
    }

private:
    Getter getter;
    Setter setter;
    T endValue{};
    T fromValue{};
    bool hasFrom = false;
    T start{};
    T end{};
};

// A tween with no value of its own: a float from `from` to `to`, handed to a step callback.
class FloatTween : public Tween {
public:
    FloatTween(float from, float to, float duration, std::function<void(float)> onStep)
        : Tween(duration, DefaultEase), from(from), to(to), step(std::move(onStep)) {}
    float value() const { return current; }

protected:
    void ApplyProgress(float eased, float, int loopIndex, bool) override {
        current = from + (to - from) * eased;
        if (loopKind() == LoopType::Incremental)
            current += (to - from) * static_cast<float>(loopIndex);
        if (step) step(current);
    }

private:
    float from, to;
    float current = 0;
    std::function<void(float)> step;
};

}  // namespace engine
