/*
 * Sets up a test level when attached: proxies, press input, level, camera and then the player.
 * Once the player's model arrives, it is put on its layer, the camera is updated and the joystick
 * window opens. If the player cannot be created or its template fails to load, the level is
 * abandoned at the end of the frame.
 */
#include "game/battle/director/TestSceneComponent.h"

#include "engine/assets/AssetTypes.h"
#include "engine/bt/BehaviorTreeRunner.h"
#include "engine/core/Runtime.h"
#include "engine/core/Trace.h"
#include "engine/scene/Layers.h"
#include "engine/scene/SceneObject.h"
#include "framework/app/ui/UIManager.h"
#include "game/battle/loading/LoadSceneCommand.h"
#include "game/data/ui/UIConfig.h"

#include <fmt/format.h>

namespace game {

namespace {

void Abandon(const std::string& error) {
    const std::string scene = engine::AssetTypes::Stem(LoadSceneCommand::TestScenePath());
    // Deferred so the level is not torn down inside the component call that reported the failure.
    // Both strings are captured by value, since the locals are gone when the callback runs.
    engine::Runtime::Get().CallAtEndOfFrame(
        [error, scene] { LoadSceneCommand::AbandonLevel(error, scene); });
}

}  // namespace

void TestSceneComponent::OnAttach(Entity* e, const std::any& userdata) {
    BaseComponent::OnAttach(e, userdata);
    FetchProxies();
    SubscribePress();
    InitLevel();
    InitCamera();
    CreatePlayer();
}

void TestSceneComponent::OnDetach(Entity* e) {
    // Undone before the base detaches, the reverse of the order in OnAttach.
    UnsubscribePress();
    BaseComponent::OnDetach(e);
}

void TestSceneComponent::CreatePlayer() {
    PlayerBuild build;
    build.fallbackFuryDamage = true;
    build.setFirstAttackTime = false;
    build.damageable = false;
    std::string error;
    // The error text is filled in by the failing call and passed on in the message.
    if (!CreatePlayerEntity(build, error))
        Abandon(fmt::format("TestSceneComponent: test level: cannot create the player: {}", error));
}

void TestSceneComponent::OnPlayerModel(Entity* player, const std::any& userdata) {
    OnPlayerLoaded(player, userdata);
}

void TestSceneComponent::OnPlayerModelFailed() {
    Abandon(fmt::format("TestSceneComponent: test level: the player template {} failed to load",
                        PlayerTemplate));
}

void TestSceneComponent::OnPlayerLoaded(Entity* player, const std::any& userdata) {
    (void)userdata;
    // The model can arrive after this component's entity is gone, and then nothing is done.
    if (!entity || !entity->IsAlive) return;
    // A null player or one without a scene object skips this block, but the joystick below still
    // opens.
    if (engine::SceneObject* model = player ? player->sceneObject() : nullptr) {
        model->SetLayerRecursively(engine::Layers::NameToLayer("Player"));
        UpdateVirtualCamera();
        engine::Trace::Event("level", "player loaded");
        SendNotification(SET_CLOUD_OPEN);
    }
    if (UIManager* ui = UIManager::Instance()) ui->OpenWindow(UIConfig::Joystick);
}

void TestSceneComponent::InitBTreeToLevel(const std::string& bTreeAsset) {
    (void)bTreeAsset;
    engine::SceneObject* object = entity ? entity->sceneObject() : nullptr;
    if (!object) return;
    bTree = object->GetComponent<engine::bt::BehaviorTreeRunner>();
    // An existing runner is reused, so repeated calls do not stack up components.
    if (!bTree) bTree = object->AddComponent<engine::bt::BehaviorTreeRunner>();
    bTree->startWhenEnabled = false;
    bTree->restartWhenComplete = true;
    bTree->behaviorName.clear();
}

}  // namespace game
