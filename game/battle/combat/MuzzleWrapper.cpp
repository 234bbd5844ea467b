/*
 * Resolves the muzzle transform by name and writes it, with its owner's handle, into the wrapped
 * component once that exists.
 */
#include "game/battle/combat/MuzzleWrapper.h"

#include "engine/scene/ComponentTypes.h"
#include "engine/scene/SceneObject.h"

namespace game {

void MuzzleWrapper::Start() {
    ComponentWrapper::Start();
    Hand();
}

void MuzzleWrapper::Update() {
    const bool wasStarted = started;
    ComponentWrapper::Update();
    // Hand does nothing while self is null, so it is tried again after each base update that began
    // with started still false.
    if (!wasStarted) Hand();
}

void MuzzleWrapper::Hand() {
    if (!self) return;
    engine::Transform* muzzle = point.empty() ? nullptr : transform()->Find(point);
    if (!muzzle) muzzle = transform();
    self->point = muzzle;
    self->pointObject = muzzle->sceneObject();
}

void MuzzleWrapper::RegisterComponentTypes() {
    engine::ComponentTypes::Register<MuzzleWrapper>(
        "MuzzleWrapper",
        [](MuzzleWrapper& c, const engine::FieldSet& f) { f.Read("point", c.point); });
}

}  // namespace game
