/*
 * Matches mode texts exactly, case included, so "realtime" or an empty text yields nullopt.
 */
#include "engine/anim/AnimationUpdateMode.h"

namespace engine {

std::optional<AnimationUpdateMode> ParseAnimationUpdateMode(const std::string& text) {
    if (text == "GameTime") return AnimationUpdateMode::GameTime;
    if (text == "RealTime") return AnimationUpdateMode::RealTime;
    return std::nullopt;
}

}  // namespace engine
