#pragma once

#include "engine/camera/Rect.h"
#include "engine/scene/Component.h"

#include <glm/glm.hpp>

#include <array>

namespace engine {

// The rectangle of a UI node, placed against its parent's rectangle by anchors (normalised
// points of the parent rectangle), a pivot (normalised point of its own) and an anchored
// position (the pivot's offset from the anchor point). The object's local position follows
// these values; a local position written directly is taken over into the anchored position.
class RectTransform : public Component {
public:
    enum class Axis { Horizontal = 0, Vertical = 1 };

    glm::vec2 anchorMin() const { return anchorMin_; }
    glm::vec2 anchorMax() const { return anchorMax_; }
    glm::vec2 pivot() const { return pivot_; }
    glm::vec2 sizeDelta() const { return sizeDelta_; }
    glm::vec2 anchoredPosition();
    glm::vec3 anchoredPosition3D();
    glm::vec2 offsetMin();
    glm::vec2 offsetMax();

    void SetAnchorMin(const glm::vec2& v);
    void SetAnchorMax(const glm::vec2& v);
    void SetAnchors(const glm::vec2& min, const glm::vec2& max);
    void SetPivot(const glm::vec2& v);
    void SetSizeDelta(const glm::vec2& v);
    void SetAnchoredPosition(const glm::vec2& v);
    void SetAnchoredPosition3D(const glm::vec3& v);
    void SetOffsetMin(const glm::vec2& v);
    void SetOffsetMax(const glm::vec2& v);
    // Makes the rectangle `size` long on the axis, keeping the anchors.
    void SetSizeWithCurrentAnchors(Axis axis, float size);

    // The rectangle in local units around the pivot.
    Rect rect() const;
    glm::vec2 size() const { return rect().size(); }
    // Corners in order: bottom-left, top-left, top-right, bottom-right.
    std::array<glm::vec3, 4> GetLocalCorners() const;
    std::array<glm::vec3, 4> GetWorldCorners();

    // Writes the local position from the anchored values (and takes over a direct write first).
    void Sync();
    // Sync for this node and every node below it.
    void SyncTree();
    // Sync from the topmost rect ancestor down to this node, so world values are current.
    void SyncChain();

    // A root canvas places its own object; the rectangle then leaves the position alone.
    void SetDrivenByCanvas(bool on) {
        if (on != drivenByCanvas) syncedShape = 0;
        drivenByCanvas = on;
    }

    RectTransform* parentRect() const;

private:
    glm::vec2 AnchorReference() const;
    static void SyncSubtree(Transform& t);
    // A size, anchor or pivot changed somewhere: every cached rectangle may be stale.
    static void MarkShapeChanged() { ++shapeVersion; }

    // The rectangle depends on the whole parent chain; it is kept until any rectangle or the
    // hierarchy changes, so an unchanged screen costs no walks to the root.
    static inline unsigned long long shapeVersion = 1;
    mutable Rect cachedRect;
    mutable unsigned long long cachedShape = 0;
    mutable unsigned long long cachedHierarchy = 0;
    // What the last Sync placed against: while the shapes and the hierarchy are as they were
    // then and the local position is still the one written, another Sync writes the same.
    unsigned long long syncedShape = 0;
    unsigned long long syncedHierarchy = 0;
    // The parent's rectangle, as of a hierarchy version: looked up once per change, not at
    // every step of every walk to the root.
    mutable RectTransform* cachedParent = nullptr;
    mutable unsigned long long cachedParentHierarchy = 0;

    glm::vec2 anchorMin_{0.5f, 0.5f};
    glm::vec2 anchorMax_{0.5f, 0.5f};
    glm::vec2 pivot_{0.5f, 0.5f};
    glm::vec2 sizeDelta_{100.0f, 100.0f};
    glm::vec2 anchored{0.0f, 0.0f};
    glm::vec2 written{0.0f, 0.0f};
    bool hasWritten = false;
    bool drivenByCanvas = false;
};

}  // namespace engine
