#pragma once

namespace game {

// Userdata of the revive window.
struct ReviveParams {
    float reviveTime = 0;  // countdown, seconds
    int diamondCount = 0;  // diamond price of a revive
};

}  // namespace game
