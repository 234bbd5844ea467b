#pragma once

#include "engine/core/Handle.h"
#include "framework/app/entity/BaseComponent.h"
#include "framework/app/entity/Entity.h"
#include "game/battle/state/RangeCheckEnum.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace game {

class BattleProxy;

// Which candidate entities lie in an entity's range, nearest first, checked on its own clock.
// Attach takes the layer mask as a boxed int32_t or a RangeCheckComponentParam; without it the
// component matches nothing. The first check falls at a random moment within 1 s.
class RangeCheckComponent : public BaseComponent {
public:
    RangeCheckEnum rangeCheckType = RangeCheckEnum::RANGEENUM_SPHERE;
    float checkDistanceMax = 1;            // metres; a candidate must lie strictly closer
    float checkAngle = 360;                // degrees, full opening of the sector
    int32_t supposeLayer = 0;              // layer mask of the candidates
    float timer = 0;                       // seconds until the next check
    float checkInterval = 0;               // seconds between checks
    std::vector<Entity*> entitiesInRange;  // the last result, nearest first; valid this frame
    BattleProxy* proxy = nullptr;
    engine::Handle<Entity> nearest;
    engine::Handle<Entity> farest;

    void OnAttach(Entity* e, const std::any& userdata) override;
    void OnDetach(Entity* e) override;

    // One check over the frame's candidates; resets the timer to the interval.
    void CheckEntitiesInRange(const std::vector<Entity*>& all);
    std::vector<Entity*> GetEntitiesInRange() const { return entitiesInRange; }

    bool InRangeWithCheckType(Entity* self, Entity* target) const;
    bool InSphereRange(Entity* target, Entity* self) const;
    bool InSectorRange(Entity* target, Entity* self) const;

private:
    std::vector<std::pair<float, Entity*>> sorted;  // reused between checks
};

}  // namespace game
