/*
 * Builds an atlas from JSON: one texture, plus sprites placed either by an explicit rect or by a
 * simple row packer. The texture is created first because each sprite is given a raw pointer to
 * it, and the atlas owns both. Sprites are placed against the declared width, and the texture is
 * enlarged once all of them are known.
 */
#include "engine/ui/SpriteAtlas.h"

#include <algorithm>

namespace engine {
namespace {

// Accepts an array of exactly n numbers. A failure can leave out partly filled: [1, 2, "x", 4]
// writes two floats and then returns false, so callers use the buffer on success alone.
bool ReadFloats(const Json& v, float* out, size_t n) {
    if (!v.is_array() || v.size() != n) return false;
    for (size_t i = 0; i < n; ++i) {
        if (!v[i].is_number()) return false;
        out[i] = v[i].get<float>();
    }
    return true;
}

}  // namespace

Sprite* SpriteAtlas::GetSprite(const std::string& spriteName) const {
    for (const auto& s : sprites)
        if (s->name == spriteName) return s.get();
    return nullptr;
}

std::unique_ptr<SpriteAtlas> SpriteAtlas::FromJson(const std::string& name, const Json& body,
                                                   std::string& error) {
    if (!body.is_object() || !body.contains("sprites") || !body["sprites"].is_array()) {
        error = "a sprite atlas needs a \"sprites\" list";
        return nullptr;
    }
    auto atlas = std::make_unique<SpriteAtlas>();
    atlas->name = name;
    atlas->texture_ = std::make_unique<Texture>();
    atlas->texture_->name = name;
    atlas->texture_->width = JsonUtil::Read<int>(body, "width", 1024);
    atlas->texture_->height = JsonUtil::Read<int>(body, "height", 1024);
    float penX = 0, penY = 0, rowHeight = 0;
    const float texW = static_cast<float>(atlas->texture_->width);
    for (const Json& entry : body["sprites"]) {
        if (!entry.is_object() || !entry.contains("name") || !entry["name"].is_string()) {
            error = "every atlas sprite needs a name";
            return nullptr;
        }
        auto s = std::make_unique<Sprite>();
        s->name = entry["name"].get<std::string>();
        float r[4] = {0, 0, 0, 0};
        float size[2] = {0, 0};
        // A rect wins over a size, and a malformed rect still falls through to the size. Explicit
        // rects do not move the pen.
        if (entry.contains("rect") && ReadFloats(entry["rect"], r, 4)) {
            s->rect = Rect(r[0], r[1], r[2], r[3]);
        } else if (entry.contains("size") && ReadFloats(entry["size"], size, 2)) {
            // Starts a new row when the sprite would cross the right edge. With a width of 1024, a
            // pen at 1000 and a sprite 100 wide, the pen returns to 0 and rises by the tallest
            // sprite of the finished row.
            if (penX + size[0] > texW) {
                penX = 0;
                penY += rowHeight;
                rowHeight = 0;
            }
            s->rect = Rect(penX, penY, size[0], size[1]);
            penX += size[0];
            rowHeight = std::max(rowHeight, size[1]);
        } else {
            error = "atlas sprite " + s->name + " needs a rect or a size";
            return nullptr;
        }
        s->SetTexture(atlas->texture_.get());
        atlas->sprites.push_back(std::move(s));
    }
    // Grow the texture when the sprites reach past it.
    for (const auto& s : atlas->sprites) {
        atlas->texture_->width = std::max(atlas->texture_->width, static_cast<int>(s->rect.xMax()));
        atlas->texture_->height =
            std::max(atlas->texture_->height, static_cast<int>(s->rect.yMax()));
    }
    return atlas;
}

}  // namespace engine
