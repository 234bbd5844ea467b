/*
 * Drives each whirlwind in three steps per frame: PreUpdate gathers the candidates, OnUpdate waits
 * out the range timer and then strikes what is in range, and PostUpdate drops the candidates.
 */
#include "game/battle/combat/WhirlwindSystem.h"

#include "engine/core/Time.h"
#include "engine/core/Trace.h"
#include "game/battle/state/SceneProxy.h"

namespace game {

void WhirlwindSystem::PreUpdate(float delta) {
    (void)delta;
    if (!sceneProxy) sceneProxy = Facade().RetrieveProxy<SceneProxy>(SceneProxy::NAME);
    if (sceneProxy && !Entities.empty() && sceneProxy->Player())
        sceneProxy->CollectAllInteractiveEntities(allEntities);
}

void WhirlwindSystem::OnUpdate(int index, Entity* entity, WhirlwindComponent* whirlwind,
                               RangeCheckComponent* range) {
    (void)index;
    // The frame that uses up the timer still returns: 0.01 left and a 0.016 step gives -0.006, and
    // the check runs on the next update.
    if (range->timer > 0) {
        range->timer -= engine::Time::deltaTime();
        return;
    }
    range->CheckEntitiesInRange(allEntities);
    if (range->entitiesInRange.empty()) return;
    // A hit can kill, and a death can end entities: each target is checked before its hit.
    struck.assign(range->entitiesInRange.begin(), range->entitiesInRange.end());
    // Copied before the loop, because a hit can end entities and the trace afterwards still needs
    // the GUID.
    const std::string self = entity->GUID;
    int hits = 0;
    for (const engine::Handle<Entity>& target : struck) {
        Entity* live = target.Get();
        if (!live || !live->IsAlive || !whirlwind->entity) continue;
        whirlwind->Attack(live);
        ++hits;
    }
    struck.clear();
    engine::Trace::Event("combat", "whirlwind {} hits={}", self, hits);
}

void WhirlwindSystem::PostUpdate(float delta) {
    (void)delta;
    // These are raw pointers, so none may be carried into the next frame.
    allEntities.clear();
}

}  // namespace game
