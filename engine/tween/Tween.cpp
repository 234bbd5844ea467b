/*
 * Runs tweens from their adoption to their kill. TweenManager owns them in one list and each frame
 * hands the live ones a time step. Advance uses up the delay, starts the tween and adds to
 * elapsed; Evaluate turns elapsed into a loop number and a progress for ApplyProgress, then fires
 * the events. Complete and GotoElapsed enter the same Evaluate without a frame step. A kill only
 * sets a flag and the sweep at the end of Update frees the object, so a tween can be killed from
 * its own callbacks.
 */
#include "engine/tween/Tween.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/SafeInvoke.h"
#include "engine/core/Time.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine {
namespace {

struct ManagerState {
    std::vector<std::unique_ptr<Tween>> tweens;
    bool hooked = false;
    // Depth of running Update calls. The sweep waits for 0, so the indices of an outer pass stay
    // valid.
    int updating = 0;
};

ManagerState& State() {
    static ManagerState s;
    return s;
}

void Call(const std::function<void()>& fn, const char* event) {
    if (fn) SafeInvoke("Tween", event, fn);
}

}  // namespace

Tween* Tween::SetEase(Ease ease) {
    easeType = ease;
    return this;
}
Tween* Tween::SetDelay(float seconds) {
    delaySeconds = std::max(0.0f, seconds);
    // A started tween is not held up again; the new delay counts from the next Restart.
    if (!started) delayLeft = delaySeconds;
    return this;
}
Tween* Tween::SetLoops(int loops, LoopType type) {
    loopCount = loops == 0 ? 1 : loops;
    loopType = type;
    return this;
}
Tween* Tween::SetUpdate(bool independent) {
    independentUpdate = independent;
    return this;
}
Tween* Tween::SetAutoKill(bool on) {
    autoKill = on;
    return this;
}
Tween* Tween::SetRelative(bool on) {
    relative = on;
    return this;
}
Tween* Tween::SetTarget(HandleId target) {
    targetId = target;
    // An empty handle unties the tween, which then no longer dies with a target.
    hasTarget = static_cast<bool>(target);
    return this;
}
Tween* Tween::SetId(std::string id) {
    tweenId = std::move(id);
    return this;
}
namespace {

// A refused value is only logged, and the tween is returned all the same so that chained calls go
// on.
Tween* From(Tween* tween, bool accepted, int count) {
    if (!accepted)
        Log::Warning("Tween::SetFrom: the tween takes no start value of {} numbers", count);
    return tween;
}

}  // namespace

Tween* Tween::SetFrom(float value) {
    return From(this, AcceptFrom(&value, 1), 1);
}
Tween* Tween::SetFrom(const glm::vec2& value) {
    // glm stores the components side by side, so the address of x serves as an array.
    return From(this, AcceptFrom(&value.x, 2), 2);
}
Tween* Tween::SetFrom(const glm::vec3& value) {
    return From(this, AcceptFrom(&value.x, 3), 3);
}
Tween* Tween::SetFrom(const glm::vec4& value) {
    return From(this, AcceptFrom(&value.x, 4), 4);
}

Tween* Tween::OnStart(std::function<void()> fn) {
    onStart = std::move(fn);
    return this;
}
Tween* Tween::OnUpdate(std::function<void()> fn) {
    onUpdate = std::move(fn);
    return this;
}
Tween* Tween::OnStepComplete(std::function<void()> fn) {
    onStepComplete = std::move(fn);
    return this;
}
Tween* Tween::OnComplete(std::function<void()> fn) {
    onComplete = std::move(fn);
    return this;
}
Tween* Tween::OnKill(std::function<void()> fn) {
    onKill = std::move(fn);
    return this;
}

bool Tween::TargetGone() const {
    return hasTarget && !Trackable::Resolve(targetId);
}

float Tween::Duration(bool includeLoops) const {
    if (!includeLoops) return duration;
    // With a duration above 0, no elapsed time reaches this, so Evaluate keeps looping.
    if (loopCount < 0) return std::numeric_limits<float>::infinity();
    return duration * static_cast<float>(loopCount);
}

