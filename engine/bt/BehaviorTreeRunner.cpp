/*
 * Drives one behaviour tree from the component's frame updates. SetBehavior takes ownership of a
 * tree and wakes it, StartRun and EndRun switch executing, and Update ticks the root while it is
 * set. Both switches abort the tree first, so a new run begins at the root.
 */
#include "engine/bt/BehaviorTreeRunner.h"

#include "engine/core/SafeInvoke.h"
#include "engine/core/Time.h"

namespace engine::bt {

void BehaviorTreeRunner::SetBehavior(std::unique_ptr<BehaviorTree> next) {
    // The old tree must be aborted before the move destroys it, so that its running tasks get
    // their OnEnd.
    EndRun();
    tree = std::move(next);
    if (tree) SafeInvoke("BehaviorTreeRunner", "load", [&] { tree->Awake(); });
    if (tree && isActiveAndEnabled() && startWhenEnabled) StartRun();
}

void BehaviorTreeRunner::EnableBehavior() {
    if (!enabled()) {
        // The enable hook starts the run when it is told to; make sure it does.
        const bool start = startWhenEnabled;
        // Set only for the duration of SetEnabled, because OnEnable reads it; the caller's setting
        // is put back afterwards.
        startWhenEnabled = true;
        SetEnabled(true);
        startWhenEnabled = start;
    }
    // Covers a component that was already enabled but idle. A run already going on is left alone.
    if (!executing && isActiveAndEnabled()) StartRun();
}

void BehaviorTreeRunner::DisableBehavior() {
    EndRun();
    SetEnabled(false);
}

void BehaviorTreeRunner::OnEnable() {
    if (startWhenEnabled && tree) StartRun();
}

void BehaviorTreeRunner::OnDisable() {
    EndRun();
}

void BehaviorTreeRunner::Update() {
    if (!executing || !tree) return;
    // Stays Failure when the tick does not complete, so a broken tick counts as a failed run.
    TaskStatus status = TaskStatus::Failure;
    if (!SafeInvoke("BehaviorTreeRunner", behaviorName,
                    [&] { status = tree->Tick(Time::deltaTime()); })) {
        tree->Abort();
    }
    lastStatus = status;
    // With restartWhenComplete, executing stays set and the next Tick starts the root afresh.
    if (status != TaskStatus::Running && !restartWhenComplete) executing = false;
}

void BehaviorTreeRunner::StartRun() {
    if (!tree) return;
    tree->Abort();
    executing = true;
    lastStatus = TaskStatus::Running;
}

void BehaviorTreeRunner::EndRun() {
    if (tree) tree->Abort();
    executing = false;
}

}  // namespace engine::bt
