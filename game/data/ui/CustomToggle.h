#pragma once

#include "engine/ui/Toggle.h"

namespace game {

// A toggle with its own click sound: after its own click handling, "clickdown_1" plays when the
// toggle is on.
class CustomToggle : public engine::Toggle {
public:
    void OnPointerClick(engine::PointerEventData& e) override;
};

}  // namespace game
