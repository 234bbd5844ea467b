#pragma once

#include "engine/camera/Rect.h"
#include "engine/core/Handle.h"
#include "engine/json/JsonUtil.h"
#include "engine/ui/Texture.h"

#include <glm/glm.hpp>

#include <memory>
#include <string>

namespace engine {

// A part of a texture shown by images and sprite renderers: the texture and the rectangle of it
// in pixels. A sprite loaded on its own owns its texture; an atlas's sprites share the atlas's.
class Sprite : public Trackable {
public:
    std::string name;
    std::string path;
    Rect rect;                    // pixels inside the texture
    glm::vec2 pivot{0.5f, 0.5f};  // normalised
    glm::vec4 border{0.0f};       // left, bottom, right, top in pixels (sliced images)

    Texture* texture() const { return texture_.Get(); }
    void SetTexture(Texture* t) { texture_ = Handle<Texture>(t); }

    // A standalone sprite asset: {"width": w, "height": h} or {"rect": [x, y, w, h],
    // "textureWidth": tw, "textureHeight": th}. Null when it has no size.
    static std::unique_ptr<Sprite> FromJson(const std::string& name, const Json& body);

private:
    Handle<Texture> texture_;
    std::unique_ptr<Texture> ownTexture;
};

}  // namespace engine
