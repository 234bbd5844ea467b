/*
 * Turns a shooter's battle record into shots: bullets for guns and ranged skills, a cone of direct
 * hits for the flamethrower. Attaching copies the effect and sound paths out of the record and
 * preloads them, and the last load report moves the state from Empty to Ready. Fire works only in
 * Shooting, a state this class does not enter by itself, and sets the timer that spaces the shots.
 * Bullets carry a callback leading back to OnDamageableHit, and flames call that method directly,
 * so both kinds of hit end in the same effect and damage step.
 */
#include "game/battle/combat/RangeAttackComponent.h"

#include "engine/assets/Template.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"
#include "engine/core/Trace.h"
#include "engine/mvc/Facade.h"
#include "engine/scene/SceneObject.h"
#include "framework/app/entity/EntityManager.h"
#include "framework/kit/AudioManager.h"
#include "framework/kit/AutoReleaseManager.h"
#include "game/battle/combat/AutoDestroyComponent.h"
#include "game/battle/combat/BulletPathCheck.h"
#include "game/battle/combat/CombatEffects.h"
#include "game/battle/combat/CombatRules.h"
#include "game/battle/combat/DamageComponent.h"
#include "game/battle/combat/DamageableComponent.h"
#include "game/battle/combat/MovementComponent.h"
#include "game/battle/combat/RangeCheckComponent.h"
#include "game/battle/combat/SpeedComponent.h"
#include "game/battle/state/BattlePropertyVO.h"
#include "game/data/tables/DataTableProxy.h"

#include <glm/geometric.hpp>

#include <cmath>

