#include "engine/assets/SpriteAtlas.h"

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
    sprites.push_back(std::move(s));
    return sprites.back().get();
}

}  // namespace engine
