#pragma once

namespace game {

// Classes of combat made by name (its command and components) and its entity systems.
void RegisterCombatClasses();

}  // namespace game
