#pragma once

#include "engine/scene/Component.h"

namespace game {

// Empty markers that level templates may carry on their points; no code looks them up.
class LevelNpc : public engine::Component {};
class LevelPoint : public engine::Component {};
class LevelTrap : public engine::Component {};
// On the loading window's template; its hooks are empty.
class LoadingWindow : public engine::Component {};

}  // namespace game
