/*
 * Gives a sprite its own texture, with fractional sizes cut to whole pixels, and a rect covering
 * it all.
 */
#include "engine/assets/Sprite.h"

namespace engine {

void Sprite::MakeOwnTexture() {
    ownTexture = std::make_unique<Texture2D>();
    ownTexture->name = name;
    ownTexture->path = path;
    ownTexture->width = static_cast<int>(size.x);
    ownTexture->height = static_cast<int>(size.y);
    rect = {0.0f, 0.0f, size.x, size.y};
    SetTexture(ownTexture.get());
}

}  // namespace engine
