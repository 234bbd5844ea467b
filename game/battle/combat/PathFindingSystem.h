#pragma once

#include "framework/app/entity/ComponentSystem.h"
#include "game/battle/combat/MovementComponent.h"
#include "game/battle/combat/PathFindComponent.h"

#include <glm/vec3.hpp>

#include <vector>

namespace game {

// Walks enemies to their targets over the navigation mesh, deciding twice a second; an enemy
// close enough with a clear line stops.
class PathFindingSystem
    : public ComponentSystem<PathFindingSystem, PathFindComponent, MovementComponent> {
public:
    void OnUpdate(int index, Entity* entity, PathFindComponent* finder,
                  MovementComponent* movement) override;

    bool CanStop(Entity* entity, PathFindComponent* component) const;
    // Only a complete path counts: true with its corners.
    bool FindPath(const glm::vec3& start, const glm::vec3& end,
                  std::vector<glm::vec3>& points) const;
};

}  // namespace game
