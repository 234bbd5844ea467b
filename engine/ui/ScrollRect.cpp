/*
 * Moves the content by its anchored position and measures the result as bounds in the viewport's
 * local space. A drag records the starting pointer and content positions, then each move derives a
 * target from them and corrects it at the ends. LateUpdate takes over when no drag is running,
 * springing back or coasting on the velocity the drag left behind. Both paths end in
 * ReportIfMoved, which raises the change event only when the anchored position differs from the
 * last one seen.
 */
#include "engine/ui/ScrollRect.h"

#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIGeometry.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Maps the distance pulled past an end to the distance shown, which grows ever more slowly and
// stays below the view size. A pull of 100 in a view of 100 shows about 35.5; the sign is kept.
float RubberDelta(float overStretching, float viewSize) {
    if (viewSize <= 0) return 0;
    const float sign = overStretching < 0 ? -1.0f : 1.0f;
    return (1 - 1 / (std::fabs(overStretching) * 0.55f / viewSize + 1)) * viewSize * sign;
}

}  // namespace

RectTransform* ScrollRect::content() const {
    return contentRef.Get<RectTransform>(*transform());
}

RectTransform* ScrollRect::viewport() const {
    RectTransform* v = viewportRef.Get<RectTransform>(*transform());
    // Without a resolved viewport the scroll view's own rectangle serves as the view.
    return v ? v : GetComponent<RectTransform>();
}

Rect ScrollRect::ViewBounds() {
    RectTransform* v = viewport();
    return v ? v->rect() : Rect();
}

Rect ScrollRect::ContentBounds() {
    RectTransform* c = content();
    RectTransform* v = viewport();
    if (!c || !v) return Rect();
    v->SyncChain();
    c->SyncChain();
    // Starts inverted so that the first corner replaces both limits. Taking all four corners gives
    // an axis-aligned box even if the content is rotated against the viewport.
    glm::vec2 mn(1e30f), mx(-1e30f);
    for (const glm::vec3& w : c->GetWorldCorners()) {
        const glm::vec3 l = v->transform()->InverseTransformPoint(w);
        mn = glm::min(mn, glm::vec2(l));
        mx = glm::max(mx, glm::vec2(l));
    }
    return Rect::MinMax(mn, mx);
}

glm::vec2 ScrollRect::normalizedPosition() {
    const Rect cb = ContentBounds();
    const Rect vb = ViewBounds();
    glm::vec2 out(0.0f);
    for (int axis = 0; axis < 2; ++axis) {
        // The length that does not fit the view. Content 300 long from -150 in a view 100 long
        // from -50 hides 200, so the position is (-50 + 150) / 200 = 0.5. With nothing hidden
        // there is no range to divide by, and the result is just 0 or 1.
        const float hidden = cb.size()[axis] - vb.size()[axis];
        if (std::fabs(hidden) < 1e-3f || hidden < 0)
            out[axis] = vb.min()[axis] > cb.min()[axis] + 1e-3f ? 1.0f : 0.0f;
        else
            out[axis] = (vb.min()[axis] - cb.min()[axis]) / hidden;
    }
    return out;
}

void ScrollRect::SetNormalizedPosition(const glm::vec2& v) {
    SetNormalizedPositionAxis(v.x, 0);
    SetNormalizedPositionAxis(v.y, 1);
}

void ScrollRect::SetNormalizedPositionAxis(float value, int axis) {
    RectTransform* c = content();
    if (!c) return;
    const Rect cb = ContentBounds();
    const Rect vb = ViewBounds();
    const float hidden = cb.size()[axis] - vb.size()[axis];
    // Inverts normalizedPosition: value 0 lines up the lower edges, and value 1 lines up the upper
    // ones.
    const float minPosition = vb.min()[axis] - value * hidden;
    glm::vec2 p = c->anchoredPosition();
    const float shift = minPosition - cb.min()[axis];
    if (std::fabs(shift) < 1e-4f) return;
    p[axis] += shift;
    c->SetAnchoredPosition(p);
    // Leftover inertia would otherwise carry the content away from the position just set.
    velocity[axis] = 0;
    ReportIfMoved();
}

// Returns the correction that brings the content back to the view's edge if it were moved by
// delta. A left edge at -40 in a view starting at -50 gives -10; an axis that is switched off
// gives 0.
glm::vec2 ScrollRect::CalculateOffset(const glm::vec2& delta) {
    glm::vec2 offset(0.0f);
    if (movementType == MovementType::Unrestricted) return offset;
    Rect cb = ContentBounds();
    const Rect vb = ViewBounds();
    glm::vec2 mn = cb.min() + delta, mx = cb.max() + delta;
    for (int axis = 0; axis < 2; ++axis) {
        if ((axis == 0 && !horizontal) || (axis == 1 && !vertical)) continue;
        if (mn[axis] > vb.min()[axis])
            offset[axis] = vb.min()[axis] - mn[axis];
        else if (mx[axis] < vb.max()[axis])
            offset[axis] = vb.max()[axis] - mx[axis];
        // Content shorter than the view: keep it at the top (vertical) or left.
        if (cb.size()[axis] < vb.size()[axis]) {
            // Replaces the edge correction above, so short content is held at one side even while
            // it lies wholly inside the view.
            offset[axis] = axis == 1 ? vb.max()[axis] - mx[axis] : vb.min()[axis] - mn[axis];
        }
    }
    return offset;
}

