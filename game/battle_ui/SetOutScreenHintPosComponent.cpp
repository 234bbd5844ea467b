/*
 * Steers one pointer each frame: OnCreate takes the target from the creation data and caches the
 * camera, canvas and panel, and OnUpdate picks between two placements. A target out of view sends
 * the player-target line, in screen pixels, through GetV3AndV4 to IsOnFrame, which works out the
 * crossing with one screen edge. A target in view goes to TargetInScreen if showInScreen is set.
 * Both paths use ToCanvas to turn pixels into the panel's local coordinates before they move
 * m_rectTransform.
 */
#include "game/battle_ui/SetOutScreenHintPosComponent.h"

#include "engine/camera/Camera.h"
#include "engine/camera/Screen.h"
#include "engine/core/Log.h"
#include "engine/mvc/Facade.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIGeometry.h"
#include "game/battle/objectives/PointerCreateParam.h"
#include "game/battle/objectives/PointerCreaterType.h"
#include "game/battle/state/BattlePropertyVO.h"
#include "game/battle/state/BattleProxy.h"
#include "game/battle/state/SceneProxy.h"
#include "game/battle_ui/ResucePointerComponent.h"
#include "game/data/profile/CharacterProxy.h"

#include <glm/gtc/quaternion.hpp>

#include <cmath>

