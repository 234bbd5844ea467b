#pragma once

#include "framework/app/entity/BaseComponent.h"

#include <any>
#include <functional>

namespace game {

// Ends its entity after `delay` seconds of game time (projectiles, drops). Attach takes the
// delay as a boxed float.
class AutoDestroyComponent : public BaseComponent {
public:
    float delay = 0;  // seconds of life
    float time = 0;   // game clock at attach
    std::function<void(const std::any&)> callback;
    std::any data;

    void OnAttach(Entity* e, const std::any& userdata) override;
    void OnDetach(Entity* e) override;

    void Callback();
};

}  // namespace game
