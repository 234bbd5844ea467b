#pragma once

namespace game {

// Classes of the home room made by name: the banner, docker and stand-by windows with their
// mediators, the hero's weapon mount, and the commands.
void RegisterHomeClasses();

}  // namespace game
