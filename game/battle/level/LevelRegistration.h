#pragma once

namespace game {

// Classes of the level room made by name: proxies and commands.
void RegisterLevelClasses();

}  // namespace game
