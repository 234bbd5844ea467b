// The level director's skills: the player's fury skill (its drain, effects and whirlwind) and
// the auras enemies carry.
#include "game/battle/director/SceneComponent.h"

#include "engine/anim/Animator.h"
#include "engine/camera/Camera.h"
#include "engine/core/Log.h"
#include "engine/core/Trace.h"
#include "engine/scene/Layers.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "framework/kit/AudioPlayer.h"
#include "framework/kit/AutoReleaseManager.h"
#include "framework/kit/SceneObjectPool.h"
#include "framework/kit/TimerManager.h"
#include "game/battle/combat/CombatRules.h"
#include "game/battle/combat/HaloComponent.h"
#include "game/battle/combat/MovementComponent.h"
#include "game/battle/combat/RangeCheckComponent.h"
#include "game/battle/combat/RangeCheckComponentParam.h"
#include "game/battle/combat/SpeedComponent.h"
#include "game/battle/combat/WhirlwindComponent.h"
#include "game/battle/state/BattlePropertyVO.h"
#include "game/battle/state/BattleProxy.h"
#include "game/battle/state/SceneProxy.h"
#include "game/data/tables/DataTableProxy.h"
#include "game/data/tables/GameConsts.h"
#include "game/data/tables/HaloSkillVO.h"
#include "game/data/utils/CommonUtils.h"

