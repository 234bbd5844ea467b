#pragma once

#include "engine/core/Handle.h"
#include "framework/app/entity/Entity.h"

#include <any>

namespace game {

// The body of "CREATEPOINTER": an entity that wants an objective arrow on the HUD.
struct PointerCreateParam {
    bool showInScreen = false;  // keep marking the target while it is in view
    engine::Handle<Entity> targetEntity;
    std::any userData;  // a PointerCreaterType
};

}  // namespace game
