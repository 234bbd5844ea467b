/*
 * Decides whether the current stage gets a zombie craze, starts it, and runs its sound and camera
 * effect until it ends. Detection adds a ZombieCrazeComponent to the entity and sets the craze
 * state in sceneProxy to 1; the end sets it to 2 and destroys that component. The screen effect
 * loads asynchronously and checks this state when it arrives, so the state is what ties start,
 * load and end together. The remaining methods pass on rescue-task and tip events.
 */
#include "game/battle/director/SceneComponent.h"

#include "engine/camera/Camera.h"
#include "engine/core/Log.h"
#include "engine/core/Trace.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "framework/app/entity/Entity.h"
#include "framework/kit/AudioPlayer.h"
#include "framework/kit/AutoReleaseManager.h"
#include "framework/kit/SceneObjectPool.h"
#include "game/battle/director/ZombieCrazeComponent.h"
#include "game/battle/state/BattlePropertyVO.h"
#include "game/battle/state/BattleProxy.h"
#include "game/battle/state/SceneProxy.h"
#include "game/battle/state/TaskProxy.h"
#include "game/data/profile/CharacterProxy.h"
#include "game/data/tables/ChapterData.h"
#include "game/data/tables/ChapterProxy.h"
#include "game/data/tables/DataTableProxy.h"
#include "game/data/tables/TaskConfigData.h"
#include "game/data/ui/OpenTipsParam.h"
#include "game/data/utils/CommonUtils.h"

namespace game {

// A stage row that forces the craze settles it; otherwise chapter and stage must both equal the
// planned pair. With the plan at chapter 2, stage 5, stage 4 of chapter 2 gives false unless its
// row has the flag. A missing row just falls through to the plan.
bool SceneComponent::DetectionStageHasZombieCraze() const {
    if (!charProxy) return false;
    const int chapter = charProxy->Chapter();
    const int stage = charProxy->Stage();
    const ChapterData* row = chapterProxy ? chapterProxy->GetStageData(chapter, stage) : nullptr;
    if (row && row->ZombieCrazeMustTrigger) return true;
    return chapter == charProxy->NextZombieCrazeChapter() &&
           stage == charProxy->NextZombieCrazeStage();
}

void SceneComponent::DetectionZombieCreaze(int zombieId) {
    // Id 0 stops here, so neither the component nor the plan is touched.
    if (zombieId == 0 || !DetectionStageHasZombieCraze()) return;
    StartZombieCraze(zombieId);
    // The plan moves only once a craze has started here.
    if (charProxy) {
        charProxy->SetNextZomBie();
        charProxy->SetNextZombieCrazeLevel();
    }
}

void SceneComponent::StartZombieCraze(int zombieId) {
    if (!entity) return;
    entity->AddComponent<ZombieCrazeComponent>(zombieId);
    if (sceneProxy) sceneProxy->SetZombieCrazeState(1);
}

void SceneComponent::ZombieCrazyStart() {
    if (dataProxy) {
        dataProxy->Play(CrazeSound, AudioSourceType::SFX);
        dataProxy->Play(CrazeMusic, AudioSourceType::Main);
    }
    AutoReleaseManager* loader = AutoReleaseManager::Instance();
    engine::Camera* camera = engine::Camera::main();
    if (!loader || !camera || !camera->sceneObject()) return;
    // The load may finish after this director is gone, so the callback keeps a Life and resolves
    // it on arrival instead of capturing this.
    const Life life = CurrentLife();
    loader->LoadSceneObjectAsync(
        CrazeScreenEffect, &camera->sceneObject()->transform(),
        [life](engine::SceneObject* go, const std::any&) {
            if (!go) return;
            auto* s = dynamic_cast<SceneComponent*>(Serving(life));
            // A craze that ended (or a level that closed) before the effect came in: back to
            // the pool, or it would stay in front of the camera for good.
            if (!s || !s->sceneProxy || s->sceneProxy->ZombieCrazeState() != 1 ||
                s->zombieCrazyUIEffect.Get()) {
                SceneObjectPool::Recycle(go);
                return;
            }
            CommonUtils::QualityAutoFit(go);
            go->transform().localPosition = glm::vec3(0.0f, 0.0f, 6.0f);
            // Both ZombieCrazyEnd and the level's end recycle the effect through this handle, and
            // a filled handle sends a second arrival back to the pool.
            s->zombieCrazyUIEffect = engine::Handle<engine::SceneObject>(go);
        });
}

void SceneComponent::ZombieCrazyEnd() {
    // The state changes first: an effect still loading then fails the callback's test for 1 and is
    // recycled instead of attached.
    if (sceneProxy) sceneProxy->SetZombieCrazeState(2);
    OnZombieCrazeComplete();
    if (dataProxy) dataProxy->Play(levelData.SoundId, AudioSourceType::Main);
    if (engine::SceneObject* effect = zombieCrazyUIEffect.Get()) SceneObjectPool::Recycle(effect);
    zombieCrazyUIEffect = {};
}

void SceneComponent::OnZombieCrazeComplete() {
    if (!entity) return;
    if (auto* craze = entity->GetComponent<ZombieCrazeComponent>()) craze->Destroy();
}

void SceneComponent::RecuseTaskTimerStart() {
    engine::Trace::Event("level", "rescue timer start");
    if (sceneProxy) sceneProxy->RecuseTaskStartTimeCountDown();
}

void SceneComponent::OnRescueTaskComplete(int taskId) {
    // A finished task of another type leaves the hostages and the rescue state alone.
    if (!taskProxy || taskProxy->GetTaskType(taskId) != static_cast<int>(TaskType::Rescue)) return;
    if (battleProxy && sceneProxy) {
        // Only the hunters standing free in the level go; those of a group stay.
        for (BattlePropertyVO* vo : battleProxy->GetNpcPropertyWithAtkType(NpcType::Hostage)) {
            if (!vo) continue;
            if (Entity* hunter = sceneProxy->GetWildEntity(vo->uid)) {
                sceneProxy->OnWildMonsterDie(hunter);
                hunter->Destroy();
            }
        }
    }
    if (sceneProxy) sceneProxy->RecuseTaskComplete();
}

void SceneComponent::OpenTips(const std::string& content) {
    SendNotification("OpenTipsCommand", OpenTipsParam::HomeTip(content));
}

}  // namespace game
