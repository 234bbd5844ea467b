#pragma once

namespace game {

// Classes of the combat room made by name (proxies, commands) and its entity systems.
void RegisterCombatClasses();

}  // namespace game
