/*
 * Packs sprites into rows of one shared texture and finds them again by name, the first one added
 * winning. The atlas owns the sprites and the texture; callers get plain pointers into it.
 */
#include "engine/assets/SpriteAtlas.h"

#include <algorithm>

namespace engine {

Sprite* SpriteAtlas::GetSprite(const std::string& spriteName) const {
    for (const auto& s : sprites)
        if (s->name == spriteName) return s.get();
    return nullptr;
}

std::vector<Sprite*> SpriteAtlas::GetSprites() const {
    std::vector<Sprite*> out;
    for (const auto& s : sprites) out.push_back(s.get());
    return out;
}

Sprite* SpriteAtlas::AddSprite(const std::string& spriteName, glm::vec2 size) {
    auto s = std::make_unique<Sprite>();
    s->name = spriteName;
    s->size = size;
    s->atlasName = name;
    s->path = path;
    if (!atlasTexture) {
        atlasTexture = std::make_unique<Texture2D>();
        atlasTexture->name = name;
        atlasTexture->path = path;
    }
    // With pen.x at 2000, a sprite 100 wide would end at 2100, past 2048, so it opens a new row.
    // Testing pen.x > 0 keeps a sprite wider than a whole row from leaving an empty row behind.
    if (pen.x > 0 && pen.x + size.x > PackWidth) {
        pen = {0.0f, pen.y + rowHeight};
        rowHeight = 0;
    }
    s->rect = {pen.x, pen.y, size.x, size.y};
    pen.x += size.x;
    rowHeight = std::max(rowHeight, size.y);
    atlasTexture->width = std::max(atlasTexture->width, static_cast<int>(s->rect.x + size.x));
    atlasTexture->height = std::max(atlasTexture->height, static_cast<int>(s->rect.y + size.y));
    s->SetTexture(atlasTexture.get());
    sprites.push_back(std::move(s));
    return sprites.back().get();
}

}  // namespace engine
