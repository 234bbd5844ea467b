/*
 * Turns a direction by the entity's rotation to get its velocity, while the animator receives that
 * direction unscaled by speed.
 */
#include "game/battle/combat/MoveSystem.h"

#include "engine/anim/Animator.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/SceneObject.h"

namespace game {

int MoveSystem::velocityXHash = 0;
int MoveSystem::velocityYHash = 0;

void MoveSystem::OnInitialized() {
    ComponentSystem::OnInitialized();
    // OnUpdate moves an entity without a body by fixedDeltaTime, so a per-frame mode would tie its
    // speed to the frame rate.
    updateMode = UpdateMode::FIXED_UPDATE;
    velocityXHash = engine::Animator::StringToHash("velocityX");
    velocityYHash = engine::Animator::StringToHash("velocityY");
}

void MoveSystem::OnUpdate(int index, Entity* entity, MovementComponent* movement,
                          SpeedComponent* speed) {
    (void)index;
    const glm::vec3 v = entity->Rotation() * movement->moveDirection * speed->speed;
    if (engine::Rigidbody* body = entity->rigidbody()) {
        body->SetVelocity(glm::vec3(v.x, body->velocity().y, v.z));
    } else {
        entity->SetPosition(entity->Position() + v * engine::Time::fixedDeltaTime());
    }
    if (engine::Animator* animator = entity->animator()) {
        // The inverse undoes the model's own turn: with the model turned 90 degrees about y,
        // direction (0, 0, 1) gives velocityX -1 and velocityY 0.
        const glm::vec3 d = glm::inverse(animator->sceneObject()->transform().localRotation) *
                            movement->moveDirection;
        animator->SetFloat(velocityXHash, d.x);
        animator->SetFloat(velocityYHash, d.z);
    }
}

}  // namespace game
