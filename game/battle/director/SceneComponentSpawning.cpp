// The level director's spawning: enemies, traps, occupy points, hostages, crystals and target
// items at the template's points.
#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Trace.h"
#include "engine/nav/NavMesh.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Layers.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "framework/app/ui/UIManager.h"
#include "framework/kit/AutoReleaseManager.h"
#include "framework/kit/SceneObjectPool.h"
#include "framework/kit/TimerManager.h"
#include "game/battle/combat/AutoDestroyComponent.h"
#include "game/battle/combat/DamageableComponent.h"
#include "game/battle/combat/EffectComponent.h"
#include "game/battle/combat/EffectParam.h"
#include "game/battle/combat/FaceComponent.h"
#include "game/battle/combat/LockTargetComponent.h"
#include "game/battle/combat/MeleeAttackComponent.h"
#include "game/battle/combat/MovementComponent.h"
#include "game/battle/combat/PathFindComponent.h"
#include "game/battle/combat/PursuitComponent.h"
#include "game/battle/combat/RangeAttackComponent.h"
#include "game/battle/combat/RangeCheckComponent.h"
#include "game/battle/combat/RangeCheckComponentParam.h"
#include "game/battle/combat/SpeedComponent.h"
#include "game/battle/director/OccupyPointComponent.h"
#include "game/battle/director/SceneComponent.h"
#include "game/battle/objectives/PointerCandidates.h"
#include "game/battle/objectives/WorldBars.h"
#include "game/battle/state/BattlePropertyVO.h"
#include "game/battle/state/BattleProxy.h"
#include "game/battle/state/CrystalProxy.h"
#include "game/battle/state/HostageComponent.h"
#include "game/battle/state/OccupyDataVO.h"
#include "game/battle/state/OccupyProxy.h"
#include "game/battle/state/SceneProxy.h"
#include "game/battle/state/TaskPropertyVO.h"
#include "game/battle/state/TaskProxy.h"
#include "game/data/profile/CharacterProxy.h"
#include "game/data/tables/ChallengeAttribute.h"
#include "game/data/tables/ChapterProxy.h"
#include "game/data/tables/DataTableProxy.h"
#include "game/data/tables/DropData.h"
#include "game/data/tables/DropItem.h"
#include "game/data/tables/EffectConfigData.h"
#include "game/data/tables/GameConsts.h"
#include "game/data/tables/GeneCrystalDataVO.h"
#include "game/data/tables/ItemConfigData.h"
#include "game/data/tables/ModelCfgData.h"
#include "game/data/tables/NpcConfigData.h"
#include "game/data/tables/NpcSkillVO.h"
#include "game/data/tables/OccupyPointDataVO.h"
#include "game/data/tables/WeaponBulletVO.h"
#include "game/data/ui/OpenTipsParam.h"
#include "game/data/utils/CommonUtils.h"

#include <fmt/format.h>
#include <glm/geometric.hpp>

