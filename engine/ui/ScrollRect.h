#pragma once

#include "engine/camera/Rect.h"
#include "engine/scene/Component.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/NodeRef.h"
#include "engine/ui/UIEvent.h"

#include <glm/glm.hpp>

namespace engine {

class RectTransform;

// A scroll view: its content moves inside the viewport when dragged, on each axis whose switch
// is on. Normalised positions: horizontal 0 left .. 1 right, vertical 0 bottom .. 1 top; values
// beyond 0..1 mean the content is pulled past an end.
class ScrollRect : public Component,
                   public InitializePotentialDragHandler,
                   public BeginDragHandler,
                   public DragHandler,
                   public EndDragHandler {
public:
    enum class MovementType { Unrestricted = 0, Elastic = 1, Clamped = 2 };

    NodeRef contentRef;
    NodeRef viewportRef{"."};
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;  // seconds to spring back
    bool inertia = true;
    float decelerationRate = 0.135f;  // velocity kept after one second
    glm::vec2 velocity{0.0f};

    UIEvent<glm::vec2> onValueChanged;
    UIEvent<PointerEventData&> onBeginDrag;
    UIEvent<PointerEventData&> onDrag;
    UIEvent<PointerEventData&> onEndDrag;

    RectTransform* content() const;
    RectTransform* viewport() const;
    bool isDragging() const { return dragging; }

    glm::vec2 normalizedPosition();
    void SetNormalizedPosition(const glm::vec2& v);
    float horizontalNormalizedPosition() { return normalizedPosition().x; }
    float verticalNormalizedPosition() { return normalizedPosition().y; }
    void SetHorizontalNormalizedPosition(float v) { SetNormalizedPositionAxis(v, 0); }
    void SetVerticalNormalizedPosition(float v) { SetNormalizedPositionAxis(v, 1); }
    void SetNormalizedPositionAxis(float value, int axis);
    void StopMovement() { velocity = glm::vec2(0.0f); }

    // The content's bounds in the viewport's local space, and the viewport's own.
    Rect ContentBounds();
    Rect ViewBounds();

    void OnInitializePotentialDrag(PointerEventData& e) override;
    void OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnEndDrag(PointerEventData& e) override;
    void LateUpdate() override;

private:
    glm::vec2 CalculateOffset(const glm::vec2& delta);
    void SetContentAnchoredPosition(glm::vec2 position);
    void ReportIfMoved();

    bool dragging = false;
    glm::vec2 pointerStartLocal{0.0f};
    glm::vec2 contentStartPosition{0.0f};
    glm::vec2 prevPosition{0.0f};
    bool hasPrev = false;
};

}  // namespace engine
