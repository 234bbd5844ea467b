/*
 * Shows a long list through a small set of pooled items: wraps holds the entries, items maps the
 * entries on show to their scene objects, and HeadIndex to TailIndex is the range on show, empty
 * at 0 to -1. Update makes the first fill once the viewport has a size, then tops up the list or
 * pins it to an end. OnScroll recycles at one end and creates at the other, shifting the content
 * so what is visible stays put. The indices, the items and the sibling order have to change
 * together.
 */
#include "framework/app/ui/UILoopScrollRect.h"

#include "engine/assets/Template.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "framework/app/ui/UILoopScrollItem.h"
#include "framework/kit/SceneObjectPool.h"

#include <algorithm>

namespace game {

// Turning one end on releases the other, since Update could not hold both; turning it off leaves
// the other flag alone.
void UILoopScrollRect::SetToHead(bool on) {
    toHead = on;
    if (on) toTail = false;
}

void UILoopScrollRect::SetToTail(bool on) {
    toTail = on;
    if (on) toHead = false;
}

bool UILoopScrollRect::vertical() const {
    return scrollRect && scrollRect->vertical;
}

void UILoopScrollRect::Awake() {
    if (!scrollRect) scrollRect = GetComponent<engine::ScrollRect>();
    if (!scrollRect || scrollRect->vertical == scrollRect->horizontal) {
        engine::Log::Error(
            "Vertical or Horizontal must be different in UILoopScrollRect component for now");
        // Stays set, so OnEnable and Update do nothing even if the component is enabled again.
        broken = true;
        SetEnabled(false);
        return;
    }
    engine::RectTransform* content = scrollRect->content();
    layoutGroup =
        content ? content->GetComponent<engine::HorizontalOrVerticalLayoutGroup>() : nullptr;
    if (!layoutGroup) {
        engine::Log::Error(
            "Only support HorizontalOrVerticalLayoutGroup in UILoopScrollRect component, you can "
            "use UILoopScrollGrid or other component to support your custom style.");
        broken = true;
        SetEnabled(false);
        return;
    }
    spacing = layoutGroup->spacing;
}

void UILoopScrollRect::OnEnable() {
    if (broken || !scrollRect) return;
    scrollListener = scrollRect->onValueChanged.AddListener([this](glm::vec2) { OnScroll(); });
    beginListener = scrollRect->onBeginDrag.AddListener(
        [this](engine::PointerEventData& e) { OnDragBegin(e); });
    endListener =
        scrollRect->onEndDrag.AddListener([this](engine::PointerEventData& e) { OnDragEnd(e); });
}

// The listeners capture this object, so each one added in OnEnable has to come off here.
void UILoopScrollRect::OnDisable() {
    if (!scrollRect) return;
    scrollRect->onValueChanged.RemoveListener(scrollListener);
    scrollRect->onBeginDrag.RemoveListener(beginListener);
    scrollRect->onEndDrag.RemoveListener(endListener);
}

glm::vec2 UILoopScrollRect::ViewportSize() const {
    // A missing viewport reads as zero, which keeps Update waiting instead of filling.
    engine::RectTransform* v = scrollRect ? scrollRect->viewport() : nullptr;
    return v ? v->rect().size() : glm::vec2(0.0f);
}

glm::vec2 UILoopScrollRect::ContentSize() const {
    engine::RectTransform* c = scrollRect ? scrollRect->content() : nullptr;
    return c ? c->rect().size() : glm::vec2(0.0f);
}

glm::vec2 UILoopScrollRect::ContentPosition() const {
    engine::RectTransform* c = scrollRect ? scrollRect->content() : nullptr;
    return c ? c->anchoredPosition() : glm::vec2(0.0f);
}

void UILoopScrollRect::SetContentPosition(const glm::vec2& p) {
    if (engine::RectTransform* c = scrollRect ? scrollRect->content() : nullptr)
        c->SetAnchoredPosition(p);
}

float UILoopScrollRect::Padding() const {
    if (!layoutGroup) return 0;
    return vertical() ? layoutGroup->padding.vertical() : layoutGroup->padding.horizontal();
}

float UILoopScrollRect::ItemLength(int index) const {
    const ItemWrap* w = GetItemWrap(index);
    engine::SceneObject* item = GetItem(w);
    engine::RectTransform* rt = item ? item->GetComponent<engine::RectTransform>() : nullptr;
    return rt ? rt->rect().size()[Axis()] : 0.0f;
}

// Rebuilds at once rather than at the next layout pass, because callers read ItemLength and the
// content length straight after creating an item.
void UILoopScrollRect::Relayout() const {
    if (engine::RectTransform* c = scrollRect ? scrollRect->content() : nullptr)
        engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*c->transform());
}

