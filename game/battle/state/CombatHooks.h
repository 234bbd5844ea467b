#pragma once

#include <string>

namespace game {

class Entity;

// What the level state asks of the combat components, which sit above it. The combat room
// installs the one implementation at registration; until then the calls do nothing.
class CombatHooks {
public:
    virtual ~CombatHooks() = default;
    // Takes the entity's damage intake off, so it takes no more hits.
    virtual void DestroyDamageable(Entity& entity) = 0;
    // Shows an effect on the entity: the asset under the child at parentPath ("" = the entity).
    virtual void AddEffect(Entity& entity, const std::string& assetPath,
                           const std::string& parentPath) = 0;

    static CombatHooks* Installed();
    static void Install(CombatHooks* hooks);
};

}  // namespace game
