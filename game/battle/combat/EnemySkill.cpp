/*
 * Runs what enemy skills have in common: a warning effect under the attacker's model, delayed
 * steps, sound, layer changes and trace lines. WarnThen shows the effect through LoadWarning and
 * books the action through After, two separate waits that start together. Their callbacks hold a
 * handle to the skill, so a load or timer that ends after the skill is destroyed finds null and
 * leaves it alone.
 */
#include "game/battle/combat/EnemySkill.h"

#include "engine/anim/Animator.h"
#include "engine/core/Trace.h"
#include "engine/mvc/Facade.h"
#include "engine/scene/Layers.h"
#include "engine/scene/SceneObject.h"
#include "framework/kit/AudioPlayer.h"
#include "framework/kit/AutoReleaseManager.h"
#include "framework/kit/TimerManager.h"
#include "game/battle/combat/CombatEffects.h"
#include "game/battle/combat/CombatRules.h"
#include "game/battle/state/BattlePropertyVO.h"
#include "game/data/tables/DataTableProxy.h"
#include "game/data/utils/CommonUtils.h"

namespace game {

EnemySkill::EnemySkill(Entity* a, BattlePropertyVO* record)
    : attacker(a), vo(record), attackerGuid(a ? a->GUID : std::string()) {
    dataProxy = engine::Facade::Instance().RetrieveProxy<DataTableProxy>(DataTableProxy::NAME);
}

EnemySkill::~EnemySkill() = default;

Entity* EnemySkill::Attacker() const {
    Entity* e = CombatRules::Live(attacker);
    // The GUID taken at construction must still match, so an entity object that has since come to
    // carry another GUID no longer counts as the attacker.
    return e && e->GUID == attackerGuid ? e : nullptr;
}

bool EnemySkill::AttackerDead() const {
    return CombatRules::IsDead(Attacker(), vo);
}

void EnemySkill::LoadWarning(const std::string& path, float life,
                             std::function<void(engine::SceneObject*)> arrived) {
    Entity* a = Attacker();
    AutoReleaseManager* manager = AutoReleaseManager::Instance();
    if (path.empty() || !a || !manager) return;
    engine::Animator* animator = a->animator();
    engine::Transform* parent = animator ? animator->transform() : a->transform();
    const engine::Handle<EnemySkill> self(this);
    manager->LoadSceneObjectAsync(
        path, parent,
        [self, life, arrived = std::move(arrived)](engine::SceneObject* copy, const std::any&) {
            if (!copy) return;
            EnemySkill* live = self.Get();
            // The copy is already loaded, so it has to go back to its pool here; a bare return
            // would leave it with nobody to recycle it.
            if (!live || live->AttackerDead()) {
                CombatEffects::Recycle(copy);
                return;
            }
            CommonUtils::QualityAutoFit(copy);
            // Life counts from arrival, not from the request: with a 2 s warning and a 0.5 s load
            // the effect goes at 2.5 s, while WarnThen's action is due at 2 s.
            CombatEffects::RecycleAfterGameTime(copy, life);
            if (arrived) arrived(copy);
        });
}

float EnemySkill::Param(int key) const {
    const float* value = vo ? vo->skillVO.Params.Find(key) : nullptr;
    return value ? *value : 0.0f;
}

void EnemySkill::WarnThen(std::function<void(EnemySkill&)> action) {
    const float warning = vo ? vo->skillVO.WarningTime : 0.0f;
    // A null record reads as 0 and leaves here, so vo needs no further test below; the negated
    // comparison sends NaN this way too.
    if (!(warning > 0)) {
        action(*this);
        return;
    }
    const engine::Handle<EnemySkill> self(this);
    LoadWarning(vo->skillVO.StrGroundEffect, warning, [self](engine::SceneObject* copy) {
        if (EnemySkill* live = self.Get()) live->warningEffect = copy;
    });
    warningTask = After(warning, std::move(action));
}

TimerHandle EnemySkill::After(float seconds, std::function<void(EnemySkill&)> step) {
    TimerManager* timers = TimerManager::Instance();
    if (!timers) return {};
    const engine::Handle<EnemySkill> self(this);
    return timers->AddOneShotTask(seconds, [self, step = std::move(step)] {
        // Tests that the skill exists, not that its attacker lives: a step that must not act for a
        // corpse has to ask AttackerDead() itself.
        if (EnemySkill* live = self.Get()) step(*live);
    });
}

void EnemySkill::Stop(TimerHandle& task) {
    if (TimerTask* t = task.Get()) t->Stop();
    task.Reset();
}

void EnemySkill::RecycleShown(engine::Handle<engine::SceneObject>& effect) {
    engine::SceneObject* shown = effect.Get();
    // An inactive copy may already be back in its pool, so it is not recycled again; the handle is
    // dropped either way.
    if (shown && shown->activeSelf()) CombatEffects::Recycle(shown);
    effect.Reset();
}

void EnemySkill::SetLayer(const char* layerName) {
    Entity* a = Attacker();
    const int layer = engine::Layers::NameToLayer(layerName);
    if (a && a->sceneObject() && layer >= 0) a->sceneObject()->SetLayerRecursively(layer);
}

void EnemySkill::PlaySound() const {
    Entity* a = Attacker();
    if (dataProxy && a && vo && vo->skillVO.SoundId > 0)
        dataProxy->Play(vo->skillVO.SoundId, AudioSourceType::SFX, AudioParams{a->Position()});
}

void EnemySkill::TraceSkill(const char* skill, const char* phase) const {
    engine::Trace::Event("combat", "skill {} {} {}", skill, phase, attackerGuid);
}

}  // namespace game
