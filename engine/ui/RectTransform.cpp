/*
 * Turns anchors, pivot and size into a rectangle and a local position, each computed lazily from
 * the parent's rectangle. Setters first call Sync, which takes over a directly written position,
 * then change a value, raise the shared shape version and place the subtree again. That version
 * and the hierarchy version decide whether cached rectangles and earlier placements still hold.
 */
#include "engine/ui/RectTransform.h"

#include "engine/scene/SceneObject.h"

namespace engine {

RectTransform* RectTransform::parentRect() const {
    if (!sceneObject()) return nullptr;  // fields read before the component is attached
    // A missing parent rectangle is cached as null too, so roots also skip the lookup until the
    // hierarchy changes.
    if (cachedParentHierarchy == Transform::HierarchyVersion()) return cachedParent;
    const Transform* p = transform()->parent();
    cachedParent = p ? p->sceneObject()->GetComponent<RectTransform>() : nullptr;
    cachedParentHierarchy = Transform::HierarchyVersion();
    return cachedParent;
}

Rect RectTransform::rect() const {
    if (cachedShape == shapeVersion && cachedHierarchy == Transform::HierarchyVersion())
        return cachedRect;
    glm::vec2 parentSize(0.0f);
    if (const RectTransform* p = parentRect()) parentSize = p->rect().size();
    // With a parent 400 wide, anchors 0 and 1 and a size delta of -20, the width is 380; a pivot
    // of 0.5 then puts x at -190.
    const glm::vec2 s = parentSize * (anchorMax_ - anchorMin_) + sizeDelta_;
    const Rect r(-pivot_.x * s.x, -pivot_.y * s.y, s.x, s.y);
    // Unattached fields have no parent chain to rely on: never cache them.
    if (sceneObject()) {
        cachedRect = r;
        cachedShape = shapeVersion;
        cachedHierarchy = Transform::HierarchyVersion();
    }
    return r;
}

glm::vec2 RectTransform::AnchorReference() const {
    const RectTransform* p = parentRect();
    if (!p) return glm::vec2(0.0f);
    const Rect pr = p->rect();
    const glm::vec2 aMin = pr.min() + anchorMin_ * pr.size();
    const glm::vec2 aMax = pr.min() + anchorMax_ * pr.size();
    // When the anchors are apart, the pivot picks the point between them: anchors at 0 and 200
    // with pivot 0.25 give 50.
    return aMin + (aMax - aMin) * pivot_;
}

void RectTransform::Sync() {
    if (!sceneObject()) return;
    Transform& t = *transform();
    if (drivenByCanvas) {
        // Forgetting the last write keeps the canvas's own placement from being mistaken for a
        // direct write once driving ends.
        hasWritten = false;
        return;
    }
    const glm::vec2 local(t.localPosition.x, t.localPosition.y);
    if (hasWritten && local == written && syncedShape == shapeVersion &&
        syncedHierarchy == Transform::HierarchyVersion())
        return;
    const glm::vec2 ref = AnchorReference();
    // A position that differs from the last one written was set from outside, so it becomes the
    // new anchored value instead of being overwritten.
    if (hasWritten && local != written) anchored = local - ref;
    const glm::vec2 next = ref + anchored;
    t.localPosition = glm::vec3(next, t.localPosition.z);
    written = next;
    hasWritten = true;
    syncedShape = shapeVersion;
    syncedHierarchy = Transform::HierarchyVersion();
}

void RectTransform::SyncSubtree(Transform& t) {
    if (RectTransform* r = t.sceneObject()->GetComponent<RectTransform>()) r->Sync();
    for (Transform* c : t.Children()) SyncSubtree(*c);
}

void RectTransform::SyncTree() {
    if (!sceneObject()) return;
    SyncSubtree(*transform());
}

void RectTransform::SyncChain() {
    // Topmost first; the depth of a UI tree is small.
    if (RectTransform* p = parentRect()) p->SyncChain();
    Sync();
}

glm::vec2 RectTransform::anchoredPosition() {
    Sync();
    return anchored;
}

glm::vec3 RectTransform::anchoredPosition3D() {
    Sync();
    return {anchored, sceneObject() ? transform()->localPosition.z : 0.0f};
}

glm::vec2 RectTransform::offsetMin() {
    return anchoredPosition() - sizeDelta_ * pivot_;
}

glm::vec2 RectTransform::offsetMax() {
    return anchoredPosition() + sizeDelta_ * (glm::vec2(1.0f) - pivot_);
}

void RectTransform::SetAnchoredPosition(const glm::vec2& v) {
    // Absorbs any direct write first; otherwise the second Sync would take it over and discard v.
    Sync();
    anchored = v;
    // Shape versions start at 1 and count up, so 0 matches none and forces the next Sync past its
    // early return.
    syncedShape = 0;
    Sync();
}

void RectTransform::SetAnchoredPosition3D(const glm::vec3& v) {
    SetAnchoredPosition({v.x, v.y});
    if (Transform* t = sceneObject() ? transform() : nullptr)
        t->localPosition = glm::vec3(t->localPosition.x, t->localPosition.y, v.z);
}

void RectTransform::SetAnchorMin(const glm::vec2& v) {
    // Must run before the anchor changes, so that a pending direct write is measured from the old
    // reference point. The other shape setters keep the same order.
    Sync();
    anchorMin_ = v;
    MarkShapeChanged();
    SyncTree();
}

void RectTransform::SetAnchorMax(const glm::vec2& v) {
    Sync();
    anchorMax_ = v;
    MarkShapeChanged();
    SyncTree();
}

void RectTransform::SetAnchors(const glm::vec2& min, const glm::vec2& max) {
    Sync();
    anchorMin_ = min;
    anchorMax_ = max;
    MarkShapeChanged();
    SyncTree();
}

void RectTransform::SetPivot(const glm::vec2& v) {
    Sync();
    pivot_ = v;
    MarkShapeChanged();
    SyncTree();
}

void RectTransform::SetSizeDelta(const glm::vec2& v) {
    Sync();
    sizeDelta_ = v;
    MarkShapeChanged();
    SyncTree();
}

void RectTransform::SetOffsetMin(const glm::vec2& v) {
    const glm::vec2 offset = v - offsetMin();
    Sync();
    sizeDelta_ -= offset;
    MarkShapeChanged();
    // Moves the pivot so that the opposite corner stays put. With pivot 0.5, size delta 100 and
    // anchored 0, raising the minimum offset from -50 to -30 gives size 80 and anchored 10,
    // leaving the maximum offset at 50.
    anchored += offset * (glm::vec2(1.0f) - pivot_);
    syncedShape = 0;
    Sync();
    SyncTree();
}

void RectTransform::SetOffsetMax(const glm::vec2& v) {
    const glm::vec2 offset = v - offsetMax();
    Sync();
    sizeDelta_ += offset;
    MarkShapeChanged();
    anchored += offset * pivot_;
    syncedShape = 0;
    Sync();
    SyncTree();
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    const int i = static_cast<int>(axis);
    glm::vec2 parentSize(0.0f);
    if (const RectTransform* p = parentRect()) parentSize = p->rect().size();
    glm::vec2 d = sizeDelta_;
    // Solves the size formula of rect() for the delta: a size of 300 under a 400 parent with
    // anchors 0 and 1 needs -100.
    d[i] = size - parentSize[i] * (anchorMax_[i] - anchorMin_[i]);
    SetSizeDelta(d);
}

std::array<glm::vec3, 4> RectTransform::GetLocalCorners() const {
    const Rect r = rect();
    return {glm::vec3(r.xMin(), r.yMin(), 0), glm::vec3(r.xMin(), r.yMax(), 0),
            glm::vec3(r.xMax(), r.yMax(), 0), glm::vec3(r.xMax(), r.yMin(), 0)};
}

std::array<glm::vec3, 4> RectTransform::GetWorldCorners() {
    // World points pass through the ancestors' positions, so those have to be placed before the
    // corners are transformed.
    SyncChain();
    std::array<glm::vec3, 4> c = GetLocalCorners();
    for (glm::vec3& p : c) p = transform()->TransformPoint(p);
    return c;
}

}  // namespace engine
