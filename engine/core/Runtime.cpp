/*
 * Runs a frame as a fixed sequence of phases on one shared Runtime. Step starts the clocks, runs
 * the input hooks, then as many fixed steps as the accumulated time holds, then the later phases
 * and the queued end-of-frame calls. Hooks sit in one list per phase, sorted by pass; listeners
 * share one list and are told apart by kind. Callbacks go through SafeInvoke, so one that throws
 * does not stop the others.
 */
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

    // Scaled time is added, so at time scale 0 no fixed step runs. A 0.05 s frame at scale 1 with
    // nothing left over runs two 0.02 s steps and carries 0.01 s into the next frame.
    fixedAccumulator += Time::deltaTime();
    const float step = Time::fixedDeltaTime();
    // The small slack keeps 0.02 s frames from dropping a step to float rounding.
    while (fixedAccumulator >= step - 1e-6f) {
        fixedAccumulator -= step;
        Time::EnterFixed(true);
        RunPhase(FramePhase::FixedStep);
        Time::EnterFixed(false);
    }
    // The slack can let a step run slightly early and leave a tiny negative rest.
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
    // Rounds to the nearest whole frame: 1 s at 0.3 s a frame is 3.33, so 3 frames run. Even a
    // time below half a frame runs one.
    int frames = static_cast<int>(seconds / realDelta + 0.5f);
    StepFrames(std::max(frames, 1), realDelta);
}

void Runtime::RunPhase(FramePhase p) {
    phase = p;
    std::vector<Hook>& list = hooks[static_cast<int>(p)];
    // A hook may add or remove hooks: the list holds still while it is walked.
    const bool outer = !walking;
    walking = true;
    for (Hook& h : list)
        if (!h.removed) SafeInvoke(h.owner, "frame hook", h.fn);
    if (!outer) return;
    walking = false;
    // Reached by the outermost walk only. A hook that calls Step starts a nested walk, and
    // changing the lists there would invalidate the iterators of the walk around it. Every phase
    // is swept, as a hook may remove one of another phase.
    for (auto& phaseHooks : hooks)
        std::erase_if(phaseHooks, [](const Hook& h) { return h.removed; });
    for (Hook& h : added) Insert(std::move(h));
    added.clear();
}

void Runtime::Insert(Hook hook) {
    std::vector<Hook>& list = hooks[static_cast<int>(PhaseOf(hook.pass))];
    // upper_bound finds the place after hooks of an equal pass, which keeps the order of adding.
    auto pos = std::upper_bound(list.begin(), list.end(), hook,
                                [](const Hook& a, const Hook& b) { return a.pass < b.pass; });
    list.insert(pos, std::move(hook));
}

int Runtime::AddHook(FramePass pass, std::string owner, std::function<void()> fn) {
    int id = nextId++;
    Hook hook{id, pass, std::move(owner), std::move(fn)};
    if (walking)
        added.push_back(std::move(hook));
    else
        Insert(std::move(hook));
    return id;
}

void Runtime::RemoveHook(int id) {
    std::erase_if(added, [id](const Hook& h) { return h.id == id; });
    for (auto& list : hooks)
        for (auto it = list.begin(); it != list.end(); ++it) {
            if (it->id != id) continue;
            if (walking)
                it->removed = true;
            else
                list.erase(it);
            return;
        }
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
    // The copy keeps this loop valid when a listener adds or removes listeners; one removed
    // meanwhile is still called.
    auto copy = listeners;
    for (auto& l : copy)
        if (l.kind == 0) SafeInvoke("Runtime", "application pause", [&] { l.pause(paused); });
}

void Runtime::Quit() {
    if (quitting) return;
    // Set before the listeners run, so one that calls Quit again returns at once.
    quitting = true;
    auto copy = listeners;
    for (auto& l : copy)
        if (l.kind == 1) SafeInvoke("Runtime", "application quit", l.plain);
}

void Runtime::Reset() {
    // Does nothing if the application has already quit. Hooks and listeners stay registered
    // through a reset.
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
