#pragma once

#include "framework/app/entity/Entity.h"
#include "framework/app/ui/UIComponent.h"

#include <glm/glm.hpp>

#include <string>

namespace engine {
class Camera;
class Canvas;
class Collider;
}  // namespace engine

namespace game {

class BattleProxy;
class CharacterProxy;
class ResucePointerComponent;
class SceneProxy;

// One objective arrow: on the screen's border towards a target out of view, above it (turned
// down) while in view when asked to stay. Screen points are pixels from the bottom-left.
class SetOutScreenHintPosComponent : public UIComponent {
public:
    engine::Handle<Entity> playerEntity;
    engine::Handle<Entity> targetEntity;
    glm::vec2 v3{0.0f}, v4{0.0f};  // the edge being tested
    engine::Canvas* canvas = nullptr;
    // The arrow's parent ("Panel", which the safe area moves): arrows are placed in it.
    engine::RectTransform* canvasRect = nullptr;
    engine::Collider* targetCollider = nullptr;
    std::string propertyVO;  // the target's battle record, by uid
    engine::RectTransform* m_rectTransform = nullptr;
    BattleProxy* battleProxy = nullptr;
    CharacterProxy* charProxy = nullptr;
    SceneProxy* sceneProxy = nullptr;
    bool showInScreen = false;
    glm::vec2 pointerInitData{-3000, 3000};  // parked out of sight
    engine::Camera* mainCamera = nullptr;
    ResucePointerComponent* uiComponent = nullptr;

    void OnCreate(engine::SceneObject* object, std::any data) override;
    void OnDelete() override;
    void OnUpdate(float deltaTime) override;
    bool IsInView(const glm::vec3& worldPos) const;
    void TargetInScreen();
    void GetV3AndV4(const glm::vec2& v1, const glm::vec2& v2);
    bool IsOnFrame(const glm::vec2& v1, const glm::vec2& v2, const glm::vec2& v3,
                   const glm::vec2& v4);
    // The crossing of the player-target segment with the edge, as a point of canvasRect;
    // zero for none.
    glm::vec2 CalculateCrossPoint(const glm::vec2& v1, const glm::vec2& v2, const glm::vec2& v3,
                                  const glm::vec2& v4) const;
    void OnTargetHitDamage();

    // The same crossing in screen pixels; false for none.
    static bool ScreenCrossPoint(const glm::vec2& v1, const glm::vec2& v2, const glm::vec2& v3,
                                 const glm::vec2& v4, glm::vec2& cross);

private:
    bool ToCanvas(const glm::vec2& screen, glm::vec2& local) const;
};

}  // namespace game
