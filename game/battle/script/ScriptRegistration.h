#pragma once

namespace game {

// The level script's own tasks and conditions made by name.
void RegisterScriptClasses();

}  // namespace game
