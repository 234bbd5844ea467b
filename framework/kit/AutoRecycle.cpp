/*
 * Restarts a real-time one-shot timer each time the object is shown, and recycles the object when
 * it fires. Hiding the object cancels the timer, so at most one wait is pending.
 */
#include "framework/kit/AutoRecycle.h"

#include "engine/scene/ComponentTypes.h"
#include "engine/scene/SceneObject.h"
#include "framework/kit/SceneObjectPool.h"
#include "framework/kit/TimerManager.h"

namespace game {

void AutoRecycle::Start() {
    started = true;
    BeginWait();
}

void AutoRecycle::OnEnable() {
    // The first showing waits for Start; each later one starts the wait afresh.
    if (started) BeginWait();
}

void AutoRecycle::OnDisable() {
    // An object hidden early must not be recycled by the old timer after it has been shown again.
    CancelWait();
    if (autoDestroy) sceneObject()->DestroyComponent(this);
}

void AutoRecycle::BeginWait() {
    CancelWait();
    TimerManager* timers = TimerManager::Instance();
    if (!timers) return;
    // The component may be destroyed before the timer fires; the handle then gives null and
    // nothing is recycled.
    engine::Handle<AutoRecycle> self(this);
    wait = timers->AddRealtimeOneShotTask(delay, [self] {
        if (AutoRecycle* live = self.Get()) SceneObjectPool::Recycle(live->sceneObject());
    });
}

void AutoRecycle::CancelWait() {
    if (TimerTask* task = wait.Get()) task->Stop();
    wait.Reset();
}

void AutoRecycle::RegisterComponentTypes() {
    engine::ComponentTypes::Register<AutoRecycle>("AutoRecycle",
                                                  [](AutoRecycle& c, const engine::FieldSet& f) {
                                                      f.Read("autoDestroy", c.autoDestroy);
                                                      f.Read("delay", c.delay);
                                                  });
}

}  // namespace game
