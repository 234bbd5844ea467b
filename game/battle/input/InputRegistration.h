#pragma once

namespace game {

// The level's input component made by name, and the close-window action bound to its controls.
void RegisterInputClasses();

}  // namespace game
