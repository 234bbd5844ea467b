/*
 * Hands out pooled effect copies and sends them back, now or later. A copy from Place goes back
 * through an AutoRecycle component on the object itself or through a TimerManager task, depending
 * on which clock the delay follows. The recycling methods ignore null, so the result of Place can
 * be passed on unchecked.
 */
#include "game/battle/combat/CombatEffects.h"

#include "engine/scene/SceneObject.h"
#include "framework/kit/AutoRecycle.h"
#include "framework/kit/AutoReleaseManager.h"
#include "framework/kit/SceneObjectExtensions.h"
#include "framework/kit/SceneObjectPool.h"
#include "framework/kit/TimerManager.h"

namespace game {

engine::SceneObject* CombatEffects::Place(const std::string& path, const glm::vec3& position,
                                          const glm::quat& rotation) {
    if (path.empty()) return nullptr;
    AutoReleaseManager* manager = AutoReleaseManager::Instance();
    engine::SceneObject* copy = manager ? manager->LoadSceneObject(path) : nullptr;
    if (copy) copy->transform().SetPositionAndRotation(position, rotation);
    return copy;
}

void CombatEffects::PlaceTimed(const std::string& path, const glm::vec3& position,
                               const glm::quat& rotation, float delay) {
    RecycleAfter(Place(path, position, rotation), delay);
}

void CombatEffects::RecycleAfter(engine::SceneObject* copy, float delay) {
    if (!copy) return;
    // A copy that already has the component keeps it and just gets the new delay.
    auto* recycle = SceneObjectExtensions::GetOrAddComponent<AutoRecycle>(copy, true);
    recycle->delay = delay;
}

void CombatEffects::RecycleAfterGameTime(engine::SceneObject* copy, float delay) {
    TimerManager* timers = TimerManager::Instance();
    if (!copy || !timers) return;
    engine::Handle<engine::SceneObject> kept(copy);
    timers->AddOneShotTask(delay, [kept] {
        engine::SceneObject* live = kept.Get();
        // An inactive copy counts as already returned, which keeps the task from recycling it a
        // second time.
        if (live && live->activeSelf()) SceneObjectPool::Recycle(live);
    });
}

void CombatEffects::Recycle(engine::SceneObject* copy) {
    if (copy) SceneObjectPool::Recycle(copy);
}

}  // namespace game
