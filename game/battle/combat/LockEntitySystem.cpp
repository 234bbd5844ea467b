/*
 * Feeds each entity's range check with the frame's candidates and passes the nearest one found to
 * its LockTargetComponent. The candidate list holds raw pointers, so it is emptied after the
 * updates.
 */
#include "game/battle/combat/LockEntitySystem.h"

#include "engine/core/Time.h"
#include "game/battle/state/SceneProxy.h"

namespace game {

void LockEntitySystem::PreUpdate(float delta) {
    (void)delta;
    if (!sceneProxy) sceneProxy = Facade().RetrieveProxy<SceneProxy>(SceneProxy::NAME);
    if (sceneProxy && !Entities.empty() && sceneProxy->Player())
        sceneProxy->CollectAllInteractiveEntities(allEntities);
}

void LockEntitySystem::OnUpdate(int index, Entity* entity, LockTargetComponent* lock,
                                RangeCheckComponent* range) {
    (void)index;
    (void)entity;
    if (range->timer <= 0) {
        range->CheckEntitiesInRange(allEntities);
        // Called even when nothing was found: a null candidate is what releases the lock and takes
        // the weapon out of shooting.
        lock->SetLockTarget(range->nearest.Get());
    } else {
        range->timer -= engine::Time::deltaTime();
    }
}

void LockEntitySystem::PostUpdate(float delta) {
    (void)delta;
    allEntities.clear();
}

}  // namespace game
