/*
 * Polls each untouched hostage's range check on its own countdown and starts the interaction once
 * something is near. PreUpdate fills the shared candidate list, OnUpdate reads it, and PostUpdate
 * empties it so no raw entity pointer lasts into the next frame.
 */
#include "game/battle/objectives/HostageSystem.h"

#include "engine/core/Time.h"
#include "game/battle/state/SceneProxy.h"

namespace game {

void HostageSystem::PreUpdate(float delta) {
    (void)delta;
    if (!sceneProxy) sceneProxy = Facade().RetrieveProxy<SceneProxy>(SceneProxy::NAME);
    // Without hostages or a player the list stays empty.
    if (sceneProxy && !Entities.empty() && sceneProxy->Player())
        sceneProxy->CollectAllInteractiveEntities(allEntities);
}

void HostageSystem::OnUpdate(int index, Entity* entity, HostageComponent* hostage,
                             RangeCheckComponent* range) {
    (void)index;
    (void)entity;
    if (hostage->interactived) return;
    if (range->timer <= 0) {
        range->CheckEntitiesInRange(allEntities);
        range->timer = range->checkInterval;
        // Last: its receivers may free the hostage.
        if (range->nearest.Get()) hostage->Interactive();
    } else {
        range->timer -= engine::Time::deltaTime();
    }
}

void HostageSystem::PostUpdate(float delta) {
    (void)delta;
    allEntities.clear();
}

}  // namespace game
