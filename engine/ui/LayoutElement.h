#pragma once

#include "engine/scene/Component.h"

namespace engine {

// A child's wishes to its layout group: leave me out, or give me this size (< 0: none).
class LayoutElement : public Component {
public:
    bool ignoreLayout = false;
    float preferredWidth = -1;
    float preferredHeight = -1;
};

}  // namespace engine
