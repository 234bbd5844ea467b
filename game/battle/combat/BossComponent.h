#pragma once

#include "framework/app/entity/BaseComponent.h"

namespace game {

// Marks a boss; nothing attaches it yet.
class BossComponent : public BaseComponent {};

}  // namespace game
