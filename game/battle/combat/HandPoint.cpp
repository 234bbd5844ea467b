/*
 * Mounts a weapon entity in the holder's hand and carries its numbers into battle. LoadWeapon
 * picks the weapon from the battle record inside a level and from the player's profile outside
 * one, while SwitchWeapon is told which. Both drop the old weapon, start the model load with
 * MountModel and, where there is a record, run SetEntityProperty before EntityAddComponent,
 * because the second copies the angle, range and check type that the first writes. The model
 * arrives later, in OnWeaponLoaded, so the numbers do not wait for it.
 */
#include "game/battle/combat/HandPoint.h"

#include "engine/core/Log.h"
#include "engine/core/Trace.h"
#include "engine/mvc/Facade.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "framework/app/entity/EntityExtensions.h"
#include "game/battle/combat/RangeAttackComponent.h"
#include "game/battle/combat/RangeCheckComponent.h"
#include "game/battle/state/BattlePropertyVO.h"
#include "game/battle/state/BattleProxy.h"
#include "game/battle/state/SceneProxy.h"
#include "game/data/profile/CharacterProxy.h"
#include "game/data/profile/WeaponData.h"
#include "game/data/tables/DataTableProxy.h"
#include "game/data/tables/GameConsts.h"
#include "game/data/tables/WeaponBulletVO.h"

#include <cmath>

