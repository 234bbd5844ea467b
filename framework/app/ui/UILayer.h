#pragma once

#include <string>

namespace game {

// The window layers, lowest first; each name is also a canvas sorting layer.
enum class UILayer : int { SceneLayer = -2, Background = -1, Default = 0, Info = 1, Top = 2 };

// "SceneLayer", "Background", "Default", "Info" or "Top".
const char* UILayerName(UILayer layer);

}  // namespace game
