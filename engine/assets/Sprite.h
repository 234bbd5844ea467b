#pragma once

#include "engine/assets/Asset.h"
#include "engine/assets/Texture2D.h"

#include <glm/glm.hpp>

#include <memory>
#include <string>

namespace engine {

// A picture to show: a single picture file, or one sprite of an atlas.
class Sprite : public Asset {
public:
    ENGINE_ASSET_TYPE(Sprite)
    glm::vec2 size{0.0f};   // pixels
    std::string atlasName;  // empty for a single picture
    // Where the sprite sits in its texture (x, y, width, height in pixels); a single picture
    // fills its own texture.
    glm::vec4 rect{0.0f};

    // The texture the sprite is cut from: the atlas's, or the picture's own.
    Texture2D* texture() const { return textureHandle.Get(); }
    void SetTexture(Texture2D* t) { textureHandle = Handle<Texture2D>(t); }
    // A single picture owns its texture.
    void MakeOwnTexture();

private:
    Handle<Texture2D> textureHandle;
    std::unique_ptr<Texture2D> ownTexture;
};

}  // namespace engine
