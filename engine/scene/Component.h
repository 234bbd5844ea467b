#pragma once

#include "engine/core/Handle.h"

#include <string>

namespace engine {

class SceneObject;
class Transform;

// Behaviour attached to a scene object. Hooks run as an engine runs them: Awake when the object
// is first active, OnEnable/OnDisable as the component's effective state changes, Start before
// its first Update, OnDestroy once.
class Component : public Trackable {
public:
    ~Component() override = default;

    SceneObject* sceneObject() const { return owner; }
    Transform* transform() const;
    const std::string& name() const;

    bool enabled() const { return enabledFlag; }
    void SetEnabled(bool on);
    bool isActiveAndEnabled() const { return effectiveEnabled; }

    template <typename T>
    T* GetComponent() const;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // The frame hooks of a component that does not override them say so when first called,
    // and the world stops visiting it for them.
    virtual void Update() { skippedHooks |= SkipsUpdate; }
    virtual void LateUpdate() { skippedHooks |= SkipsLateUpdate; }
    virtual void FixedUpdate() { skippedHooks |= SkipsFixedUpdate; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool paused) { (void)paused; }
    virtual void OnApplicationQuit() {}
    // The owner or an ancestor got a new parent.
    virtual void OnTransformParentChanged() {}

private:
    friend class SceneObject;
    friend class SceneWorld;

    enum : unsigned char { SkipsUpdate = 1, SkipsLateUpdate = 2, SkipsFixedUpdate = 4 };

    SceneObject* owner = nullptr;
    unsigned char skippedHooks = 0;
    bool enabledFlag = true;
    bool effectiveEnabled = false;
    bool awoken = false;
    bool started = false;
    bool destroyed = false;
};

}  // namespace engine

#include "engine/scene/SceneObject.h"

template <typename T>
T* engine::Component::GetComponent() const {
    return owner ? owner->template GetComponent<T>() : nullptr;
}
