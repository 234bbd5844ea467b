/*
 * Finds the hand on the player's model and has the HandPoint load its weapon there. Mount must run
 * after the base class has started, because it needs the wrapped component in self.
 */
#include "game/battle/combat/HandPointWrapper.h"

#include "engine/scene/ComponentTypes.h"
#include "engine/scene/SceneObject.h"

namespace game {

void HandPointWrapper::Start() {
    ComponentWrapper::Start();
    Mount();
}

void HandPointWrapper::Update() {
    const bool wasStarted = started;
    ComponentWrapper::Update();
    // The base class may finish starting during an update instead of in Start; comparing the flag
    // before and after mounts the weapon once, at that change.
    if (!wasStarted && started) Mount();
}

void HandPointWrapper::Mount() {
    if (!self) return;
    engine::Transform* hand = handPoint.empty() ? nullptr : transform()->Find(handPoint);
    self->handPoint = hand ? hand : transform();
    self->LoadWeapon();
}

void HandPointWrapper::RegisterComponentTypes() {
    engine::ComponentTypes::Register<HandPointWrapper>(
        "HandPointWrapper",
        [](HandPointWrapper& c, const engine::FieldSet& f) { f.Read("handPoint", c.handPoint); });
}

}  // namespace game
