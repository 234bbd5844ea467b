#pragma once

#include "game/daily/GuidanceController.h"

namespace game {

// The rectangular hole: its half width and half height start beyond the screen and shrink
// onto the widget's, each on its own, on real time.
class RectGuidanceController : public GuidanceController {
public:
    static constexpr const char* SliderX = "_SliderX";
    static constexpr const char* SliderY = "_SliderY";

    float _targetOffsetX = 0;  // overlay canvas units
    float _targetOffsetY = 0;
    float _currentOffsetX = 0;  // as drawn
    float _currentOffsetY = 0;
    float _shrinkVelocityX = 0;
    float _shrinkVelocityY = 0;

    void RefreshMask() override;
    void Update() override;

protected:
    void ZeroSizes() override;
};

}  // namespace game