void UILoopScrollRect::CreateItem(ItemWrap* wrap, bool asFirst) {
    if (!wrap || !wrap->templateObject || !scrollRect || !scrollRect->content()) return;
    engine::SceneObject* item =
        SceneObjectPool::Spawn(wrap->templateObject, scrollRect->content()->transform());
    if (!item) return;
    // Sibling order has to follow entry order, as the layout group places children by it.
    if (asFirst)
        item->transform().SetAsFirstSibling();
    else
        item->transform().SetAsLastSibling();
    items[wrap] = engine::Handle<engine::SceneObject>(item);
    // Filled in before the relayout, since the data can change the item's size. The item's own
    // script takes precedence over the callback.
    if (auto* script = item->GetComponent<UILoopScrollItem>())
        script->UpdateItem(wrap->userdata);
    else if (OnCreateItem)
        OnCreateItem(item, wrap->userdata);
    Relayout();
}

void UILoopScrollRect::DeleteItem(ItemWrap* wrap) {
    auto it = items.find(wrap);
    if (it == items.end()) return;
    engine::SceneObject* item = it->second.Get();
    items.erase(it);
    if (!item) return;
    if (auto* script = item->GetComponent<UILoopScrollItem>())
        script->ReleaseItem(wrap->userdata);
    else if (OnDeleteItem)
        OnDeleteItem(item, wrap->userdata);
    SceneObjectPool::Recycle(item);
    Relayout();
}

void UILoopScrollRect::AddItemWrap(engine::Template* templateObject, void* userdata) {
    SceneObjectPool::CreatePool(templateObject);
    // Each wrap is allocated by itself, so its address, the key in items, survives growth of the
    // vector.
    wraps.push_back(std::make_unique<ItemWrap>(ItemWrap{templateObject, userdata}));
}

void UILoopScrollRect::InsertItemWrap(int index, engine::Template* templateObject, void* userdata) {
    if (index < 0 || index >= GetItemWrapCount()) return;
    SceneObjectPool::CreatePool(templateObject);
    wraps.insert(wraps.begin() + index,
                 std::make_unique<ItemWrap>(ItemWrap{templateObject, userdata}));
    // An entry inserted at or before the head lies outside the shown range: with 2 to 5 on show,
    // inserting at 2 gives 3 to 6.
    if (HeadIndex >= index) ++HeadIndex;
    if (TailIndex >= index) ++TailIndex;
}

void UILoopScrollRect::AddItemToHead(engine::Template* templateObject, void* userdata) {
    if (wraps.empty()) return;
    // Read before the insert, which shifts a shown range of 0 to 4 to 1 to 5; setting HeadIndex
    // back to 0 then takes in the new item, giving 0 to 5.
    const bool headShown = HeadIndex == 0 && TailIndex >= 0;
    InsertItemWrap(0, templateObject, userdata);
    if (headShown) {
        CreateItem(wraps.front().get(), true);
        HeadIndex = 0;
        SetToHead(true);
    } else {
        toHead = false;
    }
}

void UILoopScrollRect::AddItemToTail(engine::Template* templateObject, void* userdata) {
    const bool tailShown = TailIndex + 1 == GetItemWrapCount();
    AddItemWrap(templateObject, userdata);
    if (tailShown) {
        ++TailIndex;
        CreateItem(wraps.back().get());
        SetToTail(true);
    } else {
        toTail = false;
    }
}

