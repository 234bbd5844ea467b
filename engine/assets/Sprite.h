#pragma once

#include "engine/assets/Asset.h"

#include <glm/glm.hpp>

#include <string>

namespace engine {

// A picture to show: a single picture file, or one sprite of an atlas.
class Sprite : public Asset {
public:
    ENGINE_ASSET_TYPE(Sprite)
    glm::vec2 size{0.0f};   // pixels
    std::string atlasName;  // empty for a single picture
};

}  // namespace engine
