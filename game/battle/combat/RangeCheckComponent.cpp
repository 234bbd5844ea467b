#include "game/battle/combat/RangeCheckComponent.h"

#include "game/battle/combat/RangeCheckComponentParam.h"

namespace game {

void RangeCheckComponent::OnAttach(Entity* e, const std::any& userdata) {
    BaseComponent::OnAttach(e, userdata);
    rangeCheckType = RangeCheckEnum::RANGEENUM_SPHERE;
    checkDistanceMax = 1;
    checkAngle = 360;
    checkInterval = 0;
    supposeLayer = 0;
    if (const auto* mask = std::any_cast<int32_t>(&userdata)) supposeLayer = *mask;
    if (const auto* param = std::any_cast<RangeCheckComponentParam>(&userdata))
        supposeLayer = param->supposeLayer;
}

void RangeCheckComponent::OnDetach(Entity* e) {
    proxy = nullptr;
    entitiesInRange.clear();
    nearest.Reset();
    farest.Reset();
    BaseComponent::OnDetach(e);
}

void RangeCheckComponent::CheckEntitiesInRange(const std::vector<Entity*>& all) {
    (void)all;
}
bool RangeCheckComponent::InRangeWithCheckType(Entity* self, Entity* target) const {
    (void)self;
    (void)target;
    return false;
}
bool RangeCheckComponent::InSphereRange(Entity* target, Entity* self) const {
    (void)self;
    (void)target;
    return false;
}
bool RangeCheckComponent::InSectorRange(Entity* target, Entity* self) const {
    (void)self;
    (void)target;
    return false;
}

}  // namespace game
