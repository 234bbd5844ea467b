#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Color.h"
#include "engine/ui/Material.h"

#include <glm/glm.hpp>

#include <memory>

namespace engine {

class Camera;
class Canvas;
class RectTransform;

// Something drawn inside a canvas: a colour, a material and whether touches can hit it.
// Headless: nothing is drawn, but every value a renderer would use is kept and queryable.
class Graphic : public Component {
public:
    Color color = Colors::white;
    bool raycastTarget = true;

    RectTransform* rectTransform() const;
    Canvas* canvas() const;  // the nearest canvas above (or on) the node

    // A material of this graphic's own, made on first use.
    Material& material();
    bool hasMaterial() const { return materialInstance != nullptr; }

    // The alpha the player sees: the colour's alpha times the fade groups above.
    float EffectiveAlpha() const;
    // Draws at all: active, enabled and under a canvas.
    bool IsDrawn() const;

    // Whether a touch at the point may hit this graphic: the raycast filters and fade groups on
    // the node and above agree. The caller checks the rectangle.
    virtual bool Raycast(const glm::vec2& screenPoint, Camera* eventCamera) const;

    void SetAlpha(float a) { color.a = a; }

private:
    std::unique_ptr<Material> materialInstance;
};

}  // namespace engine
