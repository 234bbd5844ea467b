#pragma once

#include "framework/app/entity/ComponentWrapper.h"
#include "game/battle/combat/MuzzleComponent.h"

#include <string>

namespace game {

// On weapon and ranged-enemy templates: gives the object's entity its muzzle. `point` names the
// muzzle child ("Muzzle"); empty or missing, the object itself.
class MuzzleWrapper : public ComponentWrapper<MuzzleComponent> {
public:
    std::string point = "Muzzle";

    void Start() override;
    void Update() override;

    // Lets templates name "MuzzleWrapper" with its field point.
    static void RegisterComponentTypes();

private:
    void Hand();
};

}  // namespace game
