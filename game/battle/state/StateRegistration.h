#pragma once

namespace game {

// Classes of the level's state made by name: its proxies and the hostage's component.
void RegisterStateClasses();

}  // namespace game
