#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Color.h"

#include <string>

namespace engine {

// A text drawn in the 3D scene rather than in a canvas (labels on objects a camera looks at).
class WorldText : public Component {
public:
    std::string text;
    Color color = Colors::white;
    float fontSize = 4;  // world units per line
    std::string sortingLayerName = "Default";
    int sortingOrder = 0;

    void SetText(std::string t) { text = std::move(t); }
};

}  // namespace engine