namespace game {

void HandPoint::OnAttach(Entity* e, const std::any& userdata) {
    BaseComponent::OnAttach(e, userdata);
    engine::Facade& f = engine::Facade::Instance();
    dataProxy = f.RetrieveProxy<DataTableProxy>(DataTableProxy::NAME);
    charProxy = f.RetrieveProxy<CharacterProxy>(CharacterProxy::NAME);
    battleProxy = f.RetrieveProxy<BattleProxy>(BattleProxy::NAME);
    sceneProxy = f.RetrieveProxy<SceneProxy>(SceneProxy::NAME);
    handPoint = nullptr;
    cacheId = 0;
    cacheVO = {};
    weaponEntity = {};
    weaponDamagePlus = weaponDamageMul = 0;
    // With no share noted, the first SetEntityProperty after an attach adds the weapon's damage
    // without subtracting anything.
    hasWeaponShare = false;
}

void HandPoint::OnDetach(Entity* e) {
    DropWeaponEntity();
    dataProxy = nullptr;
    charProxy = nullptr;
    battleProxy = nullptr;
    BaseComponent::OnDetach(e);
}

void HandPoint::DropWeaponEntity() {
    // The handle may have outlived the weapon, and IsAlive keeps Destroy from being called on one
    // that has already ended.
    if (Entity* w = weaponEntity.Get(); w && w->IsAlive) w->Destroy();
    weaponEntity = {};
}

BattlePropertyVO* HandPoint::HolderRecord() const {
    // Looked up by GUID on each call instead of being kept, so a record that is gone shows up as
    // null and not as a stale pointer.
    return battleProxy && entity ? battleProxy->GetProperty(entity->GUID) : nullptr;
}

bool HandPoint::InLevel() const {
    return battleProxy && sceneProxy && sceneProxy->Player() && HolderRecord();
}

void HandPoint::MountModel(const WeaponDataVO& row, const std::any& userdata) {
    Entity* weapon = Entity::Create();
    // Stored before the load starts: the callback compares this handle with its own copy, and a
    // load that finished at once would otherwise be turned away.
    weaponEntity = engine::Handle<Entity>(weapon);
    // A model arriving after the mount has gone (or moved on to another weapon) is left alone.
    const engine::Handle<Entity> holder(entity);
    const std::string holderGuid = entity ? entity->GUID : std::string();
    const engine::Handle<Entity> mounted = weaponEntity;
    weapon->LoadSceneObject(
        row.StrWeaponModelBody, handPoint,
        [holder, holderGuid, mounted](Entity* w, const std::any& data) {
            Entity* h = holder.Get();
            if (!h || !h->IsAlive || h->GUID != holderGuid) return;
            HandPoint* hand = h->GetComponent<HandPoint>();
            if (hand && hand->weaponEntity.Get() == mounted.Get()) hand->OnWeaponLoaded(w, data);
        },
        userdata);
}

void HandPoint::LoadWeapon() {
    if (!dataProxy) return;
    if (InLevel()) {
        BattlePropertyVO* vo = HolderRecord();
        // The id alone is not enough: cacheId keeps its value when the weapon is dropped, so a
        // live weapon entity must exist as well.
        if (weaponEntity.Get() && vo->weaponId == cacheId) return;
        DropWeaponEntity();
        if (vo->weaponId == 0) return;  // the director's range check stays
        cacheId = vo->weaponId;
        // The numbers come from the record's own copy of the weapon; the table row fetched next
        // only tells whether the id is known.
        cacheVO = vo->weaponData;
        const WeaponDataVO* row =
            dataProxy->GetVO<WeaponDataVO>(GameConsts::DataTable::Weapon, cacheId);
        if (row) {
            MountModel(cacheVO, cacheId);
            // An enemy's weapon, which the player does not own, mounts at level 1, star 0.
            const WeaponData* owned = charProxy ? charProxy->GetPlayerWeapon(cacheId) : nullptr;
            SetEntityProperty(&cacheVO, owned ? owned->level : 1, owned ? owned->grade : 0);
        }
        // Without a row the range check is still set, from the values already in the record, but
        // no fire component is added.
        EntityAddComponent(vo, row ? &cacheVO : nullptr);
        return;
    }
    // Outside a level only the model is shown: neither the record nor the range check is touched.
    const int weaponId = charProxy ? charProxy->WeaponId() : 0;
    if (weaponEntity.Get() && weaponId == cacheId) return;
    DropWeaponEntity();
    if (weaponId == 0) return;
    const WeaponDataVO* row =
        dataProxy->GetVO<WeaponDataVO>(GameConsts::DataTable::Weapon, weaponId);
    if (!row) return;
    cacheId = weaponId;
    cacheVO = *row;
    MountModel(cacheVO, weaponId);
}

void HandPoint::OnWeaponLoaded(Entity* weapon, const std::any& userdata) {
    (void)userdata;
    engine::SceneObject* model = weapon ? weapon->sceneObject() : nullptr;
    if (!model) return;
    // The model takes the holder's layer, so it is treated like the body that carries it.
    if (engine::SceneObject* holder = entity ? entity->sceneObject() : nullptr)
        model->SetLayerRecursively(holder->layer());
    model->transform().localPosition = glm::vec3(0.0f);
    model->transform().localRotation = glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
}

void HandPoint::SetEntityProperty(const WeaponDataVO* weaponCfg, int wLevel, int wStarLevel) {
    BattlePropertyVO* vo = HolderRecord();
    if (!weaponCfg || !vo || !dataProxy) return;
    vo->angle = static_cast<float>(weaponCfg->WeaponAngle);
    vo->range = weaponCfg->WeaponRadius;
    // Only exactly 360 degrees searches all round; 359 is still a sector and depends on the
    // holder's facing.
    vo->checkType = weaponCfg->WeaponAngle == 360 ? RangeCheckEnum::RANGEENUM_SPHERE
                                                  : RangeCheckEnum::RANGEENUM_SECTOR;
    const WeaponAttribute basics = dataProxy->GetWeaponAttribute(weaponCfg->WeaponAttribute, wLevel,
                                                                 PropertyType::BasicsDamage);
    const WeaponAttribute addition = dataProxy->GetWeaponAttribute(
        weaponCfg->WeaponAttribute, wLevel, PropertyType::AttackAddition);
    const WeaponAttribute bulletType = dataProxy->GetWeaponAttribute(
        weaponCfg->WeaponStarAttribute, wStarLevel, PropertyType::WeaponBulletType);
    const WeaponAttribute hitFury = dataProxy->GetWeaponAttribute(
        weaponCfg->WeaponStarAttribute, wStarLevel, PropertyType::HitFury);
    // The star level's bullet type is a row id carried in the Damage field, hence the cast. If no
    // such row exists, the record keeps its former bullet data.
    if (const WeaponBulletVO* bullet = dataProxy->GetVO<WeaponBulletVO>(
            GameConsts::DataTable::WeaponBullet, static_cast<int>(bulletType.Damage)))
        vo->bulletData = *bullet;
    // The record keeps the talent bonus; only the weapon's own share is swapped.
    if (hasWeaponShare) {
        vo->damage.valuePlus -= weaponDamagePlus;
        vo->damage.valueMul -= weaponDamageMul;
    }
    weaponDamagePlus = basics.Damage;
    weaponDamageMul = addition.Damage;
    hasWeaponShare = true;
    vo->damage.valuePlus += weaponDamagePlus;
    vo->damage.valueMul += weaponDamageMul;
    // Unlike damage, this is rebuilt from 0, so nothing of the previous weapon has to be
    // subtracted.
    vo->hitFury = AttributeParam(0);
    vo->hitFury.valuePlus = hitFury.Damage;
    vo->atkRate.basicValue = weaponCfg->ShootRate;
    vo->atkRate.valuePlus = 0;
    vo->bulletTrack.basicValue = static_cast<float>(weaponCfg->ListNum);
    vo->bulletTrack.valueMul = 0;
    vo->bulletAngle.basicValue = static_cast<float>(weaponCfg->Angle);
    vo->bulletAngle.valueMul = 0;
    vo->weaponData = *weaponCfg;
}

void HandPoint::EntityAddComponent(BattlePropertyVO* vo, const WeaponDataVO* weaponCfg) {
    if (!vo || !entity) return;
    Entity* weapon = weaponEntity.Get();
    // A weapon of type 0 gets no fire component, and the holder then receives just its range
    // check.
    if (weaponCfg && weaponCfg->WeaponType != 0 && weapon) {
        auto* fire = weapon->GetComponent<RangeAttackComponent>();
        if (!fire) fire = weapon->AddComponent<RangeAttackComponent>(vo);
        // The fire component sits on the weapon entity, not on the holder. This link is how
        // LockTargetComponent finds the weapon to switch when the holder gains or loses a target.
        fire->holder = engine::Handle<Entity>(entity);
    }
    auto* range = EntityExtensions::GetOrAddComponent<RangeCheckComponent>(entity);
    range->checkAngle = vo->angle;
    range->checkDistanceMax = vo->range;
    range->rangeCheckType = vo->checkType;
}

void HandPoint::SwitchWeapon(int weaponId, int level, int star) {
    if (weaponEntity.Get() && weaponId == cacheId) return;
    // The old weapon goes before the new id is looked up, so an unknown id leaves the hand empty.
    DropWeaponEntity();
    const WeaponDataVO* row =
        dataProxy ? dataProxy->GetVO<WeaponDataVO>(GameConsts::DataTable::Weapon, weaponId)
                  : nullptr;
    if (!row) {
        engine::Log::Warning("HandPoint::SwitchWeapon: no {} row {}", GameConsts::DataTable::Weapon,
                             weaponId);
        return;
    }
    cacheId = weaponId;
    cacheVO = *row;
    MountModel(cacheVO, weaponId);
    // Does nothing when the holder has no battle record; the switch then changes the model alone.
    SetEntityProperty(&cacheVO, level, star);
    if (BattlePropertyVO* vo = HolderRecord()) EntityAddComponent(vo, &cacheVO);
    engine::Trace::Event("battle", "weapon {}", weaponId);
}

}  // namespace game
