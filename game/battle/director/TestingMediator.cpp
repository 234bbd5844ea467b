/*
 * Puts a TestSceneComponent on a new entity made from the test template when registered, and
 * destroys that entity when removed.
 */
#include "game/battle/director/TestingMediator.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "game/battle/director/TestSceneComponent.h"

namespace game {

TestingMediator::TestingMediator(const std::any& view) : Mediator(NAME, view) {}

void TestingMediator::OnRegister() {
    const auto* view = std::any_cast<engine::SceneObject*>(&ViewComponent());
    // A view of another type and an empty SceneObject both stop here, before an entity is made.
    if (!view || !*view) {
        engine::Log::Error("TestingMediator::OnRegister: the view is not the test template");
        return;
    }
    Entity* e = Entity::Create(*view);
    sceneEntity = e;
    scene = e->AddComponent<TestSceneComponent>();
}

void TestingMediator::OnRemove() {
    if (Entity* e = sceneEntity.Get()) e->Destroy();
    sceneEntity = {};
    // The component belonged to the destroyed entity.
    scene = nullptr;
}

}  // namespace game
