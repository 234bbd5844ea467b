/*
 * Loads the floating box and hangs it in the home scene, ready to be tapped. Execute finds the
 * anchor object and passes a handle to it through the asynchronous load; OnBoxLoaded checks that
 * the anchor still exists, replaces any other floating box, poses the new one and registers it
 * with SceneProxy. Because boxes come from a pool, the callback also undoes what
 * GetFloatingBoxRewardCommand switched off on an earlier tap.
 */
#include "game/shop/LoadFloatingBoxCommand.h"

#include "engine/core/Handle.h"
#include "engine/core/Log.h"
#include "engine/mvc/Facade.h"
#include "engine/physics/Collider.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/MeshRenderer.h"
#include "framework/kit/AutoReleaseManager.h"
#include "framework/kit/SceneManager.h"
#include "framework/kit/SceneObjectPool.h"
#include "game/battle/state/SceneProxy.h"
#include "game/data/profile/CharacterProxy.h"
#include "game/data/tables/GameConsts.h"
#include "game/platform/PlatformManager.h"

#include <glm/gtc/quaternion.hpp>

#include <string>

namespace game {

void LoadFloatingBoxCommand::Execute(const engine::Notification& notification) {
    (void)notification;
    SceneManager* scenes = SceneManager::Instance();
    engine::Scene* scene = scenes ? scenes->ActiveScene() : nullptr;
    engine::Transform* root = nullptr;
    // The loop does not stop at a match, so with several roots of this name the last one decides.
    if (scene)
        for (engine::SceneObject* o : scene->roots)
            if (o && o->name == "ModelRoot") root = o->transform().Find("FloatingBoxRoot");
    if (!root) {
        // Our choice: a home scene laid out without the place gets no box.
        engine::Log::Error(
            "LoadFloatingBoxCommand: the active scene has no ModelRoot/FloatingBoxRoot");
        return;
    }
    AutoReleaseManager* loader = AutoReleaseManager::Instance();
    if (!loader) return;
    loader->LoadSceneObjectAsync(GameConsts::Constant::FloatingBoxPath, &OnBoxLoaded,
                                 engine::Handle<engine::SceneObject>(root->sceneObject()));
}

void LoadFloatingBoxCommand::OnBoxLoaded(engine::SceneObject* box, const std::any& userData) {
    if (!box) return;
    // The pointer form of any_cast gives null instead of throwing when the type differs, so
    // Execute has to pass exactly this handle type.
    const auto* parentHandle = std::any_cast<engine::Handle<engine::SceneObject>>(&userData);
    engine::SceneObject* parent = parentHandle ? parentHandle->Get() : nullptr;
    auto& facade = engine::Facade::Instance();
    auto* sceneProxy = facade.RetrieveProxy<SceneProxy>(SceneProxy::NAME);
    if (!parent || !sceneProxy) {
        // The home scene went while the box loaded.
        SceneObjectPool::Recycle(box);
        return;
    }
    // One box floats at a time.
    if (sceneProxy->FloatingBox() && sceneProxy->FloatingBox() != box)
        sceneProxy->RecyleFloatingBox(false);
    engine::Transform& t = box->transform();
    t.SetParent(&parent->transform(), false);
    t.localPosition = glm::vec3(1.015f, 2.18f, 0.874f);
    t.SetLocalEulerAngles({0, 12.5f, 0});
    t.localScale = glm::vec3(0.005f);
    // RecyleFloatingBox takes no box argument, so the previous box has to be returned before this
    // one is registered. The tap command accepts only objects within the box registered here.
    sceneProxy->SetFloatingBox(box);
    // A tapped box went back with its balloon hidden and its collider off.
    for (engine::Collider* c : box->GetComponentsInChildren<engine::Collider>(true))
        c->SetEnabled(true);
    engine::Transform* balloon = t.Find(BalloonPath);
    auto* renderer =
        balloon ? balloon->sceneObject()->GetComponent<engine::MeshRenderer>() : nullptr;
    if (renderer)
        renderer->SetEnabled(true);
    else
        engine::Log::Error("LoadFloatingBoxCommand: the box has no balloon mesh at {}",
                           BalloonPath);
    auto* character = facade.RetrieveProxy<CharacterProxy>(CharacterProxy::NAME);
    // The event is sent once the box is in place; without a profile it reports stage 0.
    if (PlatformManager* platform = PlatformManager::instance())
        platform->trackRichEvent("af_ads",
                                 EventValues{{"af_ads_flyboxstartlid",
                                              std::to_string(character ? character->Stage() : 0)}});
}

}  // namespace game
