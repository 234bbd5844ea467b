#pragma once

#include "engine/camera/Ray.h"
#include "engine/camera/Rect.h"
#include "engine/core/Handle.h"
#include "engine/scene/Component.h"

#include <glm/glm.hpp>

#include <vector>

namespace engine {

enum class CameraClearFlags { Skybox = 1, SolidColor = 2, Depth = 3, Nothing = 4 };
// An overlay camera draws nothing alone; it renders on top of the base camera whose stack
// holds it.
enum class CameraRenderType { Base = 0, Overlay = 1 };

// A camera looking down its object's forward (+z) axis. Headless: it draws nothing, but its
// projections are exact, so screen points, viewports and rays match what a player would see.
class Camera : public Component {
public:
    float depth = 0;  // higher draws later (on top)
    CameraClearFlags clearFlags = CameraClearFlags::Skybox;
    int cullingMask = -1;  // bit per named layer (Layers::GetMask)
    bool orthographic = false;
    float orthographicSize = 5;  // half the view height in world units
    float fieldOfView = 60;      // vertical, degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000;
    Rect rect{0, 0, 1, 1};  // viewport, normalised to the screen
    glm::vec4 backgroundColor{0.19f, 0.3f, 0.47f, 0.0f};
    CameraRenderType renderType = CameraRenderType::Base;

    // The first enabled camera tagged "MainCamera", or null.
    static Camera* main();
    // Enabled cameras, lowest depth first.
    static std::vector<Camera*> allCameras();

    // Camera stacking: overlay cameras drawn after this base camera, in order.
    void AddToStack(Camera* overlay);
    void RemoveFromStack(Camera* overlay);
    std::vector<Camera*> cameraStack() const;
    bool IsInStack(const Camera* overlay) const;
    bool RendersLayer(int layer) const { return (cullingMask & (1 << layer)) != 0; }

    Rect pixelRect() const;
    float pixelWidth() const { return pixelRect().width; }
    float pixelHeight() const { return pixelRect().height; }
    float aspect() const;

    // Screen points are pixels from the lower-left corner; z is the distance in front of the
    // camera (negative behind it).
    glm::vec3 WorldToScreenPoint(const glm::vec3& world) const;
    glm::vec3 WorldToViewportPoint(const glm::vec3& world) const;
    glm::vec3 ViewportToScreenPoint(const glm::vec3& viewport) const;
    glm::vec3 ScreenToViewportPoint(const glm::vec3& screen) const;
    // The world point at screen.z units in front of the camera under that screen point.
    glm::vec3 ScreenToWorldPoint(const glm::vec3& screen) const;
    glm::vec3 ViewportToWorldPoint(const glm::vec3& viewport) const;
    Ray ScreenPointToRay(const glm::vec2& screen) const;
    Ray ViewportPointToRay(const glm::vec2& viewport) const;
    // Where the ray through a screen point meets the plane; false when it never does.
    bool ScreenPointToWorldOnPlane(const glm::vec2& screen, const Plane& plane,
                                   glm::vec3& world) const;

    void OnEnable() override;
    void OnDisable() override;

private:
    glm::vec3 ToCamera(const glm::vec3& world) const;
    glm::vec3 FromCamera(const glm::vec3& local) const;

    std::vector<Handle<Camera>> stack;
};

}  // namespace engine
