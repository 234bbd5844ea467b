/*
 * Builds a sprite from JSON together with a texture record that carries only a name and a size.
 */
#include "engine/ui/Sprite.h"

namespace engine {
namespace {

bool ReadFloats(const Json& v, float* out, size_t n) {
    if (!v.is_array() || v.size() != n) return false;
    for (size_t i = 0; i < n; ++i) {
        if (!v[i].is_number()) return false;
        out[i] = v[i].get<float>();
    }
    return true;
}

}  // namespace

std::unique_ptr<Sprite> Sprite::FromJson(const std::string& name, const Json& body) {
    auto s = std::make_unique<Sprite>();
    s->name = name;
    float r[4] = {0, 0, 0, 0};
    int tw = 0, th = 0;
    if (body.is_object() && body.contains("rect") && ReadFloats(body["rect"], r, 4)) {
        tw = JsonUtil::Read<int>(body, "textureWidth");
        th = JsonUtil::Read<int>(body, "textureHeight");
        // Without a usable texture size, the texture is taken to end where the rectangle does:
        // [10, 20, 30, 40] gives 40 by 60.
        if (tw <= 0) tw = static_cast<int>(r[0] + r[2]);
        if (th <= 0) th = static_cast<int>(r[1] + r[3]);
    } else {
        tw = JsonUtil::Read<int>(body, "width");
        th = JsonUtil::Read<int>(body, "height");
        r[2] = static_cast<float>(tw);
        r[3] = static_cast<float>(th);
    }
    // Rejects empty rectangles and textures, so callers must handle null.
    if (r[2] <= 0 || r[3] <= 0 || tw <= 0 || th <= 0) return nullptr;
    s->rect = Rect(r[0], r[1], r[2], r[3]);
    s->ownTexture = std::make_unique<Texture>();
    s->ownTexture->name = name;
    s->ownTexture->width = tw;
    s->ownTexture->height = th;
    // The sprite owns the texture and texture() reads this handle, so both must refer to the same
    // object.
    s->texture_ = Handle<Texture>(s->ownTexture.get());
    return s;
}

}  // namespace engine
