#pragma once

#include "engine/core/Handle.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Subscriptions.h"
#include "framework/app/ui/Updatable.h"

#include <any>
#include <memory>
#include <string>
#include <vector>

namespace game {

// A pooled node of a window (list cells, panels, bars) bound to one scene object, with child
// components deleted together with it. Taken from the plain-object pool and returned there by
// OnDelete: subclasses set their state in OnCreate (calling the base first) and clear it in
// OnDelete (calling the base last).
class UIComponent : public Updatable {
public:
    ~UIComponent() override = default;

    std::vector<UIComponent*> components;  // children, in the order added
    UIComponent* holder = nullptr;         // what this one was added to
    std::any userdata;

    engine::SceneObject* sceneObject() const { return boundObject.Get(); }
    engine::Transform* transform() const;
    engine::RectTransform* rectTransform() const;

    // Listeners and tweens this node hooks up; undone in OnDelete, so a pooled node never piles
    // them up across uses.
    engine::Subscriptions subscriptions;

    // Appends, sets the holder, then runs the child's OnCreate.
    void AddComponent(std::unique_ptr<UIComponent> component, engine::SceneObject* object,
                      std::any data);
    template <typename T>
    T* AddComponent(engine::SceneObject* object, std::any data = {});
    // By full class name; null (logged) for an unknown class.
    UIComponent* AddComponent(const std::string& type, engine::SceneObject* object,
                              std::any data = {});

    // The T on the descendant at `path` ("Root/Head/Btn"); null when either is missing.
    template <typename T>
    T* FindWidget(const std::string& path) const;
    engine::SceneObject* FindObject(const std::string& path) const;

    virtual void OnCreate(engine::SceneObject* object, std::any data);
    virtual void OnDelete();
    // Leaves the holder, then deletes.
    void Destroy();

    // Live nodes are owned here between their creation and their return to the pool.
    static UIComponent* Adopt(std::unique_ptr<UIComponent> component);
    static size_t LiveCount();

protected:
    // Gives the object back to the plain-object pool (nothing when it is not live).
    void ReturnToPool();
    // Frees a live object for good (a window discarded after a close during loading).
    void Discard();

private:
    engine::Handle<engine::SceneObject> boundObject;
    engine::Handle<engine::RectTransform> boundRect;
};

}  // namespace game

#include "framework/kit/ReferencePool.h"

template <typename T>
T* game::UIComponent::FindWidget(const std::string& path) const {
    engine::SceneObject* object = FindObject(path);
    return object ? object->GetComponent<T>() : nullptr;
}

template <typename T>
T* game::UIComponent::AddComponent(engine::SceneObject* object, std::any data) {
    std::unique_ptr<T> c = ReferencePool::SpawnInstance<T>();
    T* raw = c.get();
    AddComponent(std::unique_ptr<UIComponent>(std::move(c)), object, std::move(data));
    return raw;
}