void ScrollRect::SetContentAnchoredPosition(glm::vec2 position) {
    RectTransform* c = content();
    if (!c) return;
    const glm::vec2 now = c->anchoredPosition();
    if (!horizontal) position.x = now.x;
    if (!vertical) position.y = now.y;
    if (position != now) c->SetAnchoredPosition(position);
}

void ScrollRect::ReportIfMoved() {
    RectTransform* c = content();
    if (!c) return;
    const glm::vec2 p = c->anchoredPosition();
    if (hasPrev && p == prevPosition) return;
    // The first call only stores a baseline; without one there is no movement to report.
    const bool report = hasPrev;
    prevPosition = p;
    hasPrev = true;
    if (report) onValueChanged.Invoke(normalizedPosition());
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData&) {
    // Pressing stops coasting content even if no drag follows.
    velocity = glm::vec2(0.0f);
}

void ScrollRect::OnBeginDrag(PointerEventData& e) {
    if (!isActiveAndEnabled()) return;
    RectTransform* v = viewport();
    RectTransform* c = content();
    if (!v || !c) return;
    pointerStartLocal = glm::vec2(0.0f);
    UIGeometry::ScreenPointToLocalPointInRectangle(*v, e.position, e.pressEventCamera,
                                                   pointerStartLocal);
    contentStartPosition = c->anchoredPosition();
    dragging = true;
    onBeginDrag.Invoke(e);
}

void ScrollRect::OnDrag(PointerEventData& e) {
    if (!dragging || !isActiveAndEnabled()) return;
    RectTransform* v = viewport();
    RectTransform* c = content();
    if (!v || !c) return;
    glm::vec2 local;
    if (!UIGeometry::ScreenPointToLocalPointInRectangle(*v, e.position, e.pressEventCamera, local))
        return;
    const glm::vec2 delta = local - pointerStartLocal;
    // Measured from the start of the drag, so the end corrections of earlier moves do not add up.
    glm::vec2 position = contentStartPosition + delta;
    // The bounds reflect where the content is now, so the target is passed as a difference from
    // the current position.
    const glm::vec2 offset = CalculateOffset(position - c->anchoredPosition());
    position += offset;
    if (movementType == MovementType::Elastic) {
        const Rect vb = ViewBounds();
        // The offset has already put the content back on the edge; this lets part of the pull show
        // again. An offset of -100 in a view of 100 leaves it about 35.5 past the edge.
        for (int axis = 0; axis < 2; ++axis)
            if (offset[axis] != 0) position[axis] -= RubberDelta(offset[axis], vb.size()[axis]);
    }
    const glm::vec2 before = c->anchoredPosition();
    SetContentAnchoredPosition(position);
    const float dt = Time::unscaledDeltaTime();
    if (inertia && dt > 0) {
        const glm::vec2 v2 = (c->anchoredPosition() - before) / dt;
        // Smooths the speed over several moves: a frame of 0.02 s contributes 20 percent, and one
        // of 0.1 s or longer replaces it entirely.
        velocity = glm::mix(velocity, v2, std::min(dt * 10, 1.0f));
    }
    onDrag.Invoke(e);
    ReportIfMoved();
}

void ScrollRect::OnEndDrag(PointerEventData& e) {
    if (!dragging) return;
    dragging = false;
    onEndDrag.Invoke(e);
}

void ScrollRect::LateUpdate() {
    RectTransform* c = content();
    if (!c) return;
    const float dt = Time::unscaledDeltaTime();
    const glm::vec2 offset = CalculateOffset(glm::vec2(0.0f));
    if (!dragging && dt > 0 && (offset != glm::vec2(0.0f) || velocity != glm::vec2(0.0f))) {
        glm::vec2 position = c->anchoredPosition();
        for (int axis = 0; axis < 2; ++axis) {
            if (movementType == MovementType::Elastic && offset[axis] != 0) {
                // Spring back: most of the way within `elasticity` seconds.
                const float k = 1 - std::exp(-dt / std::max(elasticity, 1e-3f) * 3);
                position[axis] += offset[axis] * k;
                // An exponential approach never quite arrives, so the last half unit is covered in
                // one step.
                if (std::fabs(offset[axis] * (1 - k)) < 0.5f)
                    position[axis] += offset[axis] * (1 - k);
                velocity[axis] = 0;
            } else if (inertia) {
                // Raising the rate to the frame time makes the slowdown independent of frame rate:
                // two half steps multiply to one whole step.
                velocity[axis] *= std::pow(decelerationRate, dt);
                if (std::fabs(velocity[axis]) < 1) velocity[axis] = 0;
                position[axis] += velocity[axis] * dt;
            } else {
                velocity[axis] = 0;
            }
        }
        if (movementType == MovementType::Clamped) {
            // The bounds are read from the placed content, so the move has to be applied before
            // its overshoot can be measured and taken back.
            SetContentAnchoredPosition(position);
            position = c->anchoredPosition() + CalculateOffset(glm::vec2(0.0f));
        }
        SetContentAnchoredPosition(position);
    }
    // Runs outside the movement branch, so a content position changed by other code is reported
    // too.
    ReportIfMoved();
}

}  // namespace engine
