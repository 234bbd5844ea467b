#pragma once

#include "engine/core/Handle.h"
#include "engine/tween/Ease.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <functional>
#include <limits>
#include <memory>
#include <string>

namespace engine {

class Sequence;

enum class LoopType {
    Restart,      // every loop runs from the start
    Yoyo,         // every other loop runs backwards
    Incremental,  // every loop continues from where the last one ended
};

// A value animated over time: a tweener or a sequence. Made by the shortcut functions
// (Tweens, UITweens) and owned by the TweenManager; keep a TweenHandle to reach it later.
// Setters return the tween, so settings chain: Tweens::LocalMoveY(t, 20, 0.25f)->SetDelay(0.1f).
class Tween : public Trackable {
public:
    ~Tween() override = default;

    Tween* SetEase(Ease ease);
    Tween* SetDelay(float seconds);
    // loops < 0 repeats forever.
    Tween* SetLoops(int loops, LoopType type = LoopType::Restart);
    // True runs on real time, so a time scale of 0 does not stop it.
    Tween* SetUpdate(bool independentUpdate);
    Tween* SetAutoKill(bool autoKill);
    Tween* SetRelative(bool relative = true);
    // The object whose destruction kills the tween quietly (shortcuts set it).
    Tween* SetTarget(HandleId target);
    Tween* SetId(std::string id);
    // Starts from this value instead of the one the target has when the tween starts. The value
    // must be of the tween's own kind (a fill takes a float, a rotation Euler degrees); another
    // kind, or a tween without a start value, is logged and changes nothing.
    Tween* SetFrom(float value);
    Tween* SetFrom(const glm::vec2& value);
    Tween* SetFrom(const glm::vec3& value);
    Tween* SetFrom(const glm::vec4& value);

    Tween* OnStart(std::function<void()> fn);
    Tween* OnUpdate(std::function<void()> fn);
    Tween* OnStepComplete(std::function<void()> fn);
    Tween* OnComplete(std::function<void()> fn);
    Tween* OnKill(std::function<void()> fn);

    // Kill without completing never runs OnComplete; with completing, jumps to the end first.
    void Kill(bool complete = false);
    void Complete();
    void Pause() { playing = false; }
    void Play() { playing = true; }
    void TogglePause() { playing = !playing; }
    void Restart();

    bool IsActive() const { return !killed; }
    bool IsPlaying() const { return !killed && playing; }
    bool IsComplete() const { return completed; }
    bool IsIndependentUpdate() const { return independentUpdate; }
    float Duration(bool includeLoops = true) const;
    float Elapsed(bool includeLoops = true) const;
    int CompletedLoops() const;
    Ease ease() const { return easeType; }
    int loops() const { return loopCount; }
    float delay() const { return delaySeconds; }
    const std::string& id() const { return tweenId; }
    HandleId target() const { return targetId; }

protected:
    explicit Tween(float duration, Ease ease) : duration(duration), easeType(ease) {}

    // Captures the start values; runs once when the delay has passed.
    virtual void Startup() {}
    // Shows the state at `eased` (0..1 after easing and yoyo) of loop `loopIndex`.
    virtual void ApplyProgress(float eased, float linear, int loopIndex, bool backward) = 0;
    // True when the target is gone; such a tween dies without callbacks.
    bool TargetGone() const;
    // Takes a start value of `count` numbers; false when the tween has none of that size.
    virtual bool AcceptFrom(const float* values, int count) {
        (void)values;
        (void)count;
        return false;
    }

    float duration;  // seconds of one loop

private:
    friend class TweenManager;
    friend class Sequence;

    // Advances by dt seconds; runs callbacks.
    void Advance(float dt);
    // Jumps to `elapsed` seconds of the whole tween (sequences drive their children so).
    void GotoElapsed(float elapsedSeconds, bool fireCallbacks);
    void Evaluate(bool fireCallbacks);
    void FireComplete();

    Ease easeType;
    float delaySeconds = 0;
    float delayLeft = 0;
    int loopCount = 1;
    LoopType loopType = LoopType::Restart;
    bool independentUpdate = false;
    bool autoKill = true;
    bool relative = false;
    bool playing = true;
    bool started = false;
    bool completed = false;
    bool killed = false;
    bool nested = false;
    float elapsed = 0;  // seconds since the delay ended, over all loops
    int lastLoop = 0;
    HandleId targetId;
    bool hasTarget = false;
    std::string tweenId;
    std::function<void()> onStart, onUpdate, onStepComplete, onComplete, onKill;

protected:
    bool IsRelative() const { return relative; }
    LoopType loopKind() const { return loopType; }
};

using TweenHandle = Handle<Tween>;

// Owns every running tween and advances them once per frame after the scene's update.
class TweenManager {
public:
    template <typename T>
    static T* Add(std::unique_ptr<T> tween) {
        T* raw = tween.get();
        Adopt(std::move(tween));
        return raw;
    }

    // Kills every tween whose target is `target`; returns how many.
    static int KillByTarget(HandleId target, bool complete = false);
    static int KillById(const std::string& id, bool complete = false);
    static void KillAll(bool complete = false);
    static int ActiveCount();
    static void Install();  // hooks the manager into the frame; also done by the first tween

    // One pass by hand (the frame hook calls it with the frame's scaled and real deltas).
    static void Update(float scaledDelta, float realDelta);

private:
    friend class Sequence;
    static void Adopt(std::unique_ptr<Tween> tween);
    // Hands a tween over to a sequence.
    static std::unique_ptr<Tween> Release(Tween* tween);
};

}  // namespace engine
