#pragma once

namespace game {

// Classes of the home room made by name: the banner, docker and stand-by windows with their
// mediators, the talent screen and its overlay, the level-up, settings and language pop-ups,
// their widgets, and the commands.
void RegisterHomeClasses();

}  // namespace game
