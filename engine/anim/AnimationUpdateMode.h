#pragma once

#include <optional>
#include <string>

namespace engine {

// Which clock an animator, animation or particle system runs on. RealTime keeps a window's
// animation going while the game's time scale holds the level at 0 (a tutorial pause, a story
// box over a frozen level); GameTime, the default, stops with it.
enum class AnimationUpdateMode { GameTime, RealTime };

// The template field's text: "GameTime" or "RealTime"; nullopt for anything else.
std::optional<AnimationUpdateMode> ParseAnimationUpdateMode(const std::string& text);

}  // namespace engine