namespace game {

namespace {

// True when v lies between a and b, ends included, in either order, as the two differences then
// have opposite signs or one is zero. With ends 1080 and 0, 810 gives -270 * 810 and passes; 1200
// gives 120 * 1200 and fails.
bool Between(float v, float a, float b) {
    // NaN fails, as it should: no crossing.
    return (v - a) * (v - b) <= 0;
}

}  // namespace

void SetOutScreenHintPosComponent::OnCreate(engine::SceneObject* object, std::any data) {
    UIComponent::OnCreate(object, data);
    engine::Facade& facade = engine::Facade::Instance();
    battleProxy = facade.RetrieveProxy<BattleProxy>(BattleProxy::NAME);
    charProxy = facade.RetrieveProxy<CharacterProxy>(CharacterProxy::NAME);
    sceneProxy = facade.RetrieveProxy<SceneProxy>(SceneProxy::NAME);
    engine::Transform* parent = object ? object->transform().parent() : nullptr;
    canvasRect = parent ? parent->sceneObject()->GetComponent<engine::RectTransform>() : nullptr;
    engine::Transform* root = parent ? parent->parent() : nullptr;
    canvas = root ? root->sceneObject()->GetComponent<engine::Canvas>() : nullptr;
    showInScreen = false;
    pointerInitData = {-3000, 3000};
    playerEntity = engine::Handle<Entity>(sceneProxy ? sceneProxy->Player() : nullptr);
    targetEntity = {};
    targetCollider = nullptr;
    propertyVO.clear();
    uiComponent = nullptr;
    // The pointer form of any_cast yields null for other data instead of throwing. The component
    // then stays without a target, and this method does not turn updates on.
    const auto* param = std::any_cast<PointerCreateParam>(&data);
    if (!param) return;
    targetEntity = param->targetEntity;
    showInScreen = param->showInScreen;
    Entity* target = targetEntity.Get();
    engine::SceneObject* targetObject = target ? target->sceneObject() : nullptr;
    targetCollider =
        targetObject ? targetObject->GetComponentInChildren<engine::Collider>() : nullptr;
    BattlePropertyVO* record =
        target && battleProxy ? battleProxy->GetProperty(target->GUID) : nullptr;
    if (record) propertyVO = record->uid;
    m_rectTransform = rectTransform();
    if (m_rectTransform) m_rectTransform->SetAnchoredPosition(pointerInitData);
    EnableUpdate(true);
    mainCamera = engine::Camera::main();
    const auto* type = std::any_cast<PointerCreaterType>(&param->userData);
    if (type && *type == PointerCreaterType::Resuce && record)
        uiComponent = AddComponent<ResucePointerComponent>(object, record);
}

void SetOutScreenHintPosComponent::OnUpdate(float deltaTime) {
    (void)deltaTime;
    // The handle is read afresh each frame because the target may go away between frames. A failed
    // test leaves the pointer where it last stood.
    Entity* target = targetEntity.Get();
    if (!target || !target->IsAlive || !target->sceneObject() || !sceneObject() || !mainCamera)
        return;
    const glm::vec3 worldPos = target->Position();
    if (!IsInView(worldPos)) {
        Entity* player = playerEntity.Get();
        if (!player || !player->IsAlive) return;
        // Our fix: both ends are screen points, so the line runs from the player as seen.
        const glm::vec3 p = mainCamera->WorldToScreenPoint(player->Position());
        glm::vec3 t = mainCamera->WorldToScreenPoint(worldPos);
        if (t.z < 0) t = -t;
        GetV3AndV4({p.x, p.y}, {t.x, t.y});
    } else if (showInScreen) {
        TargetInScreen();
    }
}

// The viewport spans 0 to 1 on both axes, borders included. A point behind the camera can project
// into that range too, so the dot product with the camera's forward axis must also be positive.
bool SetOutScreenHintPosComponent::IsInView(const glm::vec3& worldPos) const {
    if (!mainCamera) return false;
    const glm::vec3 v = mainCamera->WorldToViewportPoint(worldPos);
    const engine::Transform* eye = mainCamera->transform();
    const glm::vec3 forward = eye->rotation() * glm::vec3(0, 0, 1);
    const bool ahead = glm::dot(worldPos - eye->position(), forward) > 0;
    return v.x >= 0 && v.x <= 1 && v.y >= 0 && v.y <= 1 && ahead;
}

bool SetOutScreenHintPosComponent::ToCanvas(const glm::vec2& screen, glm::vec2& local) const {
    if (!canvasRect) return false;
    // An overlay canvas is not drawn through a camera, so null is passed for it. A missing canvas
    // is treated the same, which also keeps worldCamera from being called on null.
    const bool overlay = !canvas || canvas->renderMode == engine::RenderMode::ScreenSpaceOverlay;
    return engine::UIGeometry::ScreenPointToLocalPointInRectangle(
        *canvasRect, screen, overlay ? nullptr : canvas->worldCamera(), local);
}

// Relies on the caller having checked mainCamera, as OnUpdate does. The anchor is the target's
// PointerPos child when it has one, otherwise its position raised by the collider's height, or by
// 1 without a collider.
void SetOutScreenHintPosComponent::TargetInScreen() {
    Entity* target = targetEntity.Get();
    engine::SceneObject* object = target ? target->sceneObject() : nullptr;
    if (!object || !m_rectTransform) return;
    glm::vec3 anchor;
    if (engine::Transform* mark = object->transform().Find("PointerPos")) {
        anchor = mark->position();
    } else {
        const float height = targetCollider ? targetCollider->bounds().size().y : 1.0f;
        anchor = target->Position() + glm::vec3(0, height, 0);
    }
    const glm::vec3 screen = mainCamera->WorldToScreenPoint(anchor);
    glm::vec2 local;
    if (!ToCanvas({screen.x, screen.y}, local)) return;
    m_rectTransform->transform()->SetLocalEulerAngles({0, 0, 180});
    m_rectTransform->SetAnchoredPosition(local);
}

// Tries the right, top, left and bottom edges in that order and stops at the first one crossed, so
// a segment that crosses two edges takes the earlier. If none is crossed, the pointer keeps its
// last position and angle.
void SetOutScreenHintPosComponent::GetV3AndV4(const glm::vec2& v1, const glm::vec2& v2) {
    const float w = static_cast<float>(engine::Screen::width());
    const float h = static_cast<float>(engine::Screen::height());
    const glm::vec2 edges[4][2] = {
        {{w, 0}, {w, h}}, {{w, h}, {0, h}}, {{0, h}, {0, 0}}, {{0, 0}, {w, 0}}};
    for (const auto& edge : edges) {
        v3 = edge[0];
        v4 = edge[1];
        if (IsOnFrame(v1, v2, v3, v4)) return;
    }
}

bool SetOutScreenHintPosComponent::IsOnFrame(const glm::vec2& v1, const glm::vec2& v2,
                                             const glm::vec2& v3, const glm::vec2& v4) {
    const glm::vec2 c = CalculateCrossPoint(v1, v2, v3, v4);
    // Zero is CalculateCrossPoint's answer for no crossing. Returning here also keeps a
    // zero-length line from normalize, since ScreenCrossPoint rejects such a line for upright and
    // level edges.
    if (c == glm::vec2(0.0f) || !m_rectTransform) return false;
    const glm::vec2 d = glm::normalize(v2 - v1);
    // The arc cosine gives only 0 to 180 degrees from straight up, so the side comes from d.x. A
    // target due right has d = (1, 0), which gives 90 and is turned to -90; one due left keeps 90.
    // The clamp holds rounding errors inside the domain of acos.
    float angle = glm::degrees(std::acos(glm::clamp(glm::dot(glm::vec2(0, 1), d), -1.0f, 1.0f)));
    // The z of (0, 1, 0) x (d, 0) is -d.x: positive when the target lies left of up.
    if (!(-d.x > 0)) angle = -angle;
    m_rectTransform->SetAnchoredPosition(CalculateCrossPoint(v1, v2, v3, v4));
    m_rectTransform->transform()->SetLocalEulerAngles({0, 0, angle});
    return true;
}

bool SetOutScreenHintPosComponent::ScreenCrossPoint(const glm::vec2& v1, const glm::vec2& v2,
                                                    const glm::vec2& v3, const glm::vec2& v4,
                                                    glm::vec2& cross) {
    const bool lineVertical = v1.x == v2.x, lineHorizontal = v1.y == v2.y;
    const bool edgeVertical = v3.x == v4.x, edgeHorizontal = v3.y == v4.y;
    float x = 0, y = 0;
    if (lineVertical || lineHorizontal) {
        // Our choice: an upright or level line takes its true border crossing.
        if ((lineVertical && edgeVertical) || (lineHorizontal && edgeHorizontal)) {
            const bool same = lineVertical ? v1.x == v3.x : v1.y == v3.y;
            if (same)
                engine::Log::Warning("两条线共线，没有交点");
            else
                engine::Log::Warning("两条线平行，没有交点");
            return false;
        }
        x = lineVertical ? v1.x : v3.x;
        y = lineVertical ? v3.y : v1.y;
    } else {
        // Slope-intercept form; IEEE inf and NaN carry an upright edge through to the tests.
        const float k1 = (v1.y - v2.y) / (v1.x - v2.x);
        const float b1 = v1.y - v1.x * (v1.y - v2.y) / (v1.x - v2.x);
        const float k2 = edgeVertical ? 0 : (v3.y - v4.y) / (v3.x - v4.x);
        const float b2 = edgeHorizontal ? 0 : v3.y - v3.x * (v3.y - v4.y) / (v3.x - v4.x);
        if (k1 == k2 && b1 == b2) {
            engine::Log::Warning("两条线共线，没有交点");
            return false;
        }
        if (k1 == k2) {
            engine::Log::Warning("两条线平行，没有交点");
            return false;
        }
        // An upright edge's x, or a level edge's y, is copied from the edge and not computed,
        // because Between with two equal ends passes only on an exact match.
        if (edgeVertical) {
            x = v3.x;
            y = v3.x == 0 ? b1 : k1 * v3.x + b1;
        } else if (edgeHorizontal) {
            y = v3.y;
            x = v3.y == 0 ? -b1 / k1 : (v3.y - b1) / k1;
        } else {
            x = (b2 - b1) / (k1 - k2);
            y = b1 + k1 * (b2 - b1) / (k1 - k2);
        }
    }
    if (!Between(x, v1.x, v2.x) || !Between(x, v3.x, v4.x) || !Between(y, v1.y, v2.y) ||
        !Between(y, v3.y, v4.y))
        return false;
    cross = {x, y};
    return true;
}

glm::vec2 SetOutScreenHintPosComponent::CalculateCrossPoint(const glm::vec2& v1,
                                                            const glm::vec2& v2,
                                                            const glm::vec2& v3,
                                                            const glm::vec2& v4) const {
    glm::vec2 cross, local;
    if (!ScreenCrossPoint(v1, v2, v3, v4, cross) || !ToCanvas(cross, local)) return {0, 0};
    return local;
}

// uiComponent exists only for a Resuce pointer whose target has a battle record; other pointers
// ignore the hit.
void SetOutScreenHintPosComponent::OnTargetHitDamage() {
    if (uiComponent) uiComponent->SetWarningState(PointerWarningState::Warning);
}

void SetOutScreenHintPosComponent::OnDelete() {
    EnableUpdate(false);
    uiComponent = nullptr;
    targetEntity = {};
    playerEntity = {};
    propertyVO.clear();
    UIComponent::OnDelete();
}

}  // namespace game