void UILoopScrollRect::RemoveItemWrap(int index) {
    if (index < 0 || index >= GetItemWrapCount()) return;
    // Has to precede the erase, as it looks up the item by the wrap and passes its userdata to the
    // release call.
    DeleteItem(wraps[index].get());
    wraps.erase(wraps.begin() + index);
    // Removing entry 1 with 3 to 6 on show gives 2 to 5; removing 4 leaves the head and gives 3 to
    // 5.
    if (index < HeadIndex) --HeadIndex;
    if (TailIndex >= index) --TailIndex;
}

// Removes just the first match and hands its wrap to the caller, who then owns it; null when
// nothing matches.
std::unique_ptr<ItemWrap> UILoopScrollRect::RemoveItemWrap(void* userdata) {
    for (size_t i = 0; i < wraps.size(); ++i) {
        if (wraps[i]->userdata != userdata) continue;
        const int index = static_cast<int>(i);
        DeleteItem(wraps[i].get());
        std::unique_ptr<ItemWrap> out = std::move(wraps[i]);
        wraps.erase(wraps.begin() + index);
        if (index < HeadIndex) --HeadIndex;
        if (TailIndex >= index) --TailIndex;
        return out;
    }
    return nullptr;
}

ItemWrap* UILoopScrollRect::GetItemWrap(int index) const {
    if (index < 0 || index >= GetItemWrapCount()) return nullptr;
    return wraps[index].get();
}

ItemWrap* UILoopScrollRect::GetItemWrap(void* userdata) const {
    for (const auto& w : wraps)
        if (w->userdata == userdata) return w.get();
    return nullptr;
}

engine::SceneObject* UILoopScrollRect::GetItem(const ItemWrap* wrap) const {
    auto it = items.find(wrap);
    return it == items.end() ? nullptr : it->second.Get();
}

void UILoopScrollRect::Clear() {
    isInited = false;
    isDragging = false;
    HeadIndex = 0;
    TailIndex = -1;
    // The wraps are kept alive in old until the release calls have run, while callbacks already
    // see an empty list.
    std::vector<std::unique_ptr<ItemWrap>> old = std::move(wraps);
    wraps.clear();
    for (const auto& w : old) DeleteItem(w.get());
    items.clear();
}

glm::vec2 UILoopScrollRect::Normalized() const {
    return scrollRect ? scrollRect->normalizedPosition() : glm::vec2(0.0f);
}

void UILoopScrollRect::SetNormalized(float value) {
    if (!scrollRect) return;
    scrollRect->SetNormalizedPositionAxis(value, Axis());
}

void UILoopScrollRect::MoveContent(float delta) {
    glm::vec2 p = ContentPosition();
    p[Axis()] += delta;
    SetContentPosition(p);
}

void UILoopScrollRect::InitialFill() {
    const float view = ViewLength();
    float length = Padding();
    const int count = GetItemWrapCount();
    if (!toTail) {
        HeadIndex = 0;
        // With a viewport of 300, no padding and items of 100, this creates four items, one past
        // the edge, as 300 still passes the test; the tail loop stops at three. Spacing is not
        // counted.
        for (int i = 0; i < count && length <= view; ++i) {
            TailIndex = i;
            CreateItem(wraps[i].get());
            length += ItemLength(i);
        }
    } else {
        TailIndex = count - 1;
        for (int i = count - 1; i >= 0 && length < view; --i) {
            HeadIndex = i;
            CreateItem(wraps[i].get(), true);
            length += ItemLength(i);
        }
    }
    isInited = true;
}

void UILoopScrollRect::Update() {
    if (broken || !scrollRect) return;
    if (!isInited) {
        const glm::vec2 v = ViewportSize();
        if (v.x != 0 && v.y != 0) InitialFill();
        return;
    }
    const int count = GetItemWrapCount();
    // Vertical lists have the head at 1, horizontal ones at 0.
    const float head = vertical() ? 1.0f : 0.0f;
    const float tail = 1.0f - head;
    if (toTail && TailIndex + 1 < count) {
        ++TailIndex;
        CreateItem(wraps[TailIndex].get());
    }
    if (toHead) {
        if (HeadIndex > 0) {
            --HeadIndex;
            CreateItem(wraps[HeadIndex].get(), true);
        }
        SetNormalized(head);
    }
    if (toTail) SetNormalized(tail);
    if (ContentLength() < ViewLength()) {
        if (HeadIndex < 1) {
            if (TailIndex + 1 < count) {
                ++TailIndex;
                CreateItem(wraps[TailIndex].get());
            }
        } else {
            --HeadIndex;
            CreateItem(wraps[HeadIndex].get(), true);
        }
    }
}

