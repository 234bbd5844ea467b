/*
 * Keeps a value within its range and shows it through the anchors of the fill and handle
 * rectangles. Pointer input is turned into a fraction of the track, then into a value, and joins
 * the code setters in Set, which clamps, redraws and notifies. Interactability is checked for
 * pointer input only, so code can still move a disabled slider.
 */
#include "engine/ui/Slider.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIGeometry.h"

#include <algorithm>
#include <cmath>

namespace engine {

RectTransform* Slider::fillRect() const {
    return fillRectRef.Get<RectTransform>(*transform());
}

RectTransform* Slider::handleRect() const {
    return handleRectRef.Get<RectTransform>(*transform());
}

float Slider::Clamp(float v) const {
    // The bounds are ordered first because std::clamp requires low <= high, while min may be set
    // above max.
    v = std::clamp(v, std::min(min, max), std::max(min, max));
    return wholeNumbers ? std::round(v) : v;
}

void Slider::SetMinValue(float v) {
    min = wholeNumbers ? std::round(v) : v;
    // Fits the current value to the new range, which notifies listeners if it has to change.
    Set(current, true);
    UpdateVisuals();
}

void Slider::SetMaxValue(float v) {
    max = wholeNumbers ? std::round(v) : v;
    Set(current, true);
    UpdateVisuals();
}

void Slider::SetValue(float v) {
    Set(v, true);
}

void Slider::SetValueWithoutNotify(float v) {
    Set(v, false);
}

float Slider::normalizedValue() const {
    if (std::fabs(max - min) < 1e-9f) return 0;
    return std::clamp((current - min) / (max - min), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float v) {
    SetValue(min + (max - min) * v);
}

void Slider::Set(float v, bool notify) {
    const float next = Clamp(v);
    if (next == current) {
        // The value can stay the same while its fraction changes: 5 is half of 0..10 but a quarter
        // of 0..20.
        UpdateVisuals();
        return;
    }
    // Stored before listeners run, so one that sets the same value again ends at the equality
    // check.
    current = next;
    UpdateVisuals();
    if (notify) onValueChanged.Invoke(current);
}

void Slider::UpdateVisuals() {
    if (!sceneObject()) return;  // fields read before the component is attached
    const float n = normalizedValue();
    const bool vertical =
        direction == Direction::BottomToTop || direction == Direction::TopToBottom;
    const bool reversed =
        direction == Direction::RightToLeft || direction == Direction::TopToBottom;
    const int axis = vertical ? 1 : 0;
    if (RectTransform* fill = fillRect()) {
        glm::vec2 aMin(0.0f), aMax(1.0f);
        // At a fraction of 0.25 a reversed fill spans 0.75 to 1, and the handle's two anchors meet
        // at 0.75.
        if (reversed)
            aMin[axis] = 1 - n;
        else
            aMax[axis] = n;
        fill->SetAnchors(aMin, aMax);
    }
    if (RectTransform* handle = handleRect()) {
        glm::vec2 aMin(0.0f), aMax(1.0f);
        aMin[axis] = aMax[axis] = reversed ? 1 - n : n;
        handle->SetAnchors(aMin, aMax);
    }
}

void Slider::UpdateDrag(const PointerEventData& e) {
    if (!IsInteractable()) return;
    RectTransform* area = nullptr;
    // The handle's anchors are fractions of its parent, so measuring there keeps the handle under
    // the pointer.
    if (RectTransform* h = handleRect()) area = h->parentRect();
    if (!area)
        if (RectTransform* f = fillRect()) area = f->parentRect();
    if (!area) area = GetComponent<RectTransform>();
    if (!area) return;
    glm::vec2 local;
    if (!UIGeometry::ScreenPointToLocalPointInRectangle(*area, e.position, e.pressEventCamera,
                                                        local))
        return;
    const Rect r = area->rect();
    const bool vertical =
        direction == Direction::BottomToTop || direction == Direction::TopToBottom;
    const bool reversed =
        direction == Direction::RightToLeft || direction == Direction::TopToBottom;
    // Local points are relative to the pivot, so the rectangle's start is subtracted: 50 in a
    // track 200 wide from -100 gives 0.75.
    float n = vertical ? (r.height > 0 ? (local.y - r.y) / r.height : 0)
                       : (r.width > 0 ? (local.x - r.x) / r.width : 0);
    n = std::clamp(n, 0.0f, 1.0f);
    SetNormalizedValue(reversed ? 1 - n : n);
}

void Slider::OnPointerDown(PointerEventData& e) {
    UpdateDrag(e);
}

void Slider::OnDrag(PointerEventData& e) {
    UpdateDrag(e);
}

}  // namespace engine
