#pragma once

#include "engine/assets/Sprite.h"
#include "engine/core/Handle.h"
#include "engine/scene/Component.h"
#include "engine/ui/Color.h"

#include <string>

namespace engine {

// A sprite drawn in the world (not in a canvas).
class SpriteRenderer : public Component {
public:
    Color color = Colors::white;
    bool flipX = false;
    bool flipY = false;
    std::string sortingLayerName = "Default";
    int sortingOrder = 0;

    Sprite* sprite() const { return sprite_.Get(); }
    void SetSprite(Sprite* s) { sprite_ = Handle<Sprite>(s); }

private:
    Handle<Sprite> sprite_;
};

}  // namespace engine
