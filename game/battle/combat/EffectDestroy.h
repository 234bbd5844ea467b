#pragma once

#include "engine/scene/Component.h"

namespace game {

// On effect templates: the copy goes back to its pool 3 s of game time after it starts.
class EffectDestroy : public engine::Component {
public:
    void Start() override;

    // Lets templates name "EffectDestroy".
    static void RegisterComponentTypes();
};

}  // namespace game