float Tween::Elapsed(bool includeLoops) const {
    if (includeLoops || duration <= 0) return elapsed;
    // With a duration of 2 and 5 seconds elapsed, two loops are done and this gives 5 - 4 = 1.
    return elapsed - duration * static_cast<float>(CompletedLoops());
}

int Tween::CompletedLoops() const {
    // Without a length there is nothing to divide by, so the loops count as done all at once on
    // completion.
    if (duration <= 0) return completed ? std::max(loopCount, 1) : 0;
    int n = static_cast<int>(std::floor(elapsed / duration));
    if (loopCount > 0) n = std::min(n, loopCount);
    return n;
}

void Tween::Kill(bool complete) {
    if (killed) return;
    if (complete && !completed) {
        Complete();
        // Completing may already have killed the tween through auto-kill, and onKill must not run
        // twice.
        if (killed) return;
    }
    // Set before the callback, so a Kill from inside onKill returns at once.
    killed = true;
    Call(onKill, "kill");
}

void Tween::Complete() {
    if (killed || completed) return;
    if (!started) {
        started = true;
        delayLeft = 0;
        // A tween completed before its first step still needs Startup ahead of ApplyProgress; a
        // gone target is left to Evaluate, which kills the tween.
        if (!TargetGone()) Startup();
        Call(onStart, "start");
    }
    // An endless tween completes at the end of the loop it is in.
    if (loopCount < 0)
        elapsed = duration * static_cast<float>(CompletedLoops() + 1);
    else
        elapsed = Duration(true);
    Evaluate(true);
}

void Tween::Restart() {
    if (killed) return;
    // Makes the next step run Startup and onStart again, once the full delay has passed.
    started = false;
    completed = false;
    elapsed = 0;
    lastLoop = 0;
    delayLeft = delaySeconds;
    playing = true;
}

void Tween::Advance(float dt) {
    if (killed || !playing || completed) return;
    // Comes before Startup and ApplyProgress, which could otherwise work on a target that no
    // longer exists. onComplete does not fire on this path.
    if (TargetGone()) {
        Kill(false);
        return;
    }
    if (delayLeft > 0) {
        delayLeft -= dt;
        if (delayLeft > 0) return;
        // The part of the step beyond the delay goes into the tween: with 0.01 left and a step of
        // 0.03, delayLeft becomes -0.02 and dt 0.02.
        dt = -delayLeft;
        delayLeft = 0;
    }
    if (!started) {
        started = true;
        Startup();
        Call(onStart, "start");
    }
    elapsed += dt;
    Evaluate(true);
}

// Sets the time outright, whatever the delay or the playing flag; Sequence takes the child's delay
// off before it calls.
void Tween::GotoElapsed(float elapsedSeconds, bool fireCallbacks) {
    if (killed) return;
    if (!started) {
        started = true;
        if (!TargetGone()) Startup();
        if (fireCallbacks) Call(onStart, "start");
    }
    elapsed = std::max(0.0f, elapsedSeconds);
    Evaluate(fireCallbacks);
}

void Tween::Evaluate(bool fireCallbacks) {
    // Asked again here because onStart may just have destroyed the target.
    if (TargetGone()) {
        Kill(false);
        return;
    }
    const float full = Duration(true);
    bool finished = false;
    int loop = 0;
    float local = 0;
    // Jumps to the end of the last loop, which also keeps the divisions below away from zero.
    if (duration <= 0) {
        finished = true;
        loop = std::max(loopCount, 1) - 1;
        local = 1;
    } else if (elapsed >= full) {
        finished = true;
        elapsed = full;
        // With 2 loops of 1 second, an elapsed time of 2 would divide into loop 2 at progress 0;
        // the end has to show loop 1 at progress 1.
        loop = loopCount - 1;
        local = 1;
    } else {
        loop = static_cast<int>(std::floor(elapsed / duration));
        local = (elapsed - duration * static_cast<float>(loop)) / duration;
    }
    // Loops count from 0, so the second, fourth and so on run backward. Progress is flipped before
    // easing, so the way back retraces the same curve.
    const bool backward = loopType == LoopType::Yoyo && (loop % 2 == 1);
    const float linear = backward ? 1 - local : local;
    ApplyProgress(engine::Evaluate(easeType, linear), linear, loop, backward);
    // A silent seek records the loops and the completion as seen, so a later call with callbacks
    // does not report them.
    if (!fireCallbacks) {
        lastLoop = loop;
        if (finished) completed = true;
        return;
    }
    Call(onUpdate, "update");
    // One long step can cross several loops: going from loop 0 to 3 fires three times. The final
    // loop's own step is fired below.
    for (; lastLoop < loop; ++lastLoop) Call(onStepComplete, "step complete");
    // A sequence keeps seeking a child that has finished; the flag makes it report completion
    // once.
    if (finished && !completed) {
        Call(onStepComplete, "step complete");
        FireComplete();
    }
}

