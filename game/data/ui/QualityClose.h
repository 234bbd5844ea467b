#pragma once

#include "engine/scene/Component.h"

namespace game {

// Hides its own object on low-end devices (graphics quality 1 or lower).
class QualityClose : public engine::Component {
public:
    void Awake() override;
};

}  // namespace game
