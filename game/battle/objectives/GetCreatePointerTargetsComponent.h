#pragma once

#include "framework/app/entity/BaseComponent.h"

namespace game {

class PointerDataProxy;

// Marks an entity as a candidate for an objective arrow under the settings in force when it
// was attached.
class GetCreatePointerTargetsComponent : public BaseComponent {
public:
    PointerDataProxy* pointerProxy = nullptr;
    int createrType = -1;

    void OnAttach(Entity* e, const std::any& userdata) override;
    // Still under the task kind that made it a candidate.
    bool DetectionStatus() const;
    // False only for an occupy point already taken.
    bool DetectionOccStatus() const;
};

}  // namespace game
