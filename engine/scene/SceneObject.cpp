/*
 * Holds an object's activation and layer state and drives its components' Awake, OnEnable and
 * OnDisable hooks from it. Creation, destruction and registration are passed on to the SceneWorld.
 * Changes of activation or place in the tree end in RefreshComponents, which compares what each
 * component should be with its recorded state and runs only the hooks for the difference.
 */
#include "engine/scene/SceneObject.h"

#include "engine/core/SafeInvoke.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneWorld.h"

namespace engine {

SceneObject::SceneObject(std::string name) : name(std::move(name)), transformData(this) {}

// Defined here, where Component is a complete type, as deleting the owned components requires.
SceneObject::~SceneObject() = default;

SceneObject* SceneObject::Create(const std::string& name, Transform* parent) {
    return SceneWorld::Get().CreateObject(name, parent);
}

void SceneObject::Destroy(SceneObject* object) {
    if (object) SceneWorld::Get().Destroy(object);
}

void SceneObject::SetLayer(int layer) {
    // Setting the same layer again must not raise the version, or those comparing it would see a
    // change that never happened.
    if (layer < 0 || layer >= 32 || layer == layerIndex) return;
    layerIndex = layer;
    ++layerVersion;
}

void SceneObject::SetLayerRecursively(int layer) {
    SetLayer(layer);
    for (Transform* c : transformData.Children()) c->sceneObject()->SetLayerRecursively(layer);
}

bool SceneObject::activeInHierarchy() const {
    for (const Transform* t = &transformData; t; t = t->parent())
        if (!t->sceneObject()->activeFlag) return false;
    return true;
}

// Under an inactive ancestor only the flag changes: activeInHierarchy stays false, so no component
// wakes or sleeps.
void SceneObject::SetActive(bool on) {
    if (activeFlag == on) return;
    activeFlag = on;
    Transform::MarkHierarchyChanged(transformData);
    RefreshComponents();
}

// The header's lookup templates call this because Component is only forward-declared there.
bool SceneObject::IsDestroyedComponent(const Component* c) {
    return c->destroyed;
}

Component* SceneObject::AttachComponent(std::unique_ptr<Component> component) {
    Component* raw = component.get();
    raw->owner = this;
    components.push_back(std::move(component));
    ForgetLookups();
    SceneWorld::Get().RegisterComponent(raw);
    if (activeInHierarchy() && !destroying) {
        // Set before the hook, so a refresh started from inside Awake does not run it a second
        // time.
        raw->awoken = true;
        SafeInvoke(name, "Awake", [raw] { raw->Awake(); });
        if (!raw->destroyed && raw->enabledFlag && activeInHierarchy()) {
            raw->effectiveEnabled = true;
            SafeInvoke(name, "OnEnable", [raw] { raw->OnEnable(); });
        }
    }
    return raw;
}

void SceneObject::DestroyComponent(Component* component) {
    SceneWorld::Get().DestroyComponent(component);
}

void SceneObject::SetSceneRecursive(int scene) {
    sceneId = scene;
    for (Transform* c : transformData.Children()) c->sceneObject()->SetSceneRecursive(scene);
}

// Refreshes first, so components have their new enabled state before they hear of the move. The
// notice goes to disabled and inactive components too, each object before its descendants.
void SceneObject::OnHierarchyChanged(bool wasActiveInHierarchy) {
    (void)wasActiveInHierarchy;
    RefreshComponents();
    std::vector<SceneObject*> stack{this};
    while (!stack.empty()) {
        SceneObject* o = stack.back();
        stack.pop_back();
        for (const auto& c : o->components)
            if (!c->destroyed) {
                Component* raw = c.get();
                SafeInvoke(o->name, "OnTransformParentChanged",
                           [raw] { raw->OnTransformParentChanged(); });
            }
        for (Transform* child : o->transformData.Children()) stack.push_back(child->sceneObject());
    }
}

// Brings every component of this subtree to the state its flags ask for, running Awake,
// OnEnable and OnDisable as they change.
void SceneObject::RefreshComponents() {
    const bool active = activeInHierarchy() && !destroying;
    // Index loops: a hook may add components.
    for (size_t i = 0; i < components.size(); ++i) {
        Component* c = components[i].get();
        if (c->destroyed) continue;
        if (active && !c->awoken) {
            c->awoken = true;
            SafeInvoke(name, "Awake", [c] { c->Awake(); });
        }
        // Worked out after Awake, which may have changed enabledFlag or destroyed the component.
        const bool want = active && c->enabledFlag && !c->destroyed;
        if (want != c->effectiveEnabled) {
            // Recorded before the hook runs, so a nested refresh finds this change already made
            // and does not repeat it.
            c->effectiveEnabled = want;
            if (want)
                SafeInvoke(name, "OnEnable", [c] { c->OnEnable(); });
            else
                SafeInvoke(name, "OnDisable", [c] { c->OnDisable(); });
        }
    }
    auto children = transformData.Children();
    for (Transform* child : children) child->sceneObject()->RefreshComponents();
}

}  // namespace engine
