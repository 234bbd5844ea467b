#pragma once

namespace game {

// Classes of the combat room made by name: proxies and commands.
void RegisterCombatClasses();

}  // namespace game
