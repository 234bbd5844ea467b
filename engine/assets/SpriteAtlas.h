#pragma once

#include "engine/assets/Asset.h"
#include "engine/assets/Sprite.h"
#include "engine/assets/Texture2D.h"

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
    // Sprites are packed in rows from the lower-left corner of the atlas texture, in the order
    // added; the texture grows to hold them.
    Sprite* AddSprite(const std::string& spriteName, glm::vec2 size);
    Texture2D* texture() const { return atlasTexture.get(); }

    static constexpr float PackWidth = 2048;  // pixels per row of the stand-in texture

private:
    std::vector<std::unique_ptr<Sprite>> sprites;
    std::unique_ptr<Texture2D> atlasTexture;
    glm::vec2 pen{0.0f};
    float rowHeight = 0;
};

}  // namespace engine