namespace game {

namespace {

// Gives the effect back to the pool only while the handle still resolves and the object is active.
// The handle is cleared in either case, so a second call on the same slot does nothing.
void RecycleShown(engine::Handle<engine::SceneObject>& shown) {
    if (engine::SceneObject* o = shown.Get(); o && o->activeSelf()) SceneObjectPool::Recycle(o);
    shown = {};
}

}  // namespace

// Tells one cast from the next. A load keeps the timer handle of the cast that asked for it, and a
// recast puts another handle in skillTimer, so a late load fails the comparison even though a
// skill is running.
bool SceneComponent::SkillRuns(const TimerHandle& task) const {
    const TimerTask* running = skillTimer.Get();
    return running && skillTimer == task && !running->IsStopped();
}

// Ends the skill at once, without the closing animation that the drain task plays. The record's
// onSkill is left as it is; ReleaseSpecialSkill sets it straight after this call.
void SceneComponent::EndSpecialSkill() {
    if (Entity* skill = skillEntity.Get(); skill && skill->IsAlive) skill->Destroy();
    skillEntity = {};
    if (TimerTask* t = skillTimer.Get()) t->Stop();
    skillTimer = {};
    RecycleShown(cameraEffect);
    RecycleShown(skillEffect);
}

void SceneComponent::ReleaseSpecialSkill(const std::string& uid) {
    BattlePropertyVO* vo = battleProxy ? battleProxy->GetProperty(uid) : nullptr;
    Entity* player = Player();
    // Only the player has a fury bar: another record's drain would never reach 0.
    if (!vo || vo->uid != battleProxy->PlayerUid() || !player || !player->IsAlive ||
        battleProxy->IsDie(uid))
        return;
    // Tested before anything is torn down: with no timer to drain the bar, a skill that is already
    // running is left alone.
    TimerManager* timers = TimerManager::Instance();
    if (!timers) return;
    // A re-fire starts afresh; the old effects go too, as nothing else would return them.
    EndSpecialSkill();
    // The drain task runs for as long as this flag stays true, so it is set before the task is
    // added.
    vo->onSkill = true;
    engine::Trace::Event("combat", "fury skill {} type={}", uid, vo->skillVO.Type);

    const Life life = CurrentLife();
    // Runs each frame until it returns true. It captures the life and the uid rather than pointers
    // and looks both up again on every run, so a director that has gone or a removed record just
    // ends the task.
    skillTimer = timers->AddFrameExecuteTask([life, uid]() -> bool {
        auto* s = dynamic_cast<SceneComponent*>(Serving(life));
        BattlePropertyVO* record = s && s->battleProxy ? s->battleProxy->GetProperty(uid) : nullptr;
        if (!record) return true;
        // Read anew on each run, so a changed duration counts from the next frame. At a duration
        // of 5 and a frame of 0.02 s the step is -100 * 0.02 / 5 = -0.4, so a bar of 100 lasts
        // about 250 frames, which is 5 seconds.
        const float duration = record->furyTime.Value();
        const float dt = TimerManager::Instance()->DeltaTime();
        // A bar of no duration (or a broken one) ends at once, never as 0 / 0.
        if (duration > 0)
            s->battleProxy->AddFury(uid, -100.0f * dt / duration);
        else
            s->battleProxy->AddFury(uid, -100.0f);
        // Tested after the drain, so the frame that empties the bar is also the one that ends the
        // skill.
        if (record->fury <= 0) {
            if (Entity* skill = s->skillEntity.Get(); skill && skill->IsAlive) {
                if (engine::Animator* animator = skill->animator()) animator->SetTrigger("destroy");
                skill->Destroy(1.0f);
            }
            // Dropped now although the model is still playing its end: a recast in that time finds
            // no entity here and does not cut the animation short.
            s->skillEntity = {};
            record->onSkill = false;
        }
        // Goes by the flag and not by the fury, so clearing onSkill from elsewhere also stops the
        // drain and returns the two effects.
        if (record->onSkill) return false;
        RecycleShown(s->cameraEffect);
        RecycleShown(s->skillEffect);
        // From here SkillRuns fails for this cast, and effects that are still loading are recycled
        // when they arrive.
        s->skillTimer = {};
        engine::Trace::Event("combat", "fury skill {} ended", uid);
        return true;
    });

    // The facing is taken from the animator's object when there is one, then from the entity's
    // transform, and only then from the rotation the entity holds.
    engine::Transform* root =
        player->animator() ? &player->animator()->sceneObject()->transform() : player->transform();
    const glm::quat facing = root ? root->rotation() : player->Rotation();
    // One unit ahead of the player. Turned 90 degrees about y, the forward axis (0, 0, 1) becomes
    // (1, 0, 0), so the effect stands one unit along x.
    const glm::vec3 spot = player->Position() + facing * glm::vec3(0, 0, 1);
    AutoReleaseManager* loader = AutoReleaseManager::Instance();
    // The drain is already running at this point, so without a loader the skill still runs its
    // time, only with nothing to show.
    if (!loader) return;
    // A copy of this cast's handle for the load callbacks; the member itself changes with the next
    // cast.
    const TimerHandle task = skillTimer;
    const NpcSkillVO& skill = vo->skillVO;
    // Shared by the camera and ground effects. The member pointer names the handle to fill, so
    // both get the same check for a stale cast.
    auto fitted = [life, task](engine::SceneObject* copy,
                               engine::Handle<engine::SceneObject> SceneComponent::*slot,
                               bool onCamera) {
        if (!copy) return;
        // An effect of an ended or replaced skill goes straight back.
        auto* s = dynamic_cast<SceneComponent*>(Serving(life));
        if (!s || !s->SkillRuns(task)) {
            SceneObjectPool::Recycle(copy);
            return;
        }
        CommonUtils::QualityAutoFit(copy);
        if (onCamera) copy->transform().localPosition = glm::vec3(0, 0, 6);
        // Once it is in its slot, the drain task or EndSpecialSkill can find the effect and
        // recycle it.
        s->*slot = copy;
    };
    // The name is tested after FixEmptyString, here and for the other two effects, so a skill that
    // names none loads none.
    const std::string uiEffect = DataTableProxy::FixEmptyString(skill.StrUIEffect);
    engine::Camera* camera = engine::Camera::main();
    if (!uiEffect.empty() && camera)
        loader->LoadSceneObjectAsync(uiEffect, &camera->sceneObject()->transform(),
                                     [fitted](engine::SceneObject* copy, const std::any&) {
                                         fitted(copy, &SceneComponent::cameraEffect, true);
                                     });
    const std::string groundEffect = DataTableProxy::FixEmptyString(skill.StrGroundEffect);
    if (!groundEffect.empty() && player->transform())
        loader->LoadSceneObjectAsync(groundEffect, player->transform(),
                                     [fitted](engine::SceneObject* copy, const std::any&) {
                                         fitted(copy, &SceneComponent::skillEffect, false);
                                     });
    // Unlike the other two, the main effect has no parent: it is placed at a fixed spot in the
    // world and does not follow the player.
    const std::string mainEffect = DataTableProxy::FixEmptyString(skill.StrEffect);
    if (!mainEffect.empty())
        loader->LoadSceneObjectAsync(
            mainEffect, spot, facing,
            [life, task](engine::SceneObject* copy, const std::any& record) {
                if (!copy) return;
                auto* s = dynamic_cast<SceneComponent*>(Serving(life));
                if (!s || !s->SkillRuns(task)) {
                    SceneObjectPool::Recycle(copy);
                    return;
                }
                s->OnSkillLoaded(copy, record);
            },
            vo);
}

void SceneComponent::OnSkillLoaded(engine::SceneObject* object, const std::any& record) {
    if (!object) return;
    CommonUtils::QualityAutoFit(object);
    BattlePropertyVO* vo = CombatRules::RecordFrom(record);
    // Only the whirlwind becomes an entity of its own. A main effect of another type is fitted to
    // the quality setting and shown as it is.
    if (!vo || vo->skillVO.Type != WhirlwindSkill) return;
    Entity* whirlwind = Entity::Create(object);
    // Kept so that the drain task and a recast can destroy it.
    skillEntity = whirlwind;
    // The whirlwind reads three entries by key: 1 is its speed, 2 the radius of its enemy check
    // and 3 the interval between checks.
    const IntMap<float>& params = vo->skillVO.Params;
    whirlwind->AddComponent<WhirlwindComponent>(vo);
    whirlwind->AddComponent<MovementComponent>(glm::vec3(0, 0, 1));
    whirlwind->AddComponent<SpeedComponent>(params.Get(1));
    auto* range = whirlwind->AddComponent<RangeCheckComponent>(
        RangeCheckComponentParam{engine::Layers::GetMask({"Enemy"})});
    range->rangeCheckType = RangeCheckEnum::RANGEENUM_SPHERE;
    range->checkDistanceMax = params.Get(2);
    range->checkInterval = params.Get(3);
    if (dataProxy) dataProxy->Play(vo->skillVO.SoundId, AudioSourceType::SFX);
}

// ---- auras

void SceneComponent::LoadHalo(Entity* carrier, BattlePropertyVO* vo) {
    const HaloSkillVO* row =
        vo && dataProxy
            ? dataProxy->GetVO<HaloSkillVO>(GameConsts::DataTable::HaloSkill, vo->haloSkillId)
            : nullptr;
    AutoReleaseManager* loader = AutoReleaseManager::Instance();
    // An enemy without an aura row ends here quietly, as having none is no error.
    if (!row || !carrier || !carrier->transform() || !loader) return;
    const std::string path = DataTableProxy::FixEmptyString(row->StrEffect);
    if (path.empty()) return;
    const Life life = CurrentLife();
    // Loaded under the carrier's transform, so the aura moves with it.
    loader->LoadSceneObjectAsync(
        path, carrier->transform(),
        [life](engine::SceneObject* copy, const std::any& record) {
            if (auto* s = dynamic_cast<SceneComponent*>(Serving(life)))
                s->OnHaloLoaded(copy, record);
            else if (copy)
                SceneObjectPool::Recycle(copy);
        },
        vo);
}

void SceneComponent::OnHaloLoaded(engine::SceneObject* object, const std::any& record) {
    BattlePropertyVO* vo = CombatRules::RecordFrom(record);
    if (!object) return;
    // The row is looked up again from the record instead of being carried through the load.
    const HaloSkillVO* row =
        vo && dataProxy
            ? dataProxy->GetVO<HaloSkillVO>(GameConsts::DataTable::HaloSkill, vo->haloSkillId)
            : nullptr;
    // The carrier may have died while the aura loaded.
    if (!row || !sceneProxy || !battleProxy || battleProxy->IsDie(vo->uid)) {
        SceneObjectPool::Recycle(object);
        return;
    }
    CommonUtils::QualityAutoFit(object);
    Entity* halo = Entity::Create(object);
    // Filed under the carrier's uid, not the aura's own GUID, so it can be found through the enemy
    // that carries it.
    sceneProxy->AddHaloEntities(vo->uid, halo);
    // The same Range scales the model and, below, limits the check: a Range of 4 gives a scale of
    // 4 and a reach of 4. Change both together, or what is seen no longer matches what is hit.
    halo->SetLocalScale(glm::vec3(row->Range));
    object->transform().localPosition += glm::vec3(0, 0.1f, 0);
    const bool carrierIsPlayer = vo->uid == battleProxy->PlayerUid();
    // The two flags are compared to pick the layer. A player's own-side aura has true and true, so
    // "Player"; an enemy's own-side aura has false and true, so "Enemy". With another TargetType
    // the player's aura checks "Enemy" and an enemy's checks "Player".
    const bool ownSide = row->TargetType == 0;
    // An aura for the carrier's own side covers its fellows, any other the opposing side.
    const char* layer = carrierIsPlayer != ownSide ? "Enemy" : "Player";
    auto* range = halo->AddComponent<RangeCheckComponent>(
        RangeCheckComponentParam{engine::Layers::GetMask({layer})});
    range->rangeCheckType = RangeCheckEnum::RANGEENUM_SPHERE;
    range->checkInterval = 0.1f;
    range->checkDistanceMax = row->Range;
    halo->AddComponent<HaloComponent>(vo);
}

}  // namespace game
