/*
 * Keeps the full list of entries apart from the scene items shown for them: wraps owns one
 * ItemWrap per entry, and items maps an entry to its present item. Callers edit the list through
 * the add, insert and remove methods and follow items through the callbacks. Lengths are read
 * along a single axis picked by vertical(), so the same helpers serve both directions.
 */
#pragma once

#include "engine/core/Handle.h"
#include "engine/scene/Component.h"
#include "engine/ui/ScrollRect.h"
#include "framework/app/ui/ItemWrap.h"

#include <glm/glm.hpp>

#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace engine {
class HorizontalOrVerticalLayoutGroup;
struct PointerEventData;
class SceneObject;
}  // namespace engine

namespace game {

// Turns a one-direction scroll view, whose content is laid out by a vertical or horizontal
// layout group, into a recycling list: only the entries near the viewport have items, spawned
// from the scene-object pool as they scroll in and recycled as they scroll far out.
class UILoopScrollRect : public engine::Component {
public:
    engine::ScrollRect* scrollRect = nullptr;  // its own when not set
    float spacing = 0;
    bool isInited = false;
    bool isDragging = false;
    glm::vec2 beginDragPosition{0.0f};
    int HeadIndex = 0;
    // Starting values of 0 and -1 describe an empty range: a loop from HeadIndex through TailIndex
    // runs no step.
    int TailIndex = -1;

    std::function<void(int head, int tail)> DragBegin;
    std::function<void()> PointerDown;
    std::function<void(engine::SceneObject* item, void* userdata)> OnCreateItem;
    std::function<void(engine::SceneObject* item, void* userdata)> OnDeleteItem;
    std::function<void()> OnFetchHead;
    std::function<void()> OnFetchTail;

    bool ToHead() const { return toHead; }
    bool ToTail() const { return toTail; }
    void SetToHead(bool on);
    void SetToTail(bool on);

    void AddItemWrap(engine::Template* templateObject, void* userdata);
    void InsertItemWrap(int index, engine::Template* templateObject, void* userdata);
    void AddItemToHead(engine::Template* templateObject, void* userdata);
    void AddItemToTail(engine::Template* templateObject, void* userdata);
    // Our choice: removing an entry also deletes its shown item.
    void RemoveItemWrap(int index);
    // Ownership of the entry passes to the caller; if the result is ignored, the ItemWrap is
    // destroyed at once.
    std::unique_ptr<ItemWrap> RemoveItemWrap(void* userdata);
    int GetItemWrapCount() const { return static_cast<int>(wraps.size()); }
    ItemWrap* GetItemWrap(int index) const;
    ItemWrap* GetItemWrap(void* userdata) const;
    engine::SceneObject* GetItem(const ItemWrap* wrap) const;
    void Clear();

    void OnPointerDown(engine::PointerEventData& e);
    void OnDragBegin(engine::PointerEventData& e);
    void OnDragEnd(engine::PointerEventData& e);

    engine::ScrollRect* ScrollRect() const { return scrollRect; }
    engine::HorizontalOrVerticalLayoutGroup* LayoutGroup() const { return layoutGroup; }
    glm::vec2 ViewportSize() const;
    glm::vec2 ContentSize() const;
    glm::vec2 ContentPosition() const;
    void SetContentPosition(const glm::vec2& p);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    bool vertical() const;
    // The result indexes a glm::vec2, 1 for y and 0 for x: with a viewport of 300 by 800,
    // ViewLength() is 800 for a vertical list and 300 for a horizontal one.
    int Axis() const { return vertical() ? 1 : 0; }
    float ItemLength(int index) const;
    float ViewLength() const { return ViewportSize()[Axis()]; }
    float ContentLength() const { return ContentSize()[Axis()]; }
    float Padding() const;
    void CreateItem(ItemWrap* wrap, bool asFirst = false);
    void DeleteItem(ItemWrap* wrap);
    void Relayout() const;
    void InitialFill();
    void OnScroll();
    void MoveContent(float delta);
    glm::vec2 Normalized() const;
    void SetNormalized(float value);

    engine::HorizontalOrVerticalLayoutGroup* layoutGroup = nullptr;
    std::vector<std::unique_ptr<ItemWrap>> wraps;
    // Keys are raw addresses of objects owned by wraps, so an entry has to leave this map before
    // its ItemWrap is freed; a later ItemWrap at the same address would otherwise match the stale
    // key.
    std::map<const ItemWrap*, engine::Handle<engine::SceneObject>> items;
    bool toHead = false;
    bool toTail = false;
    bool broken = false;
    int scrollListener = 0;
    int beginListener = 0;
    int endListener = 0;
};

}  // namespace game