void Tween::FireComplete() {
    completed = true;
    Call(onComplete, "complete");
    // A nested tween stays alive for its sequence, which may loop back to it.
    if (autoKill && !nested) Kill(false);
}

void TweenManager::Install() {
    ManagerState& s = State();
    // The reset listener clears the list but leaves this flag, so the hook is not added again.
    if (s.hooked) return;
    s.hooked = true;
    Runtime::Get().AddHook(FramePass::Tweens, "TweenManager",
                           [] { Update(Time::deltaTime(), Time::unscaledDeltaTime()); });
    Runtime::Get().AddResetListener([] { State().tweens.clear(); });
}

void TweenManager::Adopt(std::unique_ptr<Tween> tween) {
    // The first adopted tween brings the frame hook with it, even if nothing installed the manager
    // before.
    Install();
    State().tweens.push_back(std::move(tween));
}

// Leaves a null slot instead of erasing, so a pass walking the list by index does not skip a
// tween. Loops over the list therefore test for null.
std::unique_ptr<Tween> TweenManager::Release(Tween* tween) {
    auto& list = State().tweens;
    for (auto& t : list) {
        if (t.get() == tween) {
            std::unique_ptr<Tween> out = std::move(t);
            return out;  // the empty slot is swept after the pass
        }
    }
    return nullptr;
}

void TweenManager::Update(float scaledDelta, float realDelta) {
    ManagerState& s = State();
    ++s.updating;
    // Tweens made during the pass wait for the next one.
    const size_t count = s.tweens.size();
    // Goes by index because a callback may add tweens and make the vector move its storage; the
    // tweens themselves stay where they are.
    for (size_t i = 0; i < count; ++i) {
        Tween* t = s.tweens[i].get();
        if (!t || t->killed) continue;
        t->Advance(t->independentUpdate ? realDelta : scaledDelta);
    }
    --s.updating;
    if (s.updating == 0) {
        s.tweens.erase(
            std::remove_if(s.tweens.begin(), s.tweens.end(),
                           [](const std::unique_ptr<Tween>& t) { return !t || (t->killed); }),
            s.tweens.end());
    }
}

// The count is taken up front, so tweens made by the kill callbacks are left alone. The killed
// ones stay in the list until the next sweep.
int TweenManager::KillByTarget(HandleId target, bool complete) {
    int n = 0;
    const size_t count = State().tweens.size();
    for (size_t i = 0; i < count; ++i) {
        Tween* t = State().tweens[i].get();
        if (t && !t->killed && t->hasTarget && t->targetId == target) {
            t->Kill(complete);
            ++n;
        }
    }
    return n;
}

// Looks only at the manager's own list, so a tween inside a sequence is not matched.
int TweenManager::KillById(const std::string& id, bool complete) {
    int n = 0;
    const size_t count = State().tweens.size();
    for (size_t i = 0; i < count; ++i) {
        Tween* t = State().tweens[i].get();
        if (t && !t->killed && t->tweenId == id) {
            t->Kill(complete);
            ++n;
        }
    }
    return n;
}

void TweenManager::KillAll(bool complete) {
    const size_t count = State().tweens.size();
    for (size_t i = 0; i < count; ++i)
        if (Tween* t = State().tweens[i].get(); t && !t->killed) t->Kill(complete);
}

// A sequence counts as one, however many tweens it holds.
int TweenManager::ActiveCount() {
    int n = 0;
    for (const auto& t : State().tweens)
        if (t && !t->killed) ++n;
    return n;
}

}  // namespace engine
