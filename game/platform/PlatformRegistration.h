#pragma once

namespace game {

// The platform room's part of start-up: the start-up hooks that reach PlatformManager.
void RegisterPlatformClasses();

}  // namespace game
