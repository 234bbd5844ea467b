#pragma once

#include "engine/assets/Asset.h"

namespace engine {

// A picture stand-in: only its size matters to the headless layer. File: {"width", "height"}.
class Texture2D : public Asset {
public:
    ENGINE_ASSET_TYPE(Texture2D)
    int width = 0;
    int height = 0;
};

}  // namespace engine
