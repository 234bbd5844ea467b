/*
 * Compares who an aura covers with who its range check finds now, and moves buffs by the
 * difference. PreUpdate gathers the candidates, OnUpdate spends them aura by aura, and PostUpdate
 * empties the list so that no raw entity pointer is kept into the next frame. willRemove and
 * willAdd are scratch lists shared by the auras, so each OnUpdate must leave them empty.
 */
#include "game/battle/combat/HaloSystem.h"

#include "engine/core/Time.h"
#include "game/battle/state/SceneProxy.h"

#include <algorithm>

namespace game {

void HaloSystem::PreUpdate(float delta) {
    (void)delta;
    if (!sceneProxy) sceneProxy = Facade().RetrieveProxy<SceneProxy>(SceneProxy::NAME);
    if (sceneProxy && !Entities.empty() && sceneProxy->Player())
        sceneProxy->CollectAllInteractiveEntities(allEntities);
}

void HaloSystem::OnUpdate(int index, Entity* entity, HaloComponent* halo,
                          RangeCheckComponent* range) {
    (void)index;
    (void)entity;
    // The update that takes the timer to 0 or below still returns; the check runs on the next one.
    if (range->timer > 0) {
        range->timer -= engine::Time::deltaTime();
        return;
    }
    range->CheckEntitiesInRange(allEntities);
    // Starts as everyone covered, and each entity found again is struck out. With A and B covered
    // and B and C found, A is left to lose the buffs and C goes to willAdd.
    willRemove = halo->coveredEntities;
    for (Entity* found : range->entitiesInRange) {
        auto covered = std::find(willRemove.begin(), willRemove.end(), found->GUID);
        if (covered != willRemove.end())
            willRemove.erase(covered);
        else
            willAdd.push_back(found);
    }
    for (const std::string& uid : willRemove) {
        halo->RemoveBuff(uid);
        std::erase(halo->coveredEntities, uid);
    }
    willRemove.clear();
    // Copied first: a buff's start may send notifications whose listeners add or remove.
    for (const engine::Handle<Entity>& target :
         std::vector<engine::Handle<Entity>>(willAdd.begin(), willAdd.end())) {
        Entity* live = target.Get();
        // Tested again for each target, since a buff added earlier in this loop may have ended
        // this target or the aura itself.
        if (!live || !live->IsAlive || !halo->entity) continue;
        halo->AddBuff(live);
        halo->coveredEntities.push_back(live->GUID);
    }
    willAdd.clear();
}

void HaloSystem::PostUpdate(float delta) {
    (void)delta;
    allEntities.clear();
}

}  // namespace game
