#pragma once

namespace game {

// Classes of the home room made by name: commands.
void RegisterHomeClasses();

}  // namespace game
