#pragma once

#include "framework/app/entity/BaseComponent.h"

#include <string>

namespace game {

class PointerDataProxy;

// An objective arrow on the HUD for its entity: announced with "CREATEPOINTER" at attach and
// taken away with "DELETEPOINTER" at detach.
class CreateScreenPointerComponent : public BaseComponent {
public:
    static constexpr const char* CREATEPOINTER = "CREATEPOINTER";
    static constexpr const char* DELETEPOINTER = "DELETEPOINTER";

    PointerDataProxy* pointerProxy = nullptr;

    void OnAttach(Entity* e, const std::any& userdata) override;
    void OnDetach(Entity* e) override;
    // The entity is no longer a candidate.
    bool CanDestroy() const;
};

}  // namespace game
