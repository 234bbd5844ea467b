#include "game/battle/combat/AutoDestroySystem.h"

#include "engine/core/Time.h"

namespace game {

void AutoDestroySystem::OnUpdate(int index, Entity* entity, AutoDestroyComponent* life) {
    (void)index;
    if (engine::Time::time() - life->time <= life->delay) return;
    life->Callback();
    // The callback may have ended the entity itself.
    if (entity->IsAlive && entity->GetComponent<AutoDestroyComponent>() == life) entity->Destroy();
}

}  // namespace game
