#pragma once

namespace game {

// Classes of the battle interface made by name: windows, mediators and component types.
void RegisterBattleUIClasses();

}  // namespace game
