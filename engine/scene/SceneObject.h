#pragma once

#include "engine/core/Handle.h"
#include "engine/scene/Transform.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

class Component;

// An object of the scene hierarchy: a name, activation, a layer and tag, a transform and
// components. Owned by the SceneWorld; everyone else holds a Handle<SceneObject>.
class SceneObject : public Trackable {
public:
    explicit SceneObject(std::string name);
    ~SceneObject() override;

    // Creation and destruction go through the world, so handles and hooks stay right.
    static SceneObject* Create(const std::string& name, Transform* parent = nullptr);
    static void Destroy(SceneObject* object);

    std::string name;
    std::string tag = "Untagged";

    int layer() const { return layerIndex; }
    void SetLayer(int layer);
    // Counts every layer change of any object (the physics world compares it).
    static unsigned long long LayerVersion() { return layerVersion; }
    void SetLayerRecursively(int layer);

    Transform& transform() { return transformData; }
    const Transform& transform() const { return transformData; }
    int GetInstanceID() const { return instanceId; }

    bool activeSelf() const { return activeFlag; }
    bool activeInHierarchy() const;
    void SetActive(bool on);

    int scene() const { return sceneId; }
    bool IsBeingDestroyed() const { return destroying; }

    template <typename T, typename... Args>
    T* AddComponent(Args&&... args) {
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = c.get();
        AttachComponent(std::move(c));
        return raw;
    }
    Component* AttachComponent(std::unique_ptr<Component> component);
    void DestroyComponent(Component* component);
    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

    // Lookups by type are remembered (misses too) until the component list changes: layout
    // and event walks ask every node the same few questions each frame.
    template <typename T>
    T* GetComponent() const {
        const void* key = TypeKey<T>();
        for (const Lookup& l : lookups)
            if (l.type == key) return static_cast<T*>(l.found);
        T* found = nullptr;
        for (const auto& c : components)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !IsDestroyedComponent(c.get())) {
                found = t;
                break;
            }
        lookups.push_back({key, found});
        return found;
    }
    template <typename T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (const auto& c : components)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !IsDestroyedComponent(c.get()))
                out.push_back(t);
        return out;
    }
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy()) return nullptr;
        if (T* t = GetComponent<T>()) return t;
        for (Transform* child : transformData.Children())
            if (T* t = child->sceneObject()->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren<T>(out, includeInactive);
        return out;
    }
    template <typename T>
    T* GetComponentInParent() const {
        for (const Transform* t = &transformData; t; t = t->parent())
            if (T* c = t->sceneObject()->GetComponent<T>()) return c;
        return nullptr;
    }

private:
    friend class SceneWorld;

    struct Lookup {
        const void* type;
        void* found;  // the T* itself, so interfaces and bases cast back exactly
    };
    // One address per type, the cheap key of the lookup cache.
    template <typename T>
    static const void* TypeKey() {
        static char key;  // not const: a constant could share its address with another
        return &key;
    }
    // Components were added, destroyed or removed.
    void ForgetLookups() {
        lookups.clear();
        Transform::MarkHierarchyChanged(transformData);
    }
    friend class Transform;
    friend class Component;

    template <typename T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy()) return;
        for (T* t : GetComponents<T>()) out.push_back(t);
        for (Transform* child : transformData.Children())
            child->sceneObject()->CollectInChildren<T>(out, includeInactive);
    }
    static bool IsDestroyedComponent(const Component* c);
    void SetSceneRecursive(int scene);
    void OnHierarchyChanged(bool wasActiveInHierarchy);
    void RefreshComponents();

    Transform transformData;
    std::vector<std::unique_ptr<Component>> components;
    mutable std::vector<Lookup> lookups;
    int instanceId = 0;
    int layerIndex = 0;
    static inline unsigned long long layerVersion = 0;
    int sceneId = 0;
    bool activeFlag = true;
    bool destroying = false;
};

}  // namespace engine

template <typename T>
T* engine::Transform::FindComponent(const std::string& path) const {
    Transform* t = Find(path);
    SceneObject* o = t ? t->sceneObject() : nullptr;
    return o ? o->GetComponent<T>() : nullptr;
}
