#pragma once

namespace game {

// Classes of the game's start-up and shared UI services made by name: windows, mediators,
// commands and the scene components templates may carry.
void RegisterStartupClasses();

// Render layer of the "UICamera3D" camera.
inline constexpr int UICamera3DLayer = 16;

}  // namespace game
