#pragma once

#include "engine/core/Handle.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

namespace game {

// Small scene-object helpers used across the game.
class SceneObjectExtensions {
public:
    // Absent or destroyed.
    static bool IsNull(const engine::Trackable* object) {
        return !object || !engine::Trackable::Resolve(object->SelfId());
    }
    template <typename T>
    static bool IsNull(const engine::Handle<T>& handle) {
        return !handle.IsAlive();
    }
    // Every descendant first (depth first, in child order), then the object itself.
    static void SetLayer(engine::SceneObject* object, int layer);
    static void Active(engine::SceneObject* object) {
        if (object) object->SetActive(true);
    }
    static void Deactive(engine::SceneObject* object) {
        if (object) object->SetActive(false);
    }
    // The object's T, added when missing; with enable set, a disabled one is enabled.
    template <typename T>
    static T* GetOrAddComponent(engine::SceneObject* object, bool enable = false) {
        if (!object) return nullptr;
        T* c = object->GetComponent<T>();
        if (!c) c = object->AddComponent<T>();
        if (enable && !c->enabled()) c->SetEnabled(true);
        return c;
    }
    template <typename T>
    static T* GetOrAddComponent(engine::Component* component, bool enable = false) {
        return component ? GetOrAddComponent<T>(component->sceneObject(), enable) : nullptr;
    }
};

}  // namespace game
