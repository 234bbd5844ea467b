#pragma once

namespace game {

// Classes of the game's start-up and shared UI services made by name: windows, mediators,
// commands and the scene components templates may carry.
void RegisterStartupClasses();

}  // namespace game