void UILoopScrollRect::OnScroll() {
    if (!isInited || isDragging || wraps.empty() || !scrollRect || !scrollRect->content()) return;
    if (scrollRect->content()->transform()->childCount() == 0) return;
    const bool vert = vertical();
    const float p = ContentPosition()[Axis()];
    const float V = ViewLength();
    const float C = ContentLength();
    const float s = spacing;
    // Taken before any DeleteItem, after which these lengths would read 0.
    const float H = ItemLength(HeadIndex);
    const float T = ItemLength(TailIndex);
    const int count = GetItemWrapCount();
    bool showNext = false;
    // The head goes once it is a full viewport out of sight. With V 300, H 100 and s 10 that is p
    // above 410; p 420 becomes 310 when the content moves back by 110. The result stays above V,
    // so the branch below does not bring the item straight back. Horizontal positions run
    // negative, hence the mirrored signs.
    if (vert ? p > s + H + V : p < -(s + H + V)) {
        DeleteItem(wraps[HeadIndex].get());
        ++HeadIndex;
        MoveContent(vert ? -(H + s) : (H + s));
        showNext = true;
    } else if (vert ? p < V : p > -V) {
        // Content length past the far edge of the viewport: C 1000, p 100 and V 300 leave 600,
        // above the limit of 410 for a T of 100 and s of 10, so the tail item is recycled.
        const float beyondTail = vert ? C - p - V : C + p - V;
        if (beyondTail > s + T + V) {
            DeleteItem(wraps[TailIndex].get());
            --TailIndex;
        }
        if (HeadIndex > 0) {
            --HeadIndex;
            CreateItem(wraps[HeadIndex].get(), true);
            const float added = ItemLength(HeadIndex) + s;
            // Makes up for the item added in front, which pushes the rest along by its length plus
            // spacing.
            MoveContent(vert ? added : -added);
            return;
        }
        showNext = V > (vert ? C - p - V : C + p - V);
    }
    if (showNext && TailIndex + 1 < count) {
        ++TailIndex;
        CreateItem(wraps[TailIndex].get());
    }
}

void UILoopScrollRect::OnPointerDown(engine::PointerEventData&) {
    if (PointerDown) PointerDown();
}

void UILoopScrollRect::OnDragBegin(engine::PointerEventData&) {
    isDragging = true;
    beginDragPosition = Normalized();
    // Releases the pin, otherwise Update would pull the list back to its end during the drag.
    toHead = false;
    toTail = false;
    if (DragBegin) DragBegin(HeadIndex, TailIndex);
}

void UILoopScrollRect::OnDragEnd(engine::PointerEventData&) {
    isDragging = false;
    const glm::vec2 now = Normalized();
    const int a = Axis();
    const bool vert = vertical();
    // Toward the head is up for vertical lists (values grow) and left for horizontal ones.
    const float towardHead = vert ? now[a] - beginDragPosition[a] : beginDragPosition[a] - now[a];
    const bool pastHead = vert ? now[a] > 1 : now[a] < 0;
    const bool pastTail = vert ? now[a] < 0 : now[a] > 1;
    // A vertical drag from 0.95 to 1.08 moves 0.13 and ends past 1, so it fetches if the head is
    // at entry 0; from 1.0 to 1.08 it moves just 0.08 and falls through to OnScroll.
    if (towardHead > 0.1f && pastHead && HeadIndex == 0) {
        if (OnFetchHead) OnFetchHead();
        return;
    }
    if (-towardHead > 0.1f && pastTail && TailIndex + 1 == GetItemWrapCount()) {
        if (OnFetchTail) OnFetchTail();
        return;
    }
    // OnScroll ignores changes during a drag, so one pass is made up for here.
    OnScroll();
}

}  // namespace game
