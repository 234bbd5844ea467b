/*
 * Creates a texture from its JSON size, checking both dimensions before allocating, and hands
 * ownership of it to the caller.
 */
#include "engine/ui/Texture.h"

namespace engine {

std::unique_ptr<Texture> Texture::FromJson(const std::string& name, const Json& body) {
    const int w = JsonUtil::Read<int>(body, "width");
    const int h = JsonUtil::Read<int>(body, "height");
    if (w <= 0 || h <= 0) return nullptr;
    auto t = std::make_unique<Texture>();
    t->name = name;
    t->width = w;
    t->height = h;
    return t;
}

}  // namespace engine
