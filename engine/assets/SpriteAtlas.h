#pragma once

#include "engine/assets/Asset.h"
#include "engine/assets/Sprite.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

// Sprites packed together. File: {"sprites": {"<sprite name>": [width, height], ...}}.
class SpriteAtlas : public Asset {
public:
    ENGINE_ASSET_TYPE(SpriteAtlas)

    int spriteCount() const { return static_cast<int>(sprites.size()); }
    // Null when the atlas holds no sprite of that name.
    Sprite* GetSprite(const std::string& spriteName) const;
    std::vector<Sprite*> GetSprites() const;
    Sprite* AddSprite(const std::string& spriteName, glm::vec2 size);

private:
    std::vector<std::unique_ptr<Sprite>> sprites;
};

}  // namespace engine
