/*
 * Loads the reward window's 3D model asynchronously and hangs it under the window's object. A
 * generation number, raised on both create and delete, tells a late load whether the use that
 * asked for it is still the current one.
 */
#include "game/shop/FloatingBoxModelComponent.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "framework/kit/AutoReleaseManager.h"
#include "framework/kit/SceneObjectPool.h"

namespace game {

void FloatingBoxModelComponent::OnCreate(engine::SceneObject* object, std::any data) {
    UIComponent::OnCreate(object, data);
    const int mine = ++generation;
    AutoReleaseManager* loader = AutoReleaseManager::Instance();
    if (!loader) return;
    engine::Handle<engine::Trackable> self(this);
    engine::Handle<engine::SceneObject> owner(object);
    loader->LoadSceneObjectAsync(
        ModelRootAssetPath, [self, this, mine, owner](engine::SceneObject* model, const std::any&) {
            if (!model) return;
            // The handle is tested before generation, which must not be read from a destroyed
            // component. If the window closed and reopened during the load, generation has gone
            // from 1 to 3 while mine is still 1, so the model goes back to the pool.
            engine::SceneObject* root = owner.Get();
            // The window closed (or opened again) while the model loaded.
            if (!self.Get() || generation != mine || !root || !root->activeInHierarchy()) {
                SceneObjectPool::Recycle(model);
                return;
            }
            modelRoot = engine::Handle<engine::SceneObject>(model);
            // false keeps the model's local values instead of its world placement; the local
            // position is then set relative to the new parent.
            model->transform().SetParent(&root->transform(), false);
            model->transform().localPosition = glm::vec3(0, 1000, 0);
        });
}

void FloatingBoxModelComponent::OnDelete() {
    // Makes loads still under way recycle their model on arrival.
    ++generation;
    // Our fix: the pooled window would gather one model per opening; it goes back with it.
    if (engine::SceneObject* model = modelRoot.Get(); model && SceneObjectPool::IsSpawned(model))
        SceneObjectPool::Recycle(model);
    modelRoot.Reset();
    UIComponent::OnDelete();
}

}  // namespace game
