#pragma once

#include "game/battle/state/CombatHooks.h"

namespace game {

// What the level state asks of the combat components: take a damage intake off, show an effect.
class CombatLevelHooks : public CombatHooks {
public:
    void DestroyDamageable(Entity& entity) override;
    void AddEffect(Entity& entity, const std::string& assetPath,
                   const std::string& parentPath) override;

    static CombatLevelHooks& Shared();
};

}  // namespace game
