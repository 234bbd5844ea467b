#pragma once

#include "framework/app/entity/ComponentWrapper.h"
#include "game/battle/combat/HandPoint.h"

#include <string>

namespace game {

// On the player's model: gives the model's entity its weapon mount. `handPoint` names the hand
// child; missing, the object itself.
class HandPointWrapper : public ComponentWrapper<HandPoint> {
public:
    std::string handPoint = "Hand";

    void Start() override;
    void Update() override;

    // Lets templates name "HandPointWrapper" with its field handPoint.
    static void RegisterComponentTypes();

private:
    void Mount();
};

}  // namespace game
