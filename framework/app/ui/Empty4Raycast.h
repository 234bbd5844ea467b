#pragma once

#include "engine/ui/Graphic.h"

namespace game {

// An invisible graphic: it draws nothing and still catches touches inside its rectangle.
class Empty4Raycast : public engine::Graphic {};

}  // namespace game
