/*
 * Refreshes an enemy's target in every update but steers only when the query timer has run out. A
 * decision either zeroes the direction or points it along the first leg of a new path, and that
 * direction then holds until the next decision.
 */
#include "game/battle/combat/PathFindingSystem.h"

#include "engine/core/Time.h"
#include "engine/nav/NavMesh.h"
#include "engine/physics/Physics.h"
#include "game/battle/combat/CombatRules.h"

#include <glm/geometric.hpp>

namespace game {

void PathFindingSystem::OnUpdate(int index, Entity* entity, PathFindComponent* finder,
                                 MovementComponent* movement) {
    (void)index;
    finder->RefreshTarget();
    // With an interval of 0.5 s and frames of 0.25 s, two updates only count and the third
    // decides.
    if (finder->timer < finder->interval) {
        finder->timer += engine::Time::deltaTime();
        return;
    }
    finder->timer = 0;
    Entity* target = CombatRules::Live(finder->target);
    // Lifted up (a push, a jump), an enemy does not steer until it is down again.
    if (!target || CanStop(entity, finder) || entity->Position().y > 1) {
        movement->moveDirection = glm::vec3(0.0f);
        return;
    }
    // A failed query keeps the last course until the next decision.
    if (!FindPath(entity->Position(), target->Position(), finder->pathPoints)) return;
    const auto& corners = finder->pathPoints;
    // Fewer than two corners give no leg to follow, so the enemy stands still.
    movement->moveDirection =
        corners.size() >= 2 ? CombatRules::SafeNormalize(corners[1] - corners[0]) : glm::vec3(0.0f);
}

bool PathFindingSystem::CanStop(Entity* entity, PathFindComponent* component) const {
    Entity* target = CombatRules::Live(component->target);
    if (!target) return false;
    const glm::vec3 from = entity->Position(), to = target->Position();
    // Being exactly at stopDistance is not close enough, and a stopDistance of 0 never stops the
    // enemy here.
    if (glm::distance(from, to) >= component->stopDistance) return false;
    // A hit on the Default layer means the line is blocked, so an enemy in range behind an
    // obstacle keeps walking.
    return !engine::Physics::Linecast(from, to, CombatRules::LayerBit("Default"));
}

bool PathFindingSystem::FindPath(const glm::vec3& start, const glm::vec3& end,
                                 std::vector<glm::vec3>& points) const {
    engine::NavMeshPath path;
    if (!engine::NavMesh::CalculatePath(start, end, engine::NavMesh::AllAreas, path)) {
        points.clear();
        return false;
    }
    points = std::move(path.corners);
    return true;
}

}  // namespace game
