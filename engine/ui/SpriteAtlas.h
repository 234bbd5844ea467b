#pragma once

#include "engine/core/Handle.h"
#include "engine/json/JsonUtil.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Texture.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

// Sprites packed into one texture, fetched by name.
class SpriteAtlas : public Trackable {
public:
    std::string name;
    std::string path;

    Sprite* GetSprite(const std::string& spriteName) const;  // null when absent
    int spriteCount() const { return static_cast<int>(sprites.size()); }
    Texture* texture() const { return texture_.get(); }
    const std::vector<std::unique_ptr<Sprite>>& Sprites() const { return sprites; }

    // {"width": 1024, "height": 1024, "sprites": [{"name": "a", "rect": [x, y, w, h]} or
    //  {"name": "b", "size": [w, h]}]}. Sprites given only a size are packed in rows from the
    // lower-left corner. Null with `error` set when the body is not such an object.
    static std::unique_ptr<SpriteAtlas> FromJson(const std::string& name, const Json& body,
                                                 std::string& error);

private:
    std::unique_ptr<Texture> texture_;
    std::vector<std::unique_ptr<Sprite>> sprites;
};

}  // namespace engine
