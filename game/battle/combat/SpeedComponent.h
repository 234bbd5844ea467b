#pragma once

#include "framework/app/entity/BaseComponent.h"

namespace game {

// How fast an entity moves. Attach takes a boxed float when one is given, else 0.
class SpeedComponent : public BaseComponent {
public:
    float speed = 0;  // metres per second

    void OnAttach(Entity* e, const std::any& userdata) override;
    void OnDetach(Entity* e) override;
};

}  // namespace game
