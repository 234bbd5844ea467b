#pragma once

namespace game {

// The layer of the home scene's objects a touch can pick (the floating box).
inline constexpr int ActiveObjLayer = 8;

// Classes of the home room made by name: the banner, docker and stand-by windows with their
// mediators, the hero's weapon mount, and the commands.
void RegisterHomeClasses();

}  // namespace game
