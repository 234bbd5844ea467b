#pragma once

#include "game/daily/GuidanceController.h"

namespace game {

// The circular hole: starts as wide as the farthest screen corner and shrinks onto half the
// widget's diagonal, on real time, so it also runs while the game is paused.
class CircleGuidanceController : public GuidanceController {
public:
    static constexpr const char* Slider = "_Slider";

    float _radius = 0;         // overlay canvas units
    float _currentRadius = 0;  // overlay canvas units, as drawn
    float _shrinkVelocity = 0;

    void RefreshMask() override;
    void Update() override;

protected:
    void ZeroSizes() override;
};

}  // namespace game
