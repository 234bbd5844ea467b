#pragma once

#include "engine/core/Handle.h"
#include "engine/scene/Component.h"

#include <glm/vec4.hpp>

#include <vector>

namespace engine {
class MeshRenderer;
}  // namespace engine

namespace game {

// On a weapon mesh: pushes its shader values, set by the template or its animations, to every
// mesh renderer below it each frame, through a property block so the shared material stays.
class SetWeaponMeshRenderBlock : public engine::Component {
public:
    glm::vec4 Color{1, 1, 1, 1};
    float NormalStrength = 1;
    float FresnelPower = 1;
    glm::vec4 DissolveDirection{0, 0, 1, 0};
    float TestMinMax = 0;
    float Min = -1;
    float Max = 1;
    float Slide = 1;
    float LightSlide = 0;
    float LightSlideWidth = 0.01f;
    glm::vec4 LightSlideColor{1, 1, 1, 1};
    float LightSlide2 = 0.01f;
    float LightSlideAlpha = 0;
    std::vector<engine::Handle<engine::MeshRenderer>> renders;

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    // Lets templates name "SetWeaponMeshRenderBlock" with its shader values.
    static void RegisterComponentTypes();
};

}  // namespace game
