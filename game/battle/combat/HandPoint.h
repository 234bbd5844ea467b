#pragma once

#include "engine/core/Handle.h"
#include "framework/app/entity/BaseComponent.h"
#include "framework/app/entity/Entity.h"
#include "game/data/tables/WeaponDataVO.h"

namespace engine {
class Transform;
}

namespace game {

class BattleProxy;
class BattlePropertyVO;
class CharacterProxy;
class DataTableProxy;
class SceneProxy;

// The player's weapon mount: shows the weapon in the hand and, inside a level, writes the
// weapon's numbers into the holder's battle record, gives the weapon its fire component and sets
// the holder's target search to the weapon's reach.
class HandPoint : public BaseComponent {
public:
    engine::Transform* handPoint = nullptr;  // the hand
    DataTableProxy* dataProxy = nullptr;
    CharacterProxy* charProxy = nullptr;
    BattleProxy* battleProxy = nullptr;
    SceneProxy* sceneProxy = nullptr;
    int cacheId = 0;  // the mounted weapon's id
    WeaponDataVO cacheVO;
    engine::Handle<Entity> weaponEntity;

    void OnAttach(Entity* e, const std::any& userdata) override;
    void OnDetach(Entity* e) override;

    void LoadWeapon();
    void SwitchWeapon(int weaponId, int level, int star);
    void SetEntityProperty(const WeaponDataVO* weaponCfg, int wLevel, int wStarLevel);
    void EntityAddComponent(BattlePropertyVO* vo, const WeaponDataVO* weaponCfg);
    void OnWeaponLoaded(Entity* weapon, const std::any& userdata);

private:
    // The damage the mounted weapon put into the record, taken out again on the next mount.
    float weaponDamagePlus = 0;
    float weaponDamageMul = 0;
    bool hasWeaponShare = false;

    BattlePropertyVO* HolderRecord() const;
    bool InLevel() const;
    void MountModel(const WeaponDataVO& row, const std::any& userdata);
    void DropWeaponEntity();
};

}  // namespace game
