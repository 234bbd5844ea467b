#pragma once

#include "engine/ui/EventHandlers.h"
#include "engine/ui/NodeRef.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace engine {

class RectTransform;

// A value between a minimum and a maximum shown by a fill rectangle (its anchors stretch to the
// value) and a handle; dragging along it sets the value.
class Slider : public Selectable, public PointerDownHandler, public DragHandler {
public:
    enum class Direction { LeftToRight = 0, RightToLeft = 1, BottomToTop = 2, TopToBottom = 3 };

    Direction direction = Direction::LeftToRight;
    bool wholeNumbers = false;
    NodeRef fillRectRef;
    NodeRef handleRectRef;
    UIEvent<float> onValueChanged;

    float minValue() const { return min; }
    float maxValue() const { return max; }
    void SetMinValue(float v);
    void SetMaxValue(float v);
    float value() const { return current; }
    void SetValue(float v);
    void SetValueWithoutNotify(float v);
    float normalizedValue() const;
    void SetNormalizedValue(float v);

    RectTransform* fillRect() const;
    RectTransform* handleRect() const;

    void OnPointerDown(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void Start() override { UpdateVisuals(); }

private:
    void Set(float v, bool notify);
    float Clamp(float v) const;
    void UpdateVisuals();
    void UpdateDrag(const PointerEventData& e);
    float min = 0;
    float max = 1;
    float current = 0;
};

}  // namespace engine
