#pragma once

namespace game {

// Classes of the level room made by name: proxies, commands and components.
void RegisterLevelClasses();

}  // namespace game
