#pragma once

#include "game/battle/state/BuffList.h"
#include "game/battle/state/RangeCheckEnum.h"
#include "game/data/profile/AttributeParam.h"
#include "game/data/records/BaseVO.h"
#include "game/data/tables/NpcSkillVO.h"
#include "game/data/tables/NpcType.h"
#include "game/data/tables/WeaponBulletVO.h"
#include "game/data/tables/WeaponDataVO.h"

#include <cstdint>
#include <string>

namespace game {

// The battle numbers of one fighting entity, kept by BattleProxy under the entity's uid. Alive
// while hp is above 0; dead records stay until the level is cleared, so counts can read them.
class BattlePropertyVO : public BaseVO {
public:
    std::string uid;
    int npcId = 0;  // "NpcConfig_C" row
    RangeCheckEnum checkType = RangeCheckEnum::SPHERE;
    NpcType npcType = NpcType::None;
    float range = 0;  // search radius
    float angle = 0;  // sector angle, degrees
    int weaponId = 0;
    int furyStoneId = 0;
    int64_t hp = 0;  // may go below 0
    float fury = 0;  // the player: 0..100; an enemy: what its killer gains
    // The player: the fury skill runs; an enemy: its charge runs (hits on it are ignored).
    bool onSkill = false;
    AttributeParam furySkillDamage;
    AttributeParam furyTime;  // seconds
    AttributeParam hitFury;   // fury gained per hit dealt
    AttributeParam hpMax;
    AttributeParam damage;  // per hit
    AttributeParam moveSpeed;
    AttributeParam buffDuration;  // seconds of pick-up buffs
    int score = 0;
    AttributeParam atkRate;  // attacks per second
    AttributeParam atkRange;
    AttributeParam bulletTrack;  // bullet tracks per shot
    AttributeParam bulletAngle;  // spread, degrees
    WeaponDataVO weaponData;
    WeaponBulletVO bulletData;
    std::string alias;
    std::string group;
    int drop = 0;
    int killIntegral = 0;
    int64_t gold = 0;               // picked up by the player in this level
    float lastDamageTime = 0;       // game clock, seconds
    float visibleTimeWhenHurt = 0;  // hit protection after a hit, seconds
    int haloSkillId = 0;
    NpcSkillVO skillVO;
    float firstAtkTime = 0;    // seconds
    float attackKeyFrame = 0;  // seconds
    BuffList buffList;
    int interactiveRadius = 0;
    int bornEffect = 0;
    std::string bornEffectPoint;
    float nextDropHp = 0;   // boss: health below which the next boss drop is due
    int nextDropIndex = 0;  // boss: drop step counter, 1 = not set up yet
    float lastDropHp = 0;
    bool playerIsDie = false;
    int createIndex = 0;
    bool isInvincible = false;

    BattlePropertyVO();
    ~BattlePropertyVO() override;
    BattlePropertyVO(const BattlePropertyVO&);
    BattlePropertyVO& operator=(const BattlePropertyVO&);
    BattlePropertyVO(BattlePropertyVO&&);
    BattlePropertyVO& operator=(BattlePropertyVO&&);

    std::string Key() const override { return uid; }
    bool IsAlive() const { return hp > 0; }
    // Releases every running buff without undoing it or announcing it, and empties the list.
    void Release();

private:
    void TakeBuffs(BattlePropertyVO& other);
};

}  // namespace game
