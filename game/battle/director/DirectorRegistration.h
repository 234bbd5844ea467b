#pragma once

namespace game {

// Classes of the level director's room made by name: the level and test-level mediators and
// their components.
void RegisterDirectorClasses();

}  // namespace game
