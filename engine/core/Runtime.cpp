#include "engine/core/Runtime.h"

#include "engine/core/Clock.h"
#include "engine/core/SafeInvoke.h"
#include "engine/core/Time.h"

#include <algorithm>

namespace engine {

Runtime& Runtime::Get() {
    static Runtime* runtime = new Runtime();  // outlives every static that hooks into it
    return *runtime;
}

void Runtime::Step(float realDelta) {
    if (realDelta < 0) realDelta = 0;
    inFrame = true;
    Time::BeginFrame(realDelta);
    Clock::AdvanceSeconds(realDelta);

    RunPhase(FramePhase::Input);

    fixedAccumulator += Time::deltaTime();
    const float step = Time::fixedDeltaTime();
    // The small slack keeps 0.02 s frames from dropping a step to float rounding.
    while (fixedAccumulator >= step - 1e-6f) {
        fixedAccumulator -= step;
        Time::EnterFixed(true);
        RunPhase(FramePhase::FixedStep);
        Time::EnterFixed(false);
    }
    if (fixedAccumulator < 0) fixedAccumulator = 0;

    RunPhase(FramePhase::Update);
    RunPhase(FramePhase::Async);
    RunPhase(FramePhase::LateUpdate);
    RunPhase(FramePhase::EndOfFrame);

    // Calls queued by end-of-frame work itself wait for the next frame.
    auto calls = std::move(endOfFrame);
    endOfFrame.clear();
    for (auto& fn : calls) SafeInvoke("Runtime", "end of frame", fn);
    inFrame = false;
}

void Runtime::StepFrames(int frames, float realDelta) {
    for (int i = 0; i < frames; ++i) Step(realDelta);
}

void Runtime::StepSeconds(float seconds, float realDelta) {
    int frames = static_cast<int>(seconds / realDelta + 0.5f);
    StepFrames(std::max(frames, 1), realDelta);
}

void Runtime::RunPhase(FramePhase p) {
    phase = p;
    // Copy the ids first: a hook may add or remove hooks.
    std::vector<int> ids;
    for (const Hook& h : hooks)
        if (h.phase == p) ids.push_back(h.id);
    for (int id : ids) {
        auto it =
            std::find_if(hooks.begin(), hooks.end(), [id](const Hook& h) { return h.id == id; });
        if (it == hooks.end()) continue;
        auto fn = it->fn;
        SafeInvoke(it->owner, "frame hook", fn);
    }
}

int Runtime::AddHook(FramePhase p, std::string owner, std::function<void()> fn, int order) {
    int id = nextId++;
    Hook hook{id, p, order, std::move(owner), std::move(fn)};
    auto pos = std::upper_bound(hooks.begin(), hooks.end(), hook,
                                [](const Hook& a, const Hook& b) { return a.order < b.order; });
    hooks.insert(pos, std::move(hook));
    return id;
}

void Runtime::RemoveHook(int id) {
    hooks.erase(
        std::remove_if(hooks.begin(), hooks.end(), [id](const Hook& h) { return h.id == id; }),
        hooks.end());
}

void Runtime::CallAtEndOfFrame(std::function<void()> fn) {
    endOfFrame.push_back(std::move(fn));
}

int Runtime::AddPauseListener(std::function<void(bool)> fn) {
    int id = nextId++;
    listeners.push_back({id, 0, nullptr, std::move(fn)});
    return id;
}

int Runtime::AddQuitListener(std::function<void()> fn) {
    int id = nextId++;
    listeners.push_back({id, 1, std::move(fn), nullptr});
    return id;
}

int Runtime::AddResetListener(std::function<void()> fn) {
    int id = nextId++;
    listeners.push_back({id, 2, std::move(fn), nullptr});
    return id;
}

void Runtime::RemoveListener(int id) {
    listeners.erase(std::remove_if(listeners.begin(), listeners.end(),
                                   [id](const Listener& l) { return l.id == id; }),
                    listeners.end());
}

void Runtime::SetApplicationPaused(bool paused) {
    auto copy = listeners;
    for (auto& l : copy)
        if (l.kind == 0) SafeInvoke("Runtime", "application pause", [&] { l.pause(paused); });
}

void Runtime::Quit() {
    if (quitting) return;
    quitting = true;
    auto copy = listeners;
    for (auto& l : copy)
        if (l.kind == 1) SafeInvoke("Runtime", "application quit", l.plain);
}

void Runtime::Reset() {
    Quit();
    auto copy = listeners;
    for (auto& l : copy)
        if (l.kind == 2) SafeInvoke("Runtime", "reset", l.plain);
    endOfFrame.clear();
    fixedAccumulator = 0;
    quitting = false;
    Time::Reset();
}

}  // namespace engine
