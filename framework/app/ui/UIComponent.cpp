/*
 * Keeps live UI components in one map that owns them, while holder and child lists use plain
 * pointers to them. A component enters the map through Adopt and is set up by OnCreate; OnDelete
 * tears it down, children included, and moves it out to the pool as its last step. Destroy adds
 * the unlinking from the holder and is the way to remove a single child.
 */
#include "framework/app/ui/UIComponent.h"

#include "engine/core/Runtime.h"
#include "engine/scene/Transform.h"

#include <algorithm>
#include <unordered_map>

namespace game {
namespace {

// The map is created with new and never destroyed, so it stays usable during static destruction at
// exit. A runtime reset only empties it.
std::unordered_map<const UIComponent*, std::unique_ptr<UIComponent>>& Live() {
    static auto* live = [] {
        auto* m = new std::unordered_map<const UIComponent*, std::unique_ptr<UIComponent>>();
        engine::Runtime::Get().AddResetListener([m] { m->clear(); });
        return m;
    }();
    return *live;
}

}  // namespace

engine::Transform* UIComponent::transform() const {
    engine::SceneObject* o = boundObject.Get();
    return o ? &o->transform() : nullptr;
}

engine::RectTransform* UIComponent::rectTransform() const {
    return boundRect.Get();
}

UIComponent* UIComponent::Adopt(std::unique_ptr<UIComponent> component) {
    if (!component) return nullptr;
    UIComponent* raw = component.get();
    Live()[raw] = std::move(component);
    return raw;
}

size_t UIComponent::LiveCount() {
    return Live().size();
}

void UIComponent::ReturnToPool() {
    auto it = Live().find(this);
    if (it == Live().end()) return;
    // Ownership is taken out before the erase, which would otherwise destroy this object in the
    // middle of its own method.
    std::unique_ptr<UIComponent> self = std::move(it->second);
    Live().erase(it);
    ReferencePool::RecycleInstance(std::move(self));
}

void UIComponent::Discard() {
    auto it = Live().find(this);
    if (it == Live().end()) return;
    std::unique_ptr<UIComponent> self = std::move(it->second);
    Live().erase(it);
    // `self` dies here; the caller must not touch this object afterwards.
}

void UIComponent::AddComponent(std::unique_ptr<UIComponent> component, engine::SceneObject* object,
                               std::any data) {
    if (!component) return;
    UIComponent* c = Adopt(std::move(component));
    components.push_back(c);
    // Set before OnCreate, so the child can already reach its holder there.
    c->holder = this;
    c->OnCreate(object, std::move(data));
}

UIComponent* UIComponent::AddComponent(const std::string& type, engine::SceneObject* object,
                                       std::any data) {
    std::unique_ptr<UIComponent> c = ReferencePool::SpawnInstance<UIComponent>(type);
    if (!c) return nullptr;
    UIComponent* raw = c.get();
    AddComponent(std::move(c), object, std::move(data));
    return raw;
}

void UIComponent::OnCreate(engine::SceneObject* object, std::any data) {
    boundObject = engine::Handle<engine::SceneObject>(object);
    boundRect = engine::Handle<engine::RectTransform>(
        object ? object->GetComponent<engine::RectTransform>() : nullptr);
    userdata = std::move(data);
}

void UIComponent::OnDelete() {
    boundObject.Reset();
    boundRect.Reset();
    userdata.reset();
    // Children are deleted in order without unlinking one by one.
    std::vector<UIComponent*> children = std::move(components);
    components.clear();
    for (UIComponent* c : children) c->OnDelete();
    holder = nullptr;
    EnableUpdate(false);
    subscriptions.Clear();
    // Comes last: the object now belongs to the pool and its members must not be used after this.
    ReturnToPool();
}

void UIComponent::Destroy() {
    if (holder) {
        // Without this the holder would keep a pointer to a component that is back in the pool,
        // and would delete it a second time in its own OnDelete.
        auto& list = holder->components;
        list.erase(std::remove(list.begin(), list.end(), this), list.end());
    }
    OnDelete();
}

engine::SceneObject* UIComponent::FindObject(const std::string& path) const {
    engine::Transform* root = transform();
    engine::Transform* found = root ? root->Find(path) : nullptr;
    return found ? found->sceneObject() : nullptr;
}

}  // namespace game
