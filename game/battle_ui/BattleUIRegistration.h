#pragma once

namespace game {

// Every class of the battle screens made by name: windows, mediators and widgets.
void RegisterBattleUIClasses();

}  // namespace game
