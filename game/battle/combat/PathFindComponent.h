#pragma once

#include "engine/core/Handle.h"
#include "framework/app/entity/BaseComponent.h"
#include "framework/app/entity/Entity.h"

#include <glm/vec3.hpp>

#include <vector>

namespace game {

class BattleProxy;
class DataTableProxy;
class SceneProxy;
class BattlePropertyVO;

// An enemy's walk to its target over the navigation mesh. Attach takes the enemy's battle record
// (BattlePropertyVO* or a shared_ptr of one); without it the record is looked up by uid.
class PathFindComponent : public BaseComponent {
public:
    engine::Handle<Entity> target;      // what the enemy walks to
    float timer = 0;                    // seconds since the last path query
    float interval = 0.5f;              // seconds between path queries
    float stopDistance = 0;             // metres: the attack range
    std::vector<glm::vec3> pathPoints;  // corners of the last path
    BattleProxy* battleProxy = nullptr;
    SceneProxy* sceneProxy = nullptr;
    DataTableProxy* tableProxy = nullptr;
    BattlePropertyVO* monsterData = nullptr;

    void OnAttach(Entity* e, const std::any& userdata) override;
    void OnDetach(Entity* e) override;

    // Hostage hunters walk to the nearest living hostage (kept when none lives); others to the
    // player.
    void InitTarget();
    // Keeps a target whose record lives, else InitTarget().
    void RefreshTarget();
    // Nearest to the enemy; of equal distances the first in list order.
    Entity* GetNeerHostageTarget(const std::vector<Entity*>& list) const;
};

}  // namespace game
