/*
 * Chooses a facing for each entity and turns the model, not the entity, towards it. A living
 * target comes first, then motion; with neither, the last facing stays.
 */
#include "game/battle/combat/LookAtSystem.h"

#include "engine/anim/Animator.h"
#include "engine/scene/SceneObject.h"
#include "game/battle/combat/CombatRules.h"

#include <glm/geometric.hpp>

namespace game {

void LookAtSystem::OnUpdate(int index, Entity* entity, FaceComponent* face,
                            LockTargetComponent* lock, MovementComponent* movement) {
    (void)index;
    const glm::vec3 zero(0.0f);
    if (Entity* target = CombatRules::Live(lock->target)) {
        face->faceDirection = CombatRules::SafeNormalize(target->Position() - entity->Position());
    } else if (movement->moveDirection != zero) {
        // moveDirection is in the entity's own space: (0, 0, 2) becomes (0, 0, 1), and on an
        // entity turned 90 degrees about +Y it ends as (1, 0, 0). The zero test above keeps
        // normalize from dividing by 0.
        face->faceDirection = entity->Rotation() * glm::normalize(movement->moveDirection);
    } else if (face->faceDirection == zero) {
        // Only a facing never set gets the entity's forward.
        face->faceDirection = entity->Rotation() * glm::vec3(0, 0, 1);
    }
    engine::Animator* animator = entity->animator();
    if (!animator) return;
    // A facing straight up or down flattens to nothing: the model keeps its rotation.
    const glm::vec3 flat(face->faceDirection.x, 0.0f, face->faceDirection.z);
    if (glm::length(flat) < 1e-6f) return;
    engine::Transform& model = animator->sceneObject()->transform();
    model.LookAt(model.position() + glm::normalize(flat), glm::vec3(0, 1, 0));
}

}  // namespace game
