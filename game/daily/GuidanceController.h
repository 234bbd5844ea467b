#pragma once

#include "engine/core/Handle.h"
#include "engine/scene/Component.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/NodeRef.h"
#include "engine/ui/RaycastFilter.h"
#include "engine/ui/RectTransform.h"

#include <glm/glm.hpp>

#include <array>

namespace engine {
class Camera;
class Material;
}  // namespace engine

namespace game {

// What the circular and the rectangular hole of the guidance mask share: the widget they sit
// over, the conversion of its corners into the overlay canvas's units, the touch filter (a
// touch passes only inside the widget's rectangle) and the shader values cleared when the
// mask is switched off.
class GuidanceController : public engine::Component, public engine::RaycastFilter {
public:
    engine::NodeRef canvas;  // the overlay's own canvas; set in the template
    engine::Handle<engine::RectTransform> target;
    engine::Handle<engine::Canvas> targetCanvas;
    std::array<glm::vec3, 4> _corners{};
    glm::vec4 _center{0.0f};   // declared by the game and not read
    float _shrinkTime = 0.2f;  // seconds

    static constexpr const char* Center = "_Center";

    // Activates the mask over `targetRect` of the window whose canvas is `targetCanvasIn`.
    void SetTarget(engine::Canvas* targetCanvasIn, engine::RectTransform* targetRect);
    // Centre, target size and starting size of the hole, written to the shader.
    virtual void RefreshMask() = 0;
    // A world point of `from` as a local point of the overlay canvas.
    glm::vec2 WorldToCanvasPos(engine::Canvas* from, const glm::vec3& world) const;
    bool HasTarget() const { return target.Get() != nullptr; }

    engine::Canvas* OverlayCanvas() const;
    engine::Material* _material() const;

    void OnDisable() override;
    bool IsRaycastLocationValid(const glm::vec2& screenPoint, engine::Camera* eventCamera) override;

protected:
    // The target and shown sizes to 0, and the size parameters of the shader.
    virtual void ZeroSizes() = 0;
    // Writes the hole's centre from the target's corners (already in `_corners`).
    glm::vec2 WriteCenter();
    // The overlay canvas's four world corners, converted into its own units.
    std::array<glm::vec2, 4> OverlayCorners() const;
    static bool Approximately(float a, float b);
};

}  // namespace game
