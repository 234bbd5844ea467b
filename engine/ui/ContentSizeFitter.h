#pragma once

#include "engine/scene/Component.h"

namespace engine {

// Sizes its node's rectangle to what the layout group on the same node needs.
class ContentSizeFitter : public Component {
public:
    enum class FitMode { Unconstrained = 0, MinSize = 1, PreferredSize = 2 };
    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;

    void Fit();
};

}  // namespace engine