namespace game {

namespace {

// Used both to decide whether hostage hunters may spawn and to enter hostages as targets, so the
// two always look at the same task.
constexpr int RescueTask = 7;
// How far NavPosition looks around a candidate before it turns to the closest edge.
constexpr float NavSearchRadius = 10;  // metres

using Tables = GameConsts::DataTable;

glm::vec3 InsideUnitSphere() {
    while (true) {
        const glm::vec3 p(engine::Random::Range(-1.0f, 1.0f), engine::Random::Range(-1.0f, 1.0f),
                          engine::Random::Range(-1.0f, 1.0f));
        if (glm::dot(p, p) <= 1.0f) return p;
    }
}

}  // namespace

// ---- enemies

void SceneComponent::CreateNpcWithGroup(const std::string& groupName, float range) {
    // An unknown group spawns nothing and logs nothing.
    auto group = NpcPoints.find(groupName);
    if (group == NpcPoints.end()) return;
    for (const auto& [name, point] : group->second) {
        // The point's name carries the data, split at the first underscore: "boss_1203" is alias
        // "boss" and NPC 1203.
        const size_t cut = name.find('_');
        int npcId = 0;
        bool parsed = cut != std::string::npos;
        if (parsed) {
            try {
                size_t used = 0;
                npcId = std::stoi(name.substr(cut + 1), &used);
                // stoi stops at the first character that is not a digit, so the count it used must
                // match the whole rest of the name. In "a_12b" it uses 2 of 3 characters, and the
                // point is refused instead of spawning NPC 12.
                parsed = used == name.size() - cut - 1;
            } catch (const std::exception&) {
                // stoi throws when no number follows the underscore, as in "boss_", and when the
                // number does not fit an int. Either way only this point is dropped.
                parsed = false;
            }
        }
        if (!parsed) {
            engine::Log::Error(
                "SceneComponent::CreateNpcWithGroup: point {} of group {} in {} has "
                "no alias_npcId name",
                name, groupName, levelData.sceneDataName);
            continue;
        }
        // The id goes along twice: as a number for the table lookup, and as text in the param,
        // where it forms the member's key together with the alias.
        CreateNpcWithPoint(point, npcId, range,
                           NpcGroupParam{name.substr(cut + 1), name.substr(0, cut), groupName});
    }
}

// The lookup by name for callers that were given a point's name. It logs the miss itself, so they
// only have to return on null.
engine::Transform* SceneComponent::NamedPoint(const std::string& pointName) const {
    engine::Transform* point = GetPointWithName(pointName);
    if (!point) engine::Log::Error("point not find !!! pointName : {}", pointName);
    return point;
}

void SceneComponent::CreateNpcWithWildPoint(const std::string& pointName, int npcId, float range) {
    engine::Transform* point = NamedPoint(pointName);
    if (!point) return;
    // The empty userdata is what marks the enemy as wild: CreateNpcWithPoint finds no
    // NpcGroupParam in it.
    CreateNpcWithPoint(point, npcId, range, {});
}

// Tries three places in turn: the nearest walkable spot within the search radius, then the closest
// edge of the mesh, then the fallback, which is not checked against the mesh.
glm::vec3 SceneComponent::NavPosition(const glm::vec3& candidate, const glm::vec3& fallback) {
    engine::NavMeshHit hit;
    if (engine::NavMesh::SamplePosition(candidate, hit, NavSearchRadius, engine::NavMesh::AllAreas))
        return hit.position;
    if (engine::NavMesh::FindClosestEdge(candidate, hit, engine::NavMesh::AllAreas))
        return hit.position;
    return fallback;
}

// Places and registers an enemy, then lets CreateNpc fill it. Returns null when there is no point
// or scene proxy, when the table has no such NPC, or when a hostage hunter may not spawn.
Entity* SceneComponent::CreateNpcWithPoint(engine::Transform* point, int npcId, float range,
                                           const std::any& userdata) {
    if (!point || !sceneProxy) return nullptr;
    // Only x and z of the offset are used, so the spawn stays at the point's height. With a range
    // of 5, a draw of (0.6, 0.3, -0.4) moves it by 3 along x and -2 along z.
    const glm::vec3 offset = InsideUnitSphere() * range;
    const glm::vec3 at = point->position();
    const glm::vec3 candidate(at.x + offset.x, at.y, at.z + offset.z);
    Entity* npc = Entity::Create();
    npc->SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    npc->SetPosition(NavPosition(candidate, at));
    // Decided before registering: an entity that will not live must not be counted.
    const NpcConfigData* row =
        dataProxy ? dataProxy->GetVO<NpcConfigData>(Tables::NPC, npcId) : nullptr;
    if (!row) {
        engine::Log::Error("NPCid 错误 : npcID 为 : {} (point {}, {})", npcId, point->name(),
                           levelData.sceneDataName);
        npc->Destroy();
        return nullptr;
    }
    // Enemies that hunt hostages are dropped once the rescue no longer calls for them.
    if (row->targetType == NpcType::Hostage && !HostageHuntersMayLive()) {
        npc->Destroy();
        return nullptr;
    }
    // The pointer form of any_cast gives null for an empty or different value instead of throwing,
    // so wild enemies need no case of their own.
    const auto* group = std::any_cast<NpcGroupParam>(&userdata);
    // A member whose key is taken counts as wild, so it is still counted and found at death.
    if (!group || !sceneProxy->SetGroupNpc(
                      group->groupName, fmt::format("{0}_{1}", group->npcAlias, group->npcId), npc))
        sceneProxy->AddWildMonster(npc);
    // Uses the same alias_id key as the group registration above, such as "boss_1203". A wild
    // enemy is offered with both strings empty.
    PointerCandidates::OfferEnemy(
        npc, npcId, group ? group->groupName : std::string(),
        group ? fmt::format("{0}_{1}", group->npcAlias, group->npcId) : std::string());
    CreateNpc(npc, npcId, point, userdata);
    return npc;
}

// False as well when the level has no rescue task, so without one no hostage hunter spawns.
bool SceneComponent::HostageHuntersMayLive() const {
    TaskPropertyVO* rescue = taskProxy ? taskProxy->GetTaskWithType(RescueTask) : nullptr;
    return rescue && rescue->status != 2;
}

// Returns the level's health factor for this kind of enemy, not an amount of health. Big crystals
// share the boss factor. Zero, for other kinds or missing level data, means no factor.
float SceneComponent::GetNpcHpMax(const LevelData* data, const NpcConfigData& row) {
    if (!data) return 0;
    switch (row.npcType) {
        case NpcType::Common:
            return data->CommonHpFactor;
        case NpcType::Elite:
            return data->EliteHpFactor;
        case NpcType::Boss:
        case NpcType::BigCrystal:
            return data->BossHpFactor;
        default:
            return 0;
    }
}

// Main levels take their data from the player's chapter and stage, the others from the difficulty
// in the player's challenge record. Any missing link gives null, which GetNpcHpMax turns into a
// factor of 0.
const LevelData* SceneComponent::CurrentLevelData() const {
    if (levelData.levelType == LevelType::MainLevel) {
        return chapterProxy && charProxy
                   ? chapterProxy->GetStageData(charProxy->Chapter(), charProxy->Stage())
                   : nullptr;
    }
    const ChallengeData* record =
        charProxy ? charProxy->GetChallengeDataWithType(levelData.levelType) : nullptr;
    return dataProxy && record
               ? dataProxy->GetChallengeDataWithType(levelData.levelType, record->difficultyLevel)
               : nullptr;
}

// Builds the battle record first, then the components that hold a pointer to it, and asks for the
// model last. What needs the model waits for OnNpcLoaded.
void SceneComponent::CreateNpc(Entity* npc, int npcId, engine::Transform* parent,
                               const std::any& userData) {
    const NpcConfigData* row =
        dataProxy ? dataProxy->GetVO<NpcConfigData>(Tables::NPC, npcId) : nullptr;
    if (!row || !battleProxy) {
        engine::Log::Error("NPCid 错误 : npcID 为 : {}", npcId);
        // CreateNpcWithPoint has registered the entity by now, so it is reported dead to the scene
        // proxy before it is destroyed.
        if (sceneProxy) sceneProxy->OnWildMonsterDie(npc);
        npc->Destroy();
        return;
    }
    // Test levels run on a factor of 0 whatever the level data says.
    const float factor =
        levelData.levelType == LevelType::Test ? 0.0f : GetNpcHpMax(CurrentLevelData(), *row);
    AttributeParam hp(static_cast<float>(row->hpMax));
    hp.valueMul = factor;
    AttributeParam speed(row->speed);
    // This replaces the base speed and does not multiply it, whatever the column is called: with a
    // speed of 3 and a craze value of 4.5, the base becomes 4.5, not 13.5.
    if (sceneProxy && sceneProxy->ZombieCrazeState() == 1)
        speed.basicValue = row->ZombieCrazeSpeedMul;

    auto record = std::make_unique<BattlePropertyVO>();
    BattlePropertyVO& vo = *record;
    vo.npcId = npcId;
    vo.checkType = RangeCheckEnum::RANGEENUM_SPHERE;
    // The entity's GUID is the record's key; OnNpcLoaded finds the record again through it.
    vo.uid = npc->GUID;
    vo.range = row->warningRange;
    vo.angle = 360;
    vo.weaponId = row->weaponID;
    // Without a weapon row weaponData keeps its defaults, and the spawn goes on.
    if (const auto* weapon = dataProxy->GetVO<WeaponDataVO>(Tables::Weapon, row->weaponID))
        vo.weaponData = *weapon;
    // Starts at the full value with the factor applied. The cast drops any fraction, while hpMax
    // below keeps the whole AttributeParam.
    vo.hp = static_cast<int64_t>(hp.Value());
    vo.npcType = row->npcType;
    vo.hpMax = hp;
    vo.damage = AttributeParam(1);
    vo.moveSpeed = speed;
    vo.buffDuration = AttributeParam(5);
    vo.atkRate = AttributeParam(row->attackIntervalTime);
    vo.atkRange = AttributeParam(row->attackRange);
    vo.killIntegral = row->killIntegral;
    vo.fury = static_cast<float>(row->anger);
    vo.haloSkillId = row->haloSkill;
    const NpcSkillVO* skill = dataProxy->GetVO<NpcSkillVO>(Tables::NpcSkill, row->npcSkill);
    if (skill) vo.skillVO = *skill;
    vo.firstAtkTime = row->firstAtkTime;
    vo.attackKeyFrame = row->attackKeyFrame;
    vo.bornEffect = row->bornEffect;
    vo.bornEffectPoint = row->bornEffectPoint;
    // The same index that a boss passes to SetBossDropHp further down.
    vo.nextDropIndex = 1;
    vo.isInvincible = false;
    // The move leaves record empty, so everything below works through the returned pointer.
    BattlePropertyVO* stored = battleProxy->SetProperty(std::move(record));

    if (row->npcType == NpcType::Boss) {
        battleProxy->SetBossDropHp(stored->uid, 1);
        SendNotification(BOSSDEBUT, BossWarningText);
    }
    // These two kinds stand still: they take the exact place and rotation of the point, undoing
    // the scatter and the navmesh fit from CreateNpcWithPoint, and they get no parts for moving,
    // aiming or attacking here.
    if (row->npcType == NpcType::BigCrystal || row->npcType == NpcType::StaticRoadblock) {
        if (parent) {
            npc->SetRotation(parent->rotation());
            npc->SetPosition(parent->position());
        }
    } else {
        npc->AddComponent<MovementComponent>(glm::vec3(0.0f));
        npc->AddComponent<SpeedComponent>(stored->moveSpeed.Value());
        npc->AddComponent<LockTargetComponent>();
        // Starts out facing the way the spawn point faces, or along +z without one.
        npc->AddComponent<FaceComponent>(parent ? parent->forward() : glm::vec3(0, 0, 1));
        RangeCheckComponentParam param;
        // Hostage hunters look for the "Npc" layer, which CreateHostage gives to its models; all
        // other enemies here look for the player.
        param.supposeLayer = engine::Layers::GetMask(
            {row->targetType == NpcType::Hostage ? std::string("Npc") : std::string("Player")});
        auto* check = npc->AddComponent<RangeCheckComponent>(param);
        check->rangeCheckType = stored->checkType;
        check->checkDistanceMax = stored->range;
        check->checkInterval = 0.5f;
        check->checkAngle = stored->angle;
        // Only enemies with weapon id 0 get their attack here, and it is one of two: ranged for a
        // skill of type 3, melee for the rest.
        if (stored->weaponId == 0) {
            if (row->npcSkill != 0 && skill && skill->Type == 3) {
                npc->AddComponent<RangeAttackComponent>(stored);
                // For this skill type, parameter 3 holds the id of a bullet row. Params stores
                // floats, hence the cast. Without that row bulletData keeps its defaults.
                if (const auto* bullet = dataProxy->GetVO<WeaponBulletVO>(
                        Tables::WeaponBullet, static_cast<int>(skill->Params.Get(3))))
                    stored->bulletData = *bullet;
            } else {
                auto* melee = npc->AddComponent<MeleeAttackComponent>(stored);
                // The first blow is timed by firstAtkTime, apart from the regular interval in
                // atkRate.
                melee->timer = stored->firstAtkTime;
            }
        }
    }
    // Outside the branch above, so crystals and roadblocks can be damaged too.
    npc->AddComponent<DamageableComponent>();
    // Something with no speed has no path to follow, so it gets no path finding.
    if (stored->moveSpeed.Value() != 0) npc->AddComponent<PathFindComponent>(stored);

    const Life life = CurrentLife();
    // The callback holds only the life, and reaches the director through Serving, so a model that
    // arrives after the level was left does nothing here. The userData goes with the load and
    // tells OnNpcLoaded which group the enemy belongs to.
    npc->LoadSceneObject(
        row->templatePath, parent,
        [life](Entity* e, const std::any& data) {
            if (auto* s = dynamic_cast<SceneComponent*>(Serving(life))) s->OnNpcLoaded(e, data);
        },
        userData);
    // Plays at the spawn position without waiting for the model.
    if (dataProxy)
        dataProxy->Play(row->SoundId, AudioSourceType::SFX, AudioParams{npc->Position()});
    engine::Trace::Event("level", "spawn {} {}", npcId, parent ? parent->name() : std::string());
}

// Finishes an enemy once its model is there: layer, group, aura, born effect and animation speed
// all need the model or the record.
void SceneComponent::OnNpcLoaded(Entity* npc, const std::any& userdata) {
    engine::SceneObject* model = npc ? npc->sceneObject() : nullptr;
    if (!model || !battleProxy) return;
    // Set on the children too. This is the layer the player's whirlwind and hostile auras check,
    // so the enemy is out of their reach until this has run.
    model->SetLayerRecursively(engine::Layers::NameToLayer("Enemy"));
    BattlePropertyVO* vo = battleProxy->GetProperty(npc->GUID);
    // The record may have been removed while the model loaded, and then there is nothing left to
    // finish.
    if (!vo) return;
    // Alias and group go into the record before the notification is sent, so a listener that looks
    // the record up finds them filled. Wild enemies send none.
    if (const auto* group = std::any_cast<NpcGroupParam>(&userdata)) {
        vo->alias = group->npcAlias;
        vo->group = group->groupName;
        SendNotification("NPCCREATECOMPLATE", *group);
    }
    if (vo->haloSkillId > 0 && dataProxy) LoadHalo(npc, vo);
    // Only big crystals show their born effect from here.
    if (vo->npcType == NpcType::BigCrystal && dataProxy)
        if (const auto* born = dataProxy->GetVO<EffectConfigData>(Tables::Effect, vo->bornEffect))
            npc->AddComponent<EffectComponent>(
                EffectParam{DataTableProxy::FixEmptyString(born->StrResPath), vo->bornEffectPoint});
    if (engine::Animator* animator = npc->animator()) {
        const NpcConfigData* row =
            dataProxy ? dataProxy->GetVO<NpcConfigData>(Tables::NPC, vo->npcId) : nullptr;
        // Written in both cases and not just during the craze, so no earlier speed stays on the
        // animator.
        animator->speed = sceneProxy && sceneProxy->ZombieCrazeState() == 1 && row
                              ? row->ZombieCrazeAnimSpeed
                              : 1.0f;
    }
}

// ---- traps

void SceneComponent::CreateNpcWithTrapPoint(engine::Transform* point) {
    if (!point || !dataProxy || !sceneProxy) return;
    const std::string& name = point->name();
    const size_t cut = name.find('_');
    int trapId = 0;
    try {
        // Reads the id after the first underscore, less strictly than CreateNpcWithGroup:
        // "trap_12b" gives 12. A name with no underscore or no number gives 0, and the table
        // lookup below decides whether that is a trap.
        if (cut != std::string::npos) trapId = std::stoi(name.substr(cut + 1));
    } catch (const std::exception&) {
        trapId = 0;
    }
    const NpcConfigData* row = dataProxy->GetVO<NpcConfigData>(Tables::Trap, trapId);
    if (!row) {
        engine::Log::Error("SceneComponent::CreateNpcWithTrapPoint: no {} row for trap point {}",
                           Tables::Trap, name);
        return;
    }
    Entity* trap = Entity::Create();
    trap->SetPosition(point->position());
    trap->SetRotation(point->rotation());
    // Captured as a plain pointer and used only after Serving has confirmed that this director is
    // still the one in service.
    SceneProxy* scene = sceneProxy;
    const Life life = CurrentLife();
    // The point's name travels with the load, as the scene proxy handles a trap by name;
    // OnTrapDestroy passes a name too.
    trap->LoadSceneObject(
        row->templatePath, point,
        [life, scene](Entity* e, const std::any& data) {
            if (Serving(life)) scene->OnNpcCreaterWithTrap(e, data);
        },
        name);
}

void SceneComponent::OnTrapDestroy(const std::string& trapName) {
    if (sceneProxy) sceneProxy->OnTrapDestroy(trapName);
}

// ---- occupy points

void SceneComponent::CreateOccupyWithPoint(const std::string& pointName, int occupyId) {
    engine::Transform* point = NamedPoint(pointName);
    if (!point) return;
    CreateOccupyPoint(occupyId, point);
}

void SceneComponent::CreateOccupyPoint(int occupyId, engine::Transform* point) {
    const OccupyPointDataVO* row =
        dataProxy ? dataProxy->GetVO<OccupyPointDataVO>(Tables::Occupy, occupyId) : nullptr;
    const ModelCfgData* model =
        row ? dataProxy->GetVO<ModelCfgData>(Tables::Model, row->modelId) : nullptr;
    // Both rows are needed, and they are checked before the entity exists, so a failure leaves
    // nothing to clean up.
    if (!row || !model || !point) {
        engine::Log::Error("SceneComponent::CreateOccupyPoint: no {} row {} or its model",
                           Tables::Occupy, occupyId);
        return;
    }
    Entity* occupy = Entity::Create();
    occupy->SetPosition(point->position());
    occupy->SetRotation(point->rotation());
    // The record is filed under the entity's GUID, and OnPointOccupy reads its text id back with
    // the same uid.
    if (occupyProxy) {
        OccupyDataVO record;
        record.id = occupyId;
        record.uid = occupy->GUID;
        record.type = row->type;
        record.radius = row->radius;
        record.upperLimit = row->upperLimit;
        record.influenceNum = row->influenceNum;
        record.limitValue = row->limitValue;
        record.occupiedLanguageId = row->OccupiedLanguageId;
        occupyProxy->RegisterOccData(occupy->GUID, record);
    }
    // Offered before the model has loaded, so the player can be pointed there without waiting for
    // it.
    PointerCandidates::Offer(occupy, PointerCreaterType::Occupy);
    const Life life = CurrentLife();
    occupy->LoadSceneObject(
        model->StrModel_Route, point,
        [life](Entity* e, const std::any& data) {
            auto* s = dynamic_cast<SceneComponent*>(Serving(life));
            // The id comes back through std::any. A null here means that no int was passed, and
            // the point is left unfinished.
            const int* id = std::any_cast<int>(&data);
            if (s && id) s->OnOccupyPointLoaded(e, *id);
        },
        occupyId);
}

void SceneComponent::OnOccupyPointLoaded(Entity* occupy, int occupyId) {
    const OccupyPointDataVO* row =
        dataProxy ? dataProxy->GetVO<OccupyPointDataVO>(Tables::Occupy, occupyId) : nullptr;
    engine::SceneObject* object = occupy ? occupy->sceneObject() : nullptr;
    if (!row || !object || !sceneProxy) return;
    sceneProxy->SetOccupyPointGroup(occupy->GUID, occupy);
    // The flag stands in the way once it is up.
    if (auto* collider = object->GetComponent<engine::Collider>()) collider->isTrigger = false;
    // Kinematic, so collisions cannot push the point away.
    if (engine::Rigidbody* body = occupy->rigidbody()) body->isKinematic = true;
    // Scored once its model stands, by the fixed step; the progress panel opens with it.
    occupy->AddComponent<OccupyPointComponent>(this);
    const ModelCfgData* halo = dataProxy->GetVO<ModelCfgData>(Tables::Model, row->haloModelId);
    AutoReleaseManager* loader = AutoReleaseManager::Instance();
    // The halo only marks the area. Without its row or the loader, the point is already registered
    // and scored.
    if (!halo || !loader) return;
    // Both are kept for the arrival check: the handle tells whether the entity still exists, and
    // the uid whether it is still the same point.
    const engine::Handle<Entity> owner(occupy);
    const std::string uid = occupy->GUID;
    const float radius = row->radius;
    const Life life = CurrentLife();
    loader->LoadSceneObjectAsync(
        halo->StrModel_Route,
        [life, owner, uid, radius](engine::SceneObject* copy, const std::any&) {
            if (!copy) return;
            auto* s = dynamic_cast<SceneComponent*>(Serving(life));
            Entity* point = owner.Get();
            // The point may have been taken or the level left while the halo loaded.
            if (!s || !s->sceneProxy || !point || point->GUID != uid || !point->transform()) {
                SceneObjectPool::Recycle(copy);
                return;
            }
            CommonUtils::QualityAutoFit(copy);
            // Attached without keeping its world pose and then centred, so the halo sits right on
            // the point. Its scale is the capture radius: a radius of 6 shows the prefab at six
            // times its size.
            copy->transform().SetParent(point->transform(), false);
            copy->transform().localPosition = glm::vec3(0.0f);
            copy->transform().localScale = glm::vec3(radius);
            // Filed under the point's uid, so the scene proxy can find the halo that belongs to
            // it.
            s->sceneProxy->AddOccPointEff(uid, copy);
        });
}

// Tells the scene proxy first and then prepares a tip with the task's progress, which opens after
// a delay.
void SceneComponent::OnPointOccupy(const std::string& uid) {
    if (!sceneProxy) return;
    sceneProxy->OnPointOccupy(uid);
    const OccupyDataVO* record = occupyProxy ? occupyProxy->GetOccData(uid) : nullptr;
    const TaskPropertyVO* task = taskProxy ? taskProxy->GetTaskWithType(OccupyTask) : nullptr;
    OpenTipsParam tip;
    if (task && record && dataProxy) {
        // The text is made now and copied into the timer task, so the tip shows the progress at
        // the moment of capture even if the task moves on during the delay.
        tip.content = dataProxy->GetLocalization(record->occupiedLanguageId, task->taskPresentValue,
                                                 task->taskAimValue);
        tip.startPos = {0, 400};
    } else {
        // Without a task or record there are no numbers to show. The tip is still sent, with no
        // content and a colour of all zeros.
        tip.col = {0, 0, 0, 0};
    }
    TimerManager* timers = TimerManager::Instance();
    if (!timers) return;
    const Life life = CurrentLife();
    // The director is looked up again when the delay is over; if the level was left by then, no
    // tip opens.
    timers->AddOneShotTask(OccupiedTipDelay, [life, tip] {
        if (auto* s = dynamic_cast<SceneComponent*>(Serving(life)))
            s->SendNotification("OpenTipsCommand", tip);
    });
}

// ---- hostages

void SceneComponent::CreateHostageEntity(const std::string& pointName, int npcId, int index) {
    engine::Transform* point = NamedPoint(pointName);
    if (!point) return;
    CreateHostage(npcId, point, index);
}

// The point must not be null, as it is read without a test; CreateHostageEntity has made sure of
// that.
void SceneComponent::CreateHostage(int npcId, engine::Transform* point, int index) {
    const NpcConfigData* row =
        dataProxy ? dataProxy->GetVO<NpcConfigData>(Tables::NPC, npcId) : nullptr;
    if (!row || !battleProxy) {
        engine::Log::Error("NPCid 错误 : npcID 为 : {}", npcId);
        return;
    }
    Entity* hostage = Entity::Create();
    hostage->SetPosition(point->position());
    hostage->SetRotation(point->rotation());
    auto record = std::make_unique<BattlePropertyVO>();
    record->npcId = npcId;
    record->uid = hostage->GUID;
    // Hostages take their health straight from the table, with no level factor, so hp and its
    // maximum start out equal.
    record->hpMax = AttributeParam(static_cast<float>(row->hpMax));
    record->hp = row->hpMax;
    record->interactiveRadius = row->radius;
    record->npcType = NpcType::Hostage;
    record->createIndex = index;
    BattlePropertyVO* vo = battleProxy->SetProperty(std::move(record));
    RangeCheckComponentParam param;
    param.supposeLayer = engine::Layers::GetMask({"Player"});
    // Watches for the player all around, once a second, within the interactive radius.
    auto* check = hostage->AddComponent<RangeCheckComponent>(param);
    check->checkAngle = 360;
    check->checkInterval = 1;
    check->checkDistanceMax = static_cast<float>(vo->interactiveRadius);
    hostage->AddComponent<HostageComponent>();
    hostage->AddComponent<DamageableComponent>();
    // The rescue task learns its targets from this list. Without such a task the hostage is still
    // placed.
    if (TaskPropertyVO* rescue = taskProxy ? taskProxy->GetTaskWithType(RescueTask) : nullptr)
        rescue->targetUid.push_back(hostage->GUID);
    PointerCandidates::Offer(hostage, PointerCreaterType::Resuce);
    const Life life = CurrentLife();
    hostage->LoadSceneObject(
        row->templatePath, point,
        [life](Entity* e, const std::any&) {
            // Layer, health bar and glow wait for the model. If the director is no longer in
            // service or no model came, none of them is set up.
            auto* s = dynamic_cast<SceneComponent*>(Serving(life));
            engine::SceneObject* model = e ? e->sceneObject() : nullptr;
            if (!s || !model || !s->sceneProxy) return;
            // The layer hostage hunters check, so they cannot find the hostage before its model is
            // in place.
            model->SetLayerRecursively(engine::Layers::NameToLayer("Npc"));
            if (engine::Rigidbody* body = e->rigidbody()) body->isKinematic = true;
            s->sceneProxy->SetHostageEntity(e);
            WorldBars::OpenHostageBar(e);
            s->LoadHostageGlow(e);
        },
        vo);
}

// Picks the glow by the row's hostageType, and a type other than these two gets none. The
// hostage's transform is needed, so this is called only once the model has loaded.
void SceneComponent::LoadHostageGlow(Entity* hostage) {
    const BattlePropertyVO* vo = battleProxy ? battleProxy->GetProperty(hostage->GUID) : nullptr;
    const NpcConfigData* row =
        vo && dataProxy ? dataProxy->GetVO<NpcConfigData>(Tables::NPC, vo->npcId) : nullptr;
    AutoReleaseManager* loader = AutoReleaseManager::Instance();
    if (!row || !loader || !hostage->transform()) return;
    const engine::Handle<Entity> owner(hostage);
    const std::string uid = hostage->GUID;
    const glm::quat none(1.0f, 0.0f, 0.0f, 0.0f);
    // Arriving after the hostage went, the glow goes back to its pool.
    auto alive = [owner, uid]() -> Entity* {
        // Looked up on arrival, not when the load is asked for, as the hostage may die or lose its
        // transform in between.
        Entity* e = owner.Get();
        return e && e->IsAlive && e->GUID == uid && e->transform() ? e : nullptr;
    };
    if (row->hostageType == Hostage::Person) {
        loader->LoadSceneObjectAsync(GameConsts::EffectPrefab::HostageInteractiveHolo,
                                     hostage->Position(), none,
                                     [alive](engine::SceneObject* copy, const std::any&) {
                                         if (!copy) return;
                                         Entity* e = alive();
                                         if (!e) return SceneObjectPool::Recycle(copy);
                                         // Keeps the world pose, so the glow stays upright where
                                         // it was loaded, at the hostage's position, and follows
                                         // the hostage from then on.
                                         copy->transform().SetParent(e->transform(), true);
                                     });
    } else if (row->hostageType == Hostage::Signal_Box) {
        engine::Rigidbody* body = hostage->rigidbody();
        engine::Transform* point =
            body ? body->sceneObject()->transform().Find("EffPoint") : nullptr;
        // A signal box without an "EffPoint" child has nowhere to hang the glow, so nothing is
        // loaded.
        if (!point) return;
        loader->LoadSceneObjectAsync(
            GameConsts::EffectPrefab::HostageSignal_BoxEffect, point->position(), none,
            [alive](engine::SceneObject* copy, const std::any&) {
                if (!copy) return;
                Entity* e = alive();
                engine::Rigidbody* body = e ? e->rigidbody() : nullptr;
                // Searched for again, because a pointer found before the load may no longer be
                // valid. If any step of the search fails, the glow is recycled.
                engine::Transform* at =
                    body ? body->sceneObject()->transform().Find("EffPoint") : nullptr;
                if (!at) return SceneObjectPool::Recycle(copy);
                // Here the pose is local: centred on the mount point, turned with it and shown at
                // half size.
                copy->transform().SetParent(at, false);
                copy->transform().localPosition = glm::vec3(0.0f);
                copy->transform().localRotation = glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
                copy->transform().localScale = glm::vec3(0.5f);
            });
    }
}

// ---- gene crystals

void SceneComponent::CreateCrystalWithPoint(const std::string& pointName, int crystalId) {
    engine::Transform* point = NamedPoint(pointName);
    if (!point) return;
    CreateCrystalPoint(crystalId, point);
}

// Like CreateHostage, this needs a point that is not null, which CreateCrystalWithPoint has
// checked.
void SceneComponent::CreateCrystalPoint(int crystalId, engine::Transform* point) {
    const GeneCrystalDataVO* row =
        dataProxy ? dataProxy->GetVO<GeneCrystalDataVO>(Tables::GeneCrystal, crystalId) : nullptr;
    const ModelCfgData* model =
        row ? dataProxy->GetVO<ModelCfgData>(Tables::Model, row->modelId) : nullptr;
    if (!row || !model || !battleProxy || !sceneProxy) {
        engine::Log::Error("SceneComponent::CreateCrystalPoint: no {} row {} or its model",
                           Tables::GeneCrystal, crystalId);
        return;
    }
    Entity* crystal = Entity::Create();
    crystal->SetPosition(point->position());
    crystal->SetRotation(point->rotation());
    // Done after all the lookups have passed, so a crystal that cannot be built is never counted
    // as a monster.
    sceneProxy->AddWildMonster(crystal);
    // The crystal's health carries the stage factor, its recorded maximum does not.
    const ChapterData* stage =
        chapterProxy && charProxy
            ? chapterProxy->GetStageData(charProxy->Chapter(), charProxy->Stage())
            : nullptr;
    // Taken from the chapter stage whatever the level type, unlike CreateNpc, which goes through
    // CurrentLevelData. Without a stage the factor is 0 and the table health is used unchanged.
    const float factor = stage ? stage->CommonHpFactor : 0.0f;
    auto record = std::make_unique<BattlePropertyVO>();
    record->npcId = crystalId;
    record->checkType = RangeCheckEnum::RANGEENUM_SPHERE;
    record->angle = 360;
    record->uid = crystal->GUID;
    record->npcType = NpcType::GeneCrystal;
    // With a table health of 200 and a factor of 0.5, this gives 200 * 0.5 + 200 = 300, while
    // hpMax below stays at 200.
    record->hp = static_cast<int64_t>(row->hpMax * factor + row->hpMax);
    record->hpMax = AttributeParam(row->hpMax);
    record->damage = AttributeParam(1);
    battleProxy->SetProperty(std::move(record));
    // A second record under the same GUID holds what the battle record has no place for here, such
    // as the drop and the death effect.
    if (crystalProxy) {
        GeneCrystalPropertyVO vo;
        vo.Id = row->Id;
        vo.uid = crystal->GUID;
        vo.modelId = row->modelId;
        vo.hpMax = row->hpMax;
        vo.drop = row->drop;
        vo.dieFx = row->dieFx;
        vo.dieTime = row->dieTime;
        vo.bornEffect = row->bornEffect;
        vo.bornEffectPoint = row->bornEffectPoint;
        crystalProxy->SetGeneCrystalProperty(crystal->GUID, std::move(vo));
    }
    crystal->AddComponent<DamageableComponent>();
    PointerCandidates::Offer(crystal, PointerCreaterType::Collect);
    const Life life = CurrentLife();
    crystal->LoadSceneObject(
        model->StrModel_Route, point,
        [life](Entity* e, const std::any& data) {
            auto* s = dynamic_cast<SceneComponent*>(Serving(life));
            if (!s || !s->sceneProxy) return;
            if (engine::SceneObject* object = e->sceneObject()) {
                // Crystals share the enemies' layer, so the same checks find them.
                object->SetLayerRecursively(engine::Layers::NameToLayer("Enemy"));
                const auto* id = std::any_cast<int>(&data);
                const GeneCrystalDataVO* row =
                    id && s->dataProxy
                        ? s->dataProxy->GetVO<GeneCrystalDataVO>(Tables::GeneCrystal, *id)
                        : nullptr;
                // The born effect is optional; without its row the crystal simply appears.
                if (const auto* born =
                        row ? s->dataProxy->GetVO<EffectConfigData>(Tables::Effect, row->bornEffect)
                            : nullptr)
                    e->AddComponent<EffectComponent>(EffectParam{
                        DataTableProxy::FixEmptyString(born->StrResPath), row->bornEffectPoint});
            }
            // Outside the model test, so the crystal is registered even when no scene object came.
            s->sceneProxy->AddCrystalPointsToDic(e);
        },
        crystalId);
}

void SceneComponent::RemoveCrystal(const std::string& uid) {
    (void)uid;
}

// ---- target items

void SceneComponent::CreateItemWithPoint(engine::Transform* point, int itemId,
                                         const std::any& userdata) {
    (void)userdata;
    // Places an item above its point. Pickup parts are added only after the model has loaded, in
    // OnItemModelLoaded.
    if (!point || !dataProxy || !sceneProxy) return;
    const ItemConfigData* row = dataProxy->GetVO<ItemConfigData>(Tables::Item, itemId);
    if (!row) {
        engine::Log::Error("SceneComponent::CreateItemWithPoint: no {} row {}", Tables::Item,
                           itemId);
        return;
    }
    Entity* item = Entity::Create();
    // Held 1.2 units above the point, with no rotation of its own.
    item->SetPosition(point->position() + glm::vec3(0, 1.2f, 0));
    item->SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    PointerCandidates::Offer(item, PointerCreaterType::DefinedGoal);
    // Holds a pointer to the table row, not a copy, so OnItemModelLoaded can read the row's type
    // and drop id through it.
    DropItem drop{itemId, 1, row};
    const ModelCfgData* model = dataProxy->GetVO<ModelCfgData>(Tables::Model, row->ModelId);
    if (!model) {
        // Without a model it is never picked up, but it stays registered, so it goes with the
        // level's drops. The director keeps its record meanwhile (a pickup would own it).
        placedItems.push_back(std::make_unique<DropItem>(drop));
        // The scene proxy gets a plain pointer. Each record has its own allocation, so the address
        // stays valid when placedItems grows.
        sceneProxy->AddDropItem(placedItems.back().get(), item);
        return;
    }
    const Life life = CurrentLife();
    // The drop is copied into the load's data, as the local one is gone by the time the model
    // arrives.
    item->LoadSceneObject(
        model->StrModel_Route, point,
        [life](Entity* e, const std::any& data) {
            if (auto* s = dynamic_cast<SceneComponent*>(Serving(life)))
                s->OnItemModelLoaded(e, data);
        },
        drop);
}

void SceneComponent::OnItemModelLoaded(Entity* item, const std::any& userdata) {
    const auto* drop = std::any_cast<DropItem>(&userdata);
    engine::SceneObject* model = item ? item->sceneObject() : nullptr;
    if (!drop || !drop->vo || !model || !dataProxy) return;
    model->SetLayerRecursively(engine::Layers::NameToLayer("TransparentFX"));
    // Two steps lead to the drop: the item row names a DropId, and the drop table's row for it
    // describes the pickup.
    const DropData* row = dataProxy->GetVO<DropData>(Tables::DropItem, drop->vo->DropId);
    if (!row) {
        engine::Log::Error("掉落表中不存在掉落ID 为 : {0} 的 数据 ,物品Id 为 {1}", drop->vo->DropId,
                           drop->type);
        // The model is left standing, but without pickup parts.
        return;
    }
    const ItemType type = drop->vo->ItemType;
    AddPickupComponents(
        item, *drop, *row,
        type == ItemType::WEAPON || type == ItemType::Letter || type == ItemType::OccupyDropItem);
    // Most items name no effect, so the component is added only when the table gives a usable
    // path.
    if (!DataTableProxy::FixEmptyString(row->WeaponEffect).empty())
        item->AddComponent<EffectComponent>(EffectParam{row->WeaponEffect, {}});
}

}  // namespace game