namespace game {
namespace {

constexpr int kFlameThrower = 5;

// Level: bullets fly in the horizontal plane.
glm::quat Levelled(const glm::quat& rotation) {
    // Drops the pitch and keeps the heading: a forward of (0, -0.6, 0.8) becomes (0, 0, 1). A
    // forward pointing straight up or down has no heading left, and normalising its zero length
    // would give NaN, so that rotation is returned as it came.
    glm::vec3 forward = rotation * glm::vec3(0, 0, 1);
    forward.y = 0;
    if (glm::length(forward) < 1e-6f) return rotation;
    forward = glm::normalize(forward);
    return glm::quatLookAtLH(forward, glm::vec3(0, 1, 0));
}

}  // namespace

void RangeAttackComponent::state(FireState value) {
    const FireState before = fireState;
    fireState = value;
    // A flamethrower that stops shooting goes back to Ready, and its lasting flames have to go
    // with it. The handles are reset too, so the next burst places new flames.
    if (vo && vo->weaponData.WeaponType == kFlameThrower && value == FireState::Ready) {
        CombatEffects::Recycle(muzzleEffect1.Get());
        CombatEffects::Recycle(muzzleEffect2.Get());
        muzzleEffect1.Reset();
        muzzleEffect2.Reset();
    }
    if (entity && before != value && value != FireState::Empty && engine::Trace::IsOn("combat"))
        engine::Trace::Write("combat", "fire " + entity->GUID + " " +
                                           (value == FireState::Shooting ? "Shooting" : "Ready"));
}

void RangeAttackComponent::OnAttach(Entity* e, const std::any& userdata) {
    BaseComponent::OnAttach(e, userdata);
    fireState = FireState::Empty;
    holder.Reset();
    muzzleEffect1.Reset();
    muzzleEffect2.Reset();
    resLoadCount = 0;
    warnedRate = false;
    vo = CombatRules::RecordFrom(userdata);
    effectProjectile.clear();
    effectMuzzle.clear();
    effectHit.clear();
    effectSpec.clear();
    bulletSound.clear();
    timer = 0;
    if (!vo) return;
    auto* tables = engine::Facade::Instance().RetrieveProxy<DataTableProxy>(DataTableProxy::NAME);
    // A weapon row wins over a skill row, the same order Fire uses, so the paths loaded here
    // belong to the shot fired later.
    if (CombatRules::HasWeaponRow(*vo)) {
        const WeaponDataVO& w = vo->weaponData;
        effectProjectile = DataTableProxy::FixEmptyString(w.StrBulletModel);
        effectMuzzle = DataTableProxy::FixEmptyString(w.StrEffetShoot);
        effectHit = DataTableProxy::FixEmptyString(w.StrEffetHit);
        effectSpec = DataTableProxy::FixEmptyString(w.StrEffetfly);
        if (tables && w.SoundId > 0) bulletSound = tables->GetSoundPath(w.SoundId);
    } else {
        const NpcSkillVO& s = vo->skillVO;
        effectProjectile = DataTableProxy::FixEmptyString(s.StrEffect);
        effectMuzzle = DataTableProxy::FixEmptyString(s.StrGroundEffect);
        effectHit = DataTableProxy::FixEmptyString(s.StrHitEffect);
        if (tables && s.SoundId > 0) bulletSound = tables->GetSoundPath(s.SoundId);
    }
    // Delay before the first shot. RangeAttackSystem counts it down only while the state is
    // Shooting, so time spent in Ready does not use it up.
    timer = vo->firstAtkTime;
    PreLoadBullet();
}

void RangeAttackComponent::OnDetach(Entity* e) {
    state(FireState::Empty);
    // state() recycles flames only on Ready, so going to Empty needs its own recycling, done
    // before the handles that lead to them are reset.
    CombatEffects::Recycle(muzzleEffect1.Get());
    CombatEffects::Recycle(muzzleEffect2.Get());
    muzzleEffect1.Reset();
    muzzleEffect2.Reset();
    vo = nullptr;
    holder.Reset();
    BaseComponent::OnDetach(e);
}

void RangeAttackComponent::PreLoadBullet() {
    AutoReleaseManager* manager = AutoReleaseManager::Instance();
    if (!manager) return;
    // Reports of loads asked for an earlier life of this pooled component are ignored.
    const engine::Handle<RangeAttackComponent> self(this);
    const Entity* owner = entity;
    auto report = [self, owner](bool loaded) {
        RangeAttackComponent* live = self.Get();
        if (live && live->entity == owner) live->OnLoaded(loaded);
    };
    std::vector<std::pair<std::string, const char*>> loads;
    for (const std::string* path : {&effectProjectile, &effectMuzzle, &effectHit, &effectSpec})
        if (!path->empty()) loads.emplace_back(*path, engine::Template::kTypeName);
    if (!bulletSound.empty()) loads.emplace_back(bulletSound, engine::AudioClip::kTypeName);
    // Counted in full before the first request, so a report that comes back at once cannot bring
    // the count to 0 while others are still to be asked for. With projectile, muzzle effect and
    // sound set the count is 3, and the third report makes the component Ready.
    resLoadCount += static_cast<int>(loads.size());
    for (const auto& [path, type] : loads)
        manager->PreloadAsset(path, type, report, MemeryHold::Normal);
}

void RangeAttackComponent::OnLoaded(bool loaded) {
    (void)loaded;  // a failed load still counts: its shots skip what is missing
    if (resLoadCount <= 0) return;
    if (--resLoadCount == 0) state(FireState::Ready);
}

void RangeAttackComponent::Fire(engine::Transform* muzzle) {
    if (fireState != FireState::Shooting || !vo || !muzzle) return;
    const float rate = vo->atkRate.Value();
    // Written as a negation so that NaN is refused as well. Setting the timer to 0 makes
    // RangeAttackSystem call again on its next update, so firing resumes as soon as the rate is
    // positive.
    if (!(rate > 0)) {
        // No attack while the rate is not positive (a slowing buff can take it to 0).
        if (!warnedRate)
            engine::Log::Warning("RangeAttackComponent: attack rate {} on {}", rate, vo->uid);
        warnedRate = true;
        timer = 0;
        return;
    }
    warnedRate = false;
    // Seconds between shots: a rate of 4 gives 0.25. The wait applies even if no bullet comes of
    // the shot.
    timer = 1.0f / rate;
    if (CombatRules::HasWeaponRow(*vo))
        FireWithWeapon(muzzle);
    else if (CombatRules::HasSkillRow(*vo))
        FireWithSkill(muzzle->position(), muzzle->rotation());
}

void RangeAttackComponent::FireWithWeapon(engine::Transform* muzzle) {
    const WeaponDataVO& w = vo->weaponData;
    const glm::vec3 position = muzzle->position();
    const glm::quat rotation = muzzle->rotation();
    // One pair of flames serves a whole burst: a flame is placed only when its handle is empty,
    // and then follows the muzzle as its child. Later shots in the burst only deal damage.
    if (w.WeaponType == kFlameThrower) {
        if (!muzzleEffect1.Get())
            if (engine::SceneObject* flame =
                    CombatEffects::Place(effectMuzzle, position, rotation)) {
                flame->transform().SetParent(muzzle, true);
                muzzleEffect1 = flame;
            }
        if (!muzzleEffect2.Get())
            if (engine::SceneObject* flame = CombatEffects::Place(effectSpec, position, rotation)) {
                flame->transform().SetParent(muzzle, false);
                flame->transform().localPosition = glm::vec3(0.0f);
                flame->transform().localRotation = glm::quat(1, 0, 0, 0);
                muzzleEffect2 = flame;
            }
    } else {
        CombatEffects::PlaceTimed(effectMuzzle, position, rotation, 0.5f);
        if (!bulletSound.empty())
            if (AudioManager* audio = AudioManager::Instance())
                audio->PlayNow(bulletSound, AudioSourceType::SFX,
                               AudioParams{entity ? entity->Position() : position});
    }
    // Types 2 and 3 share the parallel row of FireRifle, and 4 fans its bullets out. The
    // flamethrower spawns no projectile and finds its victims through the range check.
    switch (w.WeaponType) {
        case 1:
            SpawnBullet(position, rotation);
            break;
        case 2:
        case 3:
            FireRifle(position, rotation);
            break;
        case 4:
            FireShotgun(position, rotation);
            break;
        case kFlameThrower:
            FireFlameThrower();
            break;
        default:
            break;
    }
}

void RangeAttackComponent::FireWithSkill(const glm::vec3& position, const glm::quat& rotation) {
    const NpcSkillVO& s = vo->skillVO;
    const float* speed = s.Params.Find(1);
    const float* life = s.Params.Find(2);
    SpawnProjectile(position, rotation, speed ? *speed : 0.0f, life ? *life : 0.0f, true);
    if (!bulletSound.empty())
        if (AudioManager* audio = AudioManager::Instance())
            audio->PlayNow(bulletSound, AudioSourceType::SFX,
                           AudioParams{entity ? entity->Position() : position});
}

void RangeAttackComponent::SpawnBullet(const glm::vec3& position, const glm::quat& rotation) {
    const WeaponDataVO& w = vo->weaponData;
    SpawnProjectile(position, rotation, w.Speed, w.DestroyTime, w.IsPenetrate == 0);
}

void RangeAttackComponent::SpawnProjectile(const glm::vec3& position, const glm::quat& rotation,
                                           float speed, float life, bool destroyAfterDamage) {
    // Weapon and skill shots both end here. An effect that cannot be placed gives no bullet, so a
    // failed load costs the damage as well as the picture.
    engine::SceneObject* copy = CombatEffects::Place(effectProjectile, position, rotation);
    if (!copy) return;
    copy->transform().SetRotation(Levelled(copy->transform().rotation()));
    Entity* bullet = Entity::Create(copy);
    bullet->AddComponent<AutoDestroyComponent>(life);
    bullet->AddComponent<MovementComponent>(glm::vec3(0, 0, 1));
    bullet->AddComponent<SpeedComponent>(speed);
    auto* path = bullet->AddComponent<BulletPathCheck>();
    // A line cast passes a collider it starts inside, and the muzzle sits inside an enemy that
    // stands close: the first stretch starts on the shooter's axis, at the bullet's height.
    if (Entity* shooter = holder.Get() ? holder.Get() : entity) {
        const glm::vec3 from = copy->transform().position();
        const glm::vec3 forward = copy->transform().rotation() * glm::vec3(0, 0, 1);
        // How far the muzzle lies ahead of the shooter (the holder, for a mounted weapon) along
        // the flight. At 0.8 the first checked stretch starts 0.8 behind the spawn point, with the
        // sideways offset kept; a muzzle level with or behind the shooter leaves lastPosition
        // alone.
        const float ahead = glm::dot(from - shooter->Position(), forward);
        if (ahead > 0) path->lastPosition = from - forward * ahead;
    }
    auto* damage = bullet->AddComponent<DamageComponent>(vo);
    damage->destroyAfterDamage = destroyAfterDamage;
    // The bullet may outlive its shooter: the callback finds it again by handle.
    const engine::Handle<RangeAttackComponent> self(this);
    // The owner pointer is only compared, never followed: a component reused by another entity
    // must not answer for this bullet.
    const Entity* owner = entity;
    damage->OnDamageableHit = [self, owner](Entity* damager, engine::SceneObject* target,
                                            const glm::vec3& point) {
        RangeAttackComponent* live = self.Get();
        if (live && live->entity == owner) live->OnDamageableHit(damager, target, point);
    };
    engine::SceneObject* shooter = entity ? entity->sceneObject() : nullptr;
    damage->layer = shooter ? CombatRules::BulletMask(shooter->layer()) : 0;
}

void RangeAttackComponent::FireRifle(const glm::vec3& position, const glm::quat& rotation) {
    const int n = static_cast<int>(vo->bulletTrack.Value());
    const float space = vo->weaponData.BulletSpace;
    const glm::vec3 right = rotation * glm::vec3(1, 0, 0);
    // Centres the row on the muzzle: 3 tracks spaced 0.2 apart sit at -0.2, 0 and 0.2, and 4 at
    // -0.3, -0.1, 0.1 and 0.3. A count of 0 fires nothing.
    for (int i = 0; i < n; ++i)
        SpawnBullet(position + right * (space * i - space * (n - 1) * 0.5f), rotation);
}

void RangeAttackComponent::FireShotgun(const glm::vec3& position, const glm::quat& rotation) {
    const int n = static_cast<int>(vo->bulletTrack.Value());
    // One straight bullet is the minimum here, and the early return keeps the divisor n - 1 below
    // from being 0.
    if (n <= 1) {
        SpawnBullet(position, rotation);
        return;
    }
    const float a = vo->bulletAngle.Value();
    for (int i = 0; i < n; ++i) {
        // Spreads the fan evenly with both edges included: 5 bullets over 40 degrees turn by -20,
        // -10, 0, 10 and 20 about the muzzle's own up axis.
        const float turn = a / (n - 1) * i - a * 0.5f;
        SpawnBullet(position, rotation * glm::angleAxis(glm::radians(turn), glm::vec3(0, 1, 0)));
    }
}

void RangeAttackComponent::FireFlameThrower() {
    EntityManager* entities = EntityManager::Instance();
    if (!entities || !vo) return;
    const std::string uid = vo->uid;
    // The range check is read from the living entity the record names, which for a mounted weapon
    // need not be the one this component sits on. Without it the shot does no damage.
    Entity* shooter =
        entities->FindEntity([&uid](Entity* e) { return e->IsAlive && e->GUID == uid; });
    auto* range = shooter ? shooter->GetComponent<RangeCheckComponent>() : nullptr;
    if (!range) return;
    // A hit can end candidates (and change the list): walk a copy.
    const std::vector<Entity*> candidates = range->GetEntitiesInRange();
    const engine::Handle<RangeAttackComponent> self(this);
    for (Entity* candidate : candidates) {
        // A hit may also end this component, so its handle is tested again before each candidate
        // and no member is touched once it is gone.
        if (!self.Get() || !candidate->IsAlive) continue;
        if (CheckIsInFlameDamgeRange(candidate))
            OnDamageableHit(entity, candidate->sceneObject(), candidate->Position());
    }
}

bool RangeAttackComponent::CheckIsInFlameDamgeRange(Entity* target) const {
    if (!entity || !vo) return false;
    const glm::vec3 self = entity->Position();
    glm::vec3 p = target->Position();
    p.y = self.y;
    const glm::vec3 offset = p - self;
    if (!(glm::length(offset) < vo->weaponData.DamageRedius)) return false;
    const glm::vec3 forward = entity->Rotation() * glm::vec3(0, 0, 1);
    const float angle = CombatRules::AngleDegrees(CombatRules::SafeNormalize(forward),
                                                  CombatRules::SafeNormalize(offset));
    // bulletAngle is the full opening: 60 reaches 30 degrees to either side, and a target exactly
    // on the edge is missed.
    return angle < vo->bulletAngle.Value() / 2;
}

void RangeAttackComponent::OnDamageableHit(Entity* damager, engine::SceneObject* target,
                                           const glm::vec3& point) {
    if (!vo) return;
    const glm::quat rotation = damager ? damager->Rotation() : glm::quat(1, 0, 0, 0);
    // The effect comes first because a bullet may meet something that is no entity, such as a
    // wall; that shows a hit but takes no damage.
    CombatEffects::PlaceTimed(effectHit, point, rotation, 0.5f);
    EntityManager* entities = EntityManager::Instance();
    Entity* hit = nullptr;
    if (!target || !entities || !entities->TryGetEntity(target, hit) || !hit) return;
    auto* damageable = hit->GetComponent<DamageableComponent>();
    if (!damageable || !CombatRules::HasBulletRow(*vo)) return;
    const glm::vec3 forward = rotation * glm::vec3(0, 0, 1);
    // The push goes along the damager's forward, the bullet's for projectiles and this entity's
    // for flames, scaled by the bullet row's Force.
    damageable->TakeDamage(vo, 1, forward * vo->bulletData.Force);
}

}  // namespace game
