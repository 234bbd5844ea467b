#pragma once

namespace game {

// Classes of the objectives made by name (the task mediator, the pointer settings) and their
// entity systems: tasks, screen pointers and hostages.
void RegisterObjectivesClasses();

}  // namespace game
