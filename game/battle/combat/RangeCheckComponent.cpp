/*
 * Finds which candidates an entity can reach and see. A check filters the given list by layer,
 * then by shape and death, then by a clear line of sight, so the physics query runs only for those
 * that passed the cheaper tests. The survivors are sorted by distance into entitiesInRange, and
 * nearest and farest are taken from its ends. Each check starts from empty results, with the mask
 * that attach took from the userdata.
 */
#include "game/battle/combat/RangeCheckComponent.h"

#include "engine/core/Random.h"
#include "engine/mvc/Facade.h"
#include "engine/physics/Physics.h"
#include "engine/scene/SceneObject.h"
#include "game/battle/combat/CombatRules.h"
#include "game/battle/combat/FaceComponent.h"
#include "game/battle/combat/RangeCheckComponentParam.h"
#include "game/battle/state/BattleProxy.h"

#include <glm/geometric.hpp>

#include <algorithm>

namespace game {

void RangeCheckComponent::OnAttach(Entity* e, const std::any& userdata) {
    BaseComponent::OnAttach(e, userdata);
    rangeCheckType = RangeCheckEnum::RANGEENUM_SPHERE;
    checkDistanceMax = 1;
    checkAngle = 360;
    checkInterval = 0;
    supposeLayer = 0;
    entitiesInRange.clear();
    nearest.Reset();
    farest.Reset();
    if (const auto* mask = std::any_cast<int32_t>(&userdata)) supposeLayer = *mask;
    if (const auto* param = std::any_cast<RangeCheckComponentParam>(&userdata))
        supposeLayer = param->supposeLayer;
    proxy = engine::Facade::Instance().RetrieveProxy<BattleProxy>(BattleProxy::NAME);
    // Spreads the first checks of entities made together over the first second.
    timer = engine::Random::Range(0, 100) * 0.01f;
}

void RangeCheckComponent::OnDetach(Entity* e) {
    proxy = nullptr;
    entitiesInRange.clear();
    nearest.Reset();
    farest.Reset();
    BaseComponent::OnDetach(e);
}

void RangeCheckComponent::CheckEntitiesInRange(const std::vector<Entity*>& all) {
    // Reset before the early returns, so a check that finds nothing still waits a full interval.
    timer = checkInterval;
    entitiesInRange.clear();
    nearest.Reset();
    farest.Reset();
    Entity* self = entity;
    if (!self || !self->sceneObject()) return;
    const glm::vec3 raise(0.0f, 0.5f, 0.0f);
    const glm::vec3 from = self->Position();
    const int sight = CombatRules::SightMask();
    sorted.clear();
    for (Entity* candidate : all) {
        if (candidate == self || !candidate->sceneObject()) continue;
        // A layer is a bit number: layer 9 passes only when the mask contains 1 << 9, that is 512.
        if (!(supposeLayer & (1 << candidate->sceneObject()->layer()))) continue;
        if (!InRangeWithCheckType(self, candidate)) continue;
        const glm::vec3 to = candidate->Position();
        // The line runs half a metre above both positions; anything on a sight layer between them
        // hides the candidate.
        if (engine::Physics::Linecast(from + raise, to + raise, sight)) continue;
        sorted.emplace_back(glm::distance(from, to), candidate);
    }
    if (sorted.empty()) return;
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [distance, candidate] : sorted) entitiesInRange.push_back(candidate);
    // The early return for an empty result keeps front() and back() from being called on an empty
    // list, and leaves both handles reset.
    nearest = entitiesInRange.front();
    farest = entitiesInRange.back();
}

bool RangeCheckComponent::InRangeWithCheckType(Entity* self, Entity* target) const {
    bool inside = false;
    switch (rangeCheckType) {
        case RangeCheckEnum::RANGEENUM_SPHERE:
            inside = InSphereRange(target, self);
            break;
        case RangeCheckEnum::RANGEENUM_SECTOR:
            inside = InSectorRange(target, self);
            break;
        default:
            // Other types take the candidate without a distance or death test; layer and sight
            // still decide.
            return true;
    }
    return inside && proxy && !proxy->IsDie(target->GUID);
}

bool RangeCheckComponent::InSphereRange(Entity* target, Entity* self) const {
    return glm::distance(self->Position(), target->Position()) < checkDistanceMax;
}

bool RangeCheckComponent::InSectorRange(Entity* target, Entity* self) const {
    const auto* face = self->GetComponent<FaceComponent>();
    if (!face) return false;
    const glm::vec3 offset = target->Position() - self->Position();
    if (glm::length(offset) >= checkDistanceMax) return false;
    const float angle = CombatRules::AngleDegrees(CombatRules::SafeNormalize(face->faceDirection),
                                                  CombatRules::SafeNormalize(offset));
    // Half the opening on each side, edge included: a checkAngle of 90 accepts up to 45 degrees
    // off the face direction.
    return angle <= checkAngle / 2;
}

}  // namespace game
