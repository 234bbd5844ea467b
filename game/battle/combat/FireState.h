#pragma once

namespace game {

// A ranged weapon's state: switched by target locks and by its own preloads.
enum class FireState { Empty = 0, Ready = 1, Shooting = 2, Reload = 3 };

}  // namespace game
