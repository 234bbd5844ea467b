#pragma once

#include "engine/assets/Sprite.h"
#include "engine/core/Handle.h"
#include "engine/ui/Graphic.h"

#include <string>

namespace engine {

// A sprite drawn in a rectangle, optionally filled only in part (bars, cool-down wheels).
class Image : public Graphic {
public:
    enum class Type { Simple = 0, Sliced = 1, Tiled = 2, Filled = 3 };
    enum class FillMethod {
        Horizontal = 0,
        Vertical = 1,
        Radial90 = 2,
        Radial180 = 3,
        Radial360 = 4
    };

    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Radial360;
    int fillOrigin = 0;
    bool fillClockwise = true;
    bool preserveAspect = false;

    Sprite* sprite() const { return sprite_.Get(); }
    void SetSprite(Sprite* s);
    // The sprite's name, or the name a template gave when no sprite object is loaded.
    std::string spriteName() const;
    void SetSpriteName(std::string n) { templateSprite = std::move(n); }

    float fillAmount() const { return fill; }
    void SetFillAmount(float amount);  // clamped to 0..1

    // Sizes the rectangle to the sprite's pixels.
    void SetNativeSize();

private:
    Handle<Sprite> sprite_;
    std::string templateSprite;
    float fill = 1;
};

}  // namespace engine
