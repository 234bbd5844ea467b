/*
 * Keeps a list of operation ids and advances each one once per frame until it reports completion.
 * An operation enlists itself on construction, and the first one also installs the frame hook and
 * the reset listener. The list holds ids, not pointers, so an owner may drop an operation at any
 * time; its id then resolves to null and is removed by the next Pump.
 */
#include "engine/assets/AsyncOperation.h"

#include "engine/core/Runtime.h"
#include "engine/core/SafeInvoke.h"
#include "engine/core/Time.h"

#include <algorithm>
#include <vector>

namespace engine {

namespace {

struct PumpState {
    std::vector<HandleId> pending;
    bool hooked = false;
};

PumpState& State() {
    static PumpState s;
    return s;
}

}  // namespace

AsyncOperation::AsyncOperation() {
    startFrame = Time::frameCount();
    AsyncOperations::Add(this);
}

void AsyncOperations::Install() {
    PumpState& s = State();
    if (s.hooked) return;
    s.hooked = true;
    Runtime::Get().AddHook(FramePass::AsyncOperations, "AsyncOperations", [] { Pump(); });
    Runtime::Get().AddResetListener([] { State().pending.clear(); });
}

void AsyncOperations::Add(AsyncOperation* op) {
    Install();
    State().pending.push_back(op->SelfId());
}

int AsyncOperations::PendingCount() {
    int n = 0;
    for (HandleId id : State().pending)
        if (Trackable::Resolve(id)) ++n;
    return n;
}

void AsyncOperations::Pump() {
    PumpState& s = State();
    // Operations started by a completion wait for the next frame.
    const std::vector<HandleId> now = s.pending;
    const int64_t frame = Time::frameCount();
    std::vector<HandleId> finished;
    for (HandleId id : now) {
        auto* op = static_cast<AsyncOperation*>(Trackable::Resolve(id));
        if (!op) {
            finished.push_back(id);
            continue;
        }
        // An operation created in frame 10 is passed over while the frame is still 10 and first
        // advances in frame 11.
        if (op->done || op->startFrame >= frame) continue;
        // Starts as true so that an Advance which ends without returning a value counts as
        // finished and is not repeated every frame.
        bool complete = true;
        SafeInvoke("AsyncOperation", "advance", [&] { complete = op->Advance(); });
        if (complete) {
            op->done = true;
            op->progressValue = 1.0f;
            finished.push_back(id);
        }
    }
    if (finished.empty()) return;
    // Erases from the live list instead of writing the copy back, which would lose operations
    // added during this pass.
    s.pending.erase(std::remove_if(s.pending.begin(), s.pending.end(),
                                   [&](HandleId id) {
                                       return std::find(finished.begin(), finished.end(), id) !=
                                              finished.end();
                                   }),
                    s.pending.end());
}

}  // namespace engine
