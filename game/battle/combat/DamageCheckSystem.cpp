#include "game/battle/combat/DamageCheckSystem.h"

#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"

namespace game {

void DamageCheckSystem::OnUpdate(int index, Entity* entity, DamageComponent* damage,
                                 BulletPathCheck* path) {
    (void)index;
    const glm::vec3 raise(0.0f, 0.1f, 0.0f);
    const glm::vec3 now = entity->Position() + raise;
    engine::RaycastHit hit;
    if (engine::Physics::Linecast(path->lastPosition, now, hit, damage->layer)) {
        // The body's object stands for its colliders (a model child's collider hits the enemy).
        if (engine::SceneObject* object = hit.sceneObject()) {
            // The callback may end the projectile or take its components: keep what is needed.
            const bool destroy = damage->destroyAfterDamage;
            const engine::Handle<Entity> self(entity);
            if (damage->OnDamageableHit) {
                const auto callback = damage->OnDamageableHit;
                callback(entity, object, hit.point);
            }
            if (destroy && self.Get() && entity->IsAlive) entity->Destroy();
        }
    }
    if (entity->IsAlive && entity->GetComponent<BulletPathCheck>() == path)
        path->lastPosition = entity->Position() + raise;
}

}  // namespace game
