#pragma once

namespace game {

// The platform room's classes made by name, the command that carries the lower rooms'
// analytics events, and the start-up hooks that reach PlatformManager.
void RegisterPlatformClasses();

}  // namespace game
