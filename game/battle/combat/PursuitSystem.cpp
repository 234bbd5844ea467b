/*
 * Flies a drop towards its locked target and queues a hit once it is near enough. PostUpdate then
 * runs the queued pickups, since OnHit destroys the drop and may end the level, which should not
 * happen during the component walk.
 */
#include "game/battle/combat/PursuitSystem.h"

#include "engine/anim/Animator.h"
#include "engine/core/Time.h"

#include <glm/geometric.hpp>

namespace game {

void PursuitSystem::OnUpdate(int index, Entity* entity, PursuitComponent* pursuit,
                             SpeedComponent* speed, LockTargetComponent* lock) {
    (void)index;
    Entity* target = lock->target.Get();
    if (!target || !target->IsAlive) return;
    engine::Animator* animator = entity->animator();
    if (pursuit->itemType == ItemType::Letter && !pursuit->isLetterAnimFinish && animator) {
        // A letter first plays its fall; it flies once "Die" is nearly through.
        if (!pursuit->started) {
            // Keeps the trigger from being set again in every update; delta stands still during
            // the fall, so the flight starts from rest.
            pursuit->started = true;
            animator->SetTrigger("death");
            return;
        }
        const engine::AnimatorStateInfo state = animator->GetCurrentAnimatorStateInfo(0);
        if (state.IsName("Die") && state.normalizedTime > 0.95f) pursuit->isLetterAnimFinish = true;
        return;
    }
    pursuit->started = true;
    const float dt = engine::Time::deltaTime();
    pursuit->delta += dt;
    // With increaseSpeed 4 the speed is 1 after half a second and 16 after two.
    speed->speed = pursuit->delta * pursuit->delta * pursuit->increaseSpeed;
    const glm::vec3 from = entity->Position();
    const glm::vec3 to = target->Position();
    const glm::vec3 gap = to - from;
    const float distance = glm::length(gap);
    const float step = speed->speed * dt;
    // A step that would reach or pass the target lands exactly on it, and a gap of zero never gets
    // to the division.
    const glm::vec3 at = distance <= step || distance <= 0 ? to : from + gap / distance * step;
    entity->SetPosition(at);
    if (glm::distance(at, to) < pursuit->stopDistance)
        hits.push_back(
            {engine::Handle<Entity>(entity), entity->GUID, engine::Handle<Entity>(target)});
}

void PursuitSystem::PostUpdate(float delta) {
    (void)delta;
    std::vector<Hit> due;
    // Empties the queue first, so a hit added during a pickup waits for the next PostUpdate and
    // cannot disturb this loop.
    due.swap(hits);
    for (const Hit& hit : due) {
        Entity* drop = hit.drop.Get();
        Entity* target = hit.target.Get();
        // An earlier pickup in this loop may have removed either entity. The GUID test drops a hit
        // whose Entity object now bears another identity.
        if (!drop || !drop->IsAlive || drop->GUID != hit.dropGuid || !target || !target->IsAlive)
            continue;
        if (auto* pursuit = drop->GetComponent<PursuitComponent>()) pursuit->OnHit(target);
    }
}

}  // namespace game
