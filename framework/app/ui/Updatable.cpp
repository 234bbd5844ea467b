/*
 * Runs OnUpdate from a frame task for as long as the object lives and stays enabled.
 */
#include "framework/app/ui/Updatable.h"

#include "framework/kit/TimerManager.h"

namespace game {

Updatable::~Updatable() {
    if (TimerTask* t = updateTask.Get()) t->Stop();
}

void Updatable::EnableUpdate(bool on) {
    if (on == enabled) return;
    enabled = on;
    if (!on) {
        if (TimerTask* t = updateTask.Get()) t->Stop();
        updateTask.Reset();
        return;
    }
    TimerManager* timers = TimerManager::Instance();
    if (!timers) return;
    // A handle, not `this`: a pooled object recycled meanwhile takes a new handle.
    engine::Handle<Updatable> self(this);
    // The task reports true, meaning finished, once the object is gone or disabled.
    updateTask = timers->AddFrameExecuteTask([self]() -> bool {
        Updatable* u = self.Get();
        if (!u) return true;
        TimerManager* tm = TimerManager::Instance();
        u->OnUpdate(tm ? tm->DeltaTime() : 0.0f);
        // Resolved again because OnUpdate may have destroyed the object, which would leave the
        // earlier pointer dangling.
        u = self.Get();
        return !u || !u->enabled;
    });
}

}  // namespace game
