#pragma once

#include "engine/scene/Component.h"
#include "framework/app/entity/EntityExtensions.h"

namespace game {

// Makes its scene object an entity carrying a T when it starts, and again on the first frame
// after being re-enabled. Weapon templates use it for hand points and muzzles.
template <typename T>
class ComponentWrapper : public engine::Component {
public:
    bool started = false;
    T* self = nullptr;

    void Start() override { Wrap(); }
    void Update() override {
        if (!started) Wrap();
    }
    void OnDisable() override { started = false; }

protected:
    void Wrap() {
        Entity* e = Entity::Create(sceneObject());
        self = EntityExtensions::GetOrAddComponent<T>(e);
        started = true;
    }
};

}  // namespace game
