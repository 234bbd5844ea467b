/*
 * Turns a level template into named lookups and puts the player into the level. FetchProxies has
 * to run first, since the player is kept in SceneProxy and the battle record is built from the
 * profile and the tables. InitLevel then maps the points, and both the camera's fallback and
 * CreatePlayerEntity rely on the spawn point it finds. Press and model-load callbacks may outlast
 * this use of the component, so they carry a Life value and go through Serving instead of keeping
 * a pointer to it.
 */
#include "game/battle/director/LevelSceneComponent.h"

#include "engine/camera/VirtualCamera.h"
#include "engine/core/Log.h"
#include "engine/mvc/Facade.h"
#include "engine/scene/Layers.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/battle/combat/DamageableComponent.h"
#include "game/battle/combat/FaceComponent.h"
#include "game/battle/combat/LockTargetComponent.h"
#include "game/battle/combat/MovementComponent.h"
#include "game/battle/combat/RangeCheckComponent.h"
#include "game/battle/combat/RangeCheckComponentParam.h"
#include "game/battle/combat/SpeedComponent.h"
#include "game/battle/input/InputComponent.h"
#include "game/battle/input/InputManager.h"
#include "game/battle/state/BattlePropertyVO.h"
#include "game/battle/state/BattleProxy.h"
#include "game/battle/state/SceneProxy.h"
#include "game/data/profile/CharacterProxy.h"
#include "game/data/profile/GlobalDataProxy.h"
#include "game/data/profile/PlayerDataVO.h"
#include "game/data/tables/DataTableProxy.h"
#include "game/data/tables/GameConsts.h"
#include "game/data/tables/NpcSkillVO.h"
#include "game/data/tables/PropertyType.h"
#include "game/data/tables/WeaponDataVO.h"

#include <cmath>

namespace game {

Entity* LevelSceneComponent::Player() const {
    return sceneProxy ? sceneProxy->Player() : nullptr;
}

// Does nothing without a SceneProxy, which is why CreatePlayerEntity checks for one before it
// creates the entity.
void LevelSceneComponent::SetPlayer(Entity* player) {
    if (sceneProxy) sceneProxy->SetPlayer(player);
}

void LevelSceneComponent::FetchProxies() {
    engine::Facade& f = engine::Facade::Instance();
    globalProxy = f.RetrieveProxy<GlobalDataProxy>(GlobalDataProxy::NAME);
    dataProxy = f.RetrieveProxy<DataTableProxy>(DataTableProxy::NAME);
    charProxy = f.RetrieveProxy<CharacterProxy>(CharacterProxy::NAME);
    sceneProxy = f.RetrieveProxy<SceneProxy>(SceneProxy::NAME);
    battleProxy = f.RetrieveProxy<BattleProxy>(BattleProxy::NAME);
}

// Pair each call with UnsubscribePress: a second subscribe would overwrite the stored ids, and the
// first handlers could no longer be removed.
void LevelSceneComponent::SubscribePress() {
    InputManager* input = InputManager::Instance();
    GameControls* controls = input ? input->Controller() : nullptr;
    if (!controls || !controls->UI.Press) return;
    // Copied into both handlers, so they compare against the entity and GUID of this moment, not
    // those at the time of the press.
    const Life life = CurrentLife();
    // Pooled components are reused: the handlers find this component through its entity.
    auto find = [life] { return Serving(life); };
    pressStarted = controls->UI.Press->started.Add([find](const GameControls::Context& c) {
        if (LevelSceneComponent* s = find()) s->OnPressStart(c);
    });
    pressCanceled = controls->UI.Press->canceled.Add([find](const GameControls::Context& c) {
        if (LevelSceneComponent* s = find()) s->OnPressCancel(c);
    });
}

void LevelSceneComponent::UnsubscribePress() {
    InputManager* input = InputManager::Instance();
    GameControls* controls = input ? input->Controller() : nullptr;
    if (controls && controls->UI.Press) {
        // An id of 0 means no handler was added, so this may run without a successful subscribe
        // before it.
        if (pressStarted) controls->UI.Press->started.Remove(pressStarted);
        if (pressCanceled) controls->UI.Press->canceled.Remove(pressCanceled);
    }
    pressStarted = pressCanceled = 0;
}

void LevelSceneComponent::OnPressStart(const GameControls::Context& context) {
    (void)context;
    InputManager* input = InputManager::Instance();
    // Without an InputManager the notification still goes out, with (0, 0) as the position.
    SendNotification("SHOW_JOYSTICK_LEFT", input ? input->TouchPosition : glm::vec2(0.0f));
}

void LevelSceneComponent::OnPressCancel(const GameControls::Context& context) {
    (void)context;
    SendNotification("HIDE_JOYSTICK_LEFT");
}

// Decides whether a late callback still has a level to act on: the handle must resolve, the entity
// must be alive, and its GUID must be the captured one. The GUID test catches an entity object
// that has since been reused under another identity. The component is then looked up afresh among
// the entity's components, so callers must expect null.
LevelSceneComponent* LevelSceneComponent::Serving(const Life& life) {
    Entity* e = life.entity.Get();
    if (!e || !e->IsAlive || e->GUID != life.guid) return nullptr;
    for (const auto& c : e->Components())
        if (auto* s = dynamic_cast<LevelSceneComponent*>(c.get())) return s;
    return nullptr;
}

LevelSceneComponent::Life LevelSceneComponent::CurrentLife() const {
    return {engine::Handle<Entity>(entity), entity ? entity->GUID : std::string()};
}

// The points hang under a child that bears the entity's own name: an entity named A needs a child
// A, with Npc, Point and Trap looked up below that. Without this child no lookup is filled and
// playerSpawnPoint is not set; a missing list below it merely leaves its own map unfilled.
void LevelSceneComponent::InitLevel() {
    engine::Transform* own = entity ? entity->transform() : nullptr;
    engine::Transform* root = own ? own->Find(entity->name) : nullptr;
    if (!root) {
        engine::Log::Error("LevelSceneComponent::InitLevel: the template has no child {}",
                           entity ? entity->name : std::string());
        return;
    }
    FindNpcPoints(root);
    FindPoints(root);
    FindTrapPoints(root);
}

// Builds a two-level map, from group name to point name to transform. Of two points with one name
// in a group the later stays, and a later group with the same name replaces the earlier one whole.
void LevelSceneComponent::FindNpcPoints(engine::Transform* root) {
    engine::Transform* npc = root ? root->Find("Npc") : nullptr;
    if (!npc) return;
    for (engine::Transform* group : npc->Children()) {
        std::map<std::string, engine::Transform*> points;
        for (engine::Transform* point : group->Children()) points[point->name()] = point;
        NpcPoints[group->name()] = std::move(points);
    }
}

void LevelSceneComponent::FindPoints(engine::Transform* root) {
    engine::Transform* list = root ? root->Find("Point") : nullptr;
    if (!list) return;
    for (engine::Transform* point : list->Children()) {
        Points[point->name()] = point;
        if (point->name() == PlayerSpawn) playerSpawnPoint = point;  // the last one wins
    }
}

void LevelSceneComponent::FindTrapPoints(engine::Transform* root) {
    engine::Transform* list = root ? root->Find("Trap") : nullptr;
    if (!list) return;
    for (engine::Transform* point : list->Children()) TrapPoints[point->name()] = point;
}

// Call after InitLevel, because with no player yet the camera falls back to playerSpawnPoint. A
// missing holder leaves vCam null, and UpdateVirtualCamera then returns at once.
void LevelSceneComponent::InitCamera() {
    engine::Transform* own = entity ? entity->transform() : nullptr;
    engine::Transform* holder = own ? own->Find("VirtualCamera") : nullptr;
    vCam = holder ? holder->sceneObject()->GetComponent<engine::VirtualCamera>() : nullptr;
    UpdateVirtualCamera();
}

// Looks at the player's LookAtPoint child if there is one, else at the body, but follows the body
// in both cases. With neither a player body nor a spawn point, the camera's targets are left as
// they were. Call it again once the player exists to move the camera off the spawn point.
void LevelSceneComponent::UpdateVirtualCamera() {
    if (!vCam) return;
    Entity* player = Player();
    engine::Transform* body = player ? player->transform() : nullptr;
    if (body) {
        engine::Transform* lookAt = body->Find("LookAtPoint");
        vCam->LookAt((lookAt ? lookAt : body)->sceneObject());
        vCam->Follow(body->sceneObject());
    } else if (playerSpawnPoint) {
        vCam->LookAt(playerSpawnPoint->sceneObject());
        vCam->Follow(playerSpawnPoint->sceneObject());
    }
}

engine::Transform* LevelSceneComponent::GetPointWithName(const std::string& pointName) const {
    auto it = Points.find(pointName);
    return it == Points.end() ? nullptr : it->second;
}

engine::Transform* LevelSceneComponent::GetTargetTrapPointWithName(
    const std::string& trapName) const {
    auto it = TrapPoints.find(trapName);
    return it == TrapPoints.end() ? nullptr : it->second;
}

bool LevelSceneComponent::TryGetNpcPoint(const std::string& groupName,
                                         const std::string& alias_npcId,
                                         engine::Transform*& point) const {
    // Cleared first, so a false return leaves null and not the caller's old value.
    point = nullptr;
    auto group = NpcPoints.find(groupName);
    if (group == NpcPoints.end()) return false;
    auto it = group->second.find(alias_npcId);
    if (it == group->second.end()) return false;
    point = it->second;
    return true;
}

// Gathers the profile, weapon and skill rows before filling any field, and each failure sets error
// and returns nullopt. A null charProxy gives a null profile, so past the first check the talent
// lookups can use charProxy directly.
std::optional<BattlePropertyVO> LevelSceneComponent::BuildPlayerRecord(const PlayerBuild& build,
                                                                       std::string& error) {
    const PlayerDataVO* profile = charProxy ? charProxy->player() : nullptr;
    if (!profile || !dataProxy) {
        error = "no player profile";
        return std::nullopt;
    }
    const WeaponDataVO* weapon =
        dataProxy->GetVO<WeaponDataVO>(GameConsts::DataTable::Weapon, profile->weaponId);
    // A missing weapon row is tolerated only when the build allows the fallback; weaponData then
    // keeps its default and the fury skill scale becomes 1.
    if (!weapon && !build.fallbackFuryDamage) {
        error = fmt::format("no {} row {} (the player's weapon)", GameConsts::DataTable::Weapon,
                            profile->weaponId);
        return std::nullopt;
    }
    const NpcSkillVO* skill =
        dataProxy->GetVO<NpcSkillVO>(GameConsts::DataTable::NpcSkill, FurySkillId);
    if (!skill) {
        error = fmt::format("no {} row {} (the fury skill)", GameConsts::DataTable::NpcSkill,
                            FurySkillId);
        return std::nullopt;
    }
    auto talent = [this](PropertyType type) { return charProxy->GetTalentAttribute(type); };
    AttributeParam hp(static_cast<float>(profile->health));
    // Truncated so that the talent adds whole points: 12.9 adds 12.
    hp.valuePlus = std::trunc(talent(PropertyType::MaxHealth));
    hp.valueMul = 0;

    BattlePropertyVO vo;
    vo.uid = charProxy->PlayerGUID();
    vo.checkType = RangeCheckEnum::RANGEENUM_SECTOR;
    vo.range = 0;
    vo.angle = 0;
    vo.weaponId = profile->weaponId;
    if (weapon) vo.weaponData = *weapon;
    vo.furyStoneId = profile->furyStoneId;
    vo.furySkillDamage = AttributeParam(weapon ? weapon->SkillScale : 1.0f);
    vo.furySkillDamage.valueMul = talent(PropertyType::HolyGrailDamage);
    vo.furyTime = AttributeParam(10);
    vo.furyTime.valuePlus = talent(PropertyType::HolyGrailDuration);
    vo.hpMax = hp;
    // The player starts at full health, and the cast drops any fraction: a maximum of 150.5 gives
    // 150.
    vo.hp = static_cast<int64_t>(hp.Value());
    vo.damage = AttributeParam(0);
    vo.damage.valueMul = talent(PropertyType::AttackAddition);
    vo.moveSpeed = AttributeParam(profile->speed);
    vo.moveSpeed.valuePlus = talent(PropertyType::BasicSpeed);
    vo.moveSpeed.valueMul = talent(PropertyType::SpeedPercentAddition);
    vo.buffDuration = AttributeParam(5);
    vo.buffDuration.valueMul = talent(PropertyType::BuffTimePercentAddition);
    vo.visibleTimeWhenHurt = 3;
    vo.skillVO = *skill;
    if (build.setFirstAttackTime) vo.firstAtkTime = 0.3f;
    vo.playerIsDie = false;
    vo.isInvincible = false;
    return vo;
}

// The checks that return false all come before Entity::Create, so a failure leaves no half-built
// player and no change in SceneProxy. A return of true covers the entity, its record and its
// components, not the model: that result comes through OnPlayerModel or OnPlayerModelFailed.
bool LevelSceneComponent::CreatePlayerEntity(const PlayerBuild& build, std::string& error) {
    if (!playerSpawnPoint) {
        error = std::string("no point ") + PlayerSpawn + " in the template";
        return false;
    }
    if (!charProxy || !battleProxy || !sceneProxy) {
        error = "the level proxies are not registered";
        return false;
    }
    std::optional<BattlePropertyVO> record = BuildPlayerRecord(build, error);
    if (!record) return false;
    Entity* player = Entity::Create(charProxy->PlayerGUID());
    // Stored before the model load is requested, so Player() already finds the entity when a load
    // callback runs.
    SetPlayer(player);
    player->SetPosition(playerSpawnPoint->position());
    player->SetRotation(playerSpawnPoint->rotation());
    // Read back from the entity, so the record names the one that was really created; it must be
    // set before the copy below is made.
    record->uid = player->GUID;
    const float speed = record->moveSpeed.Value();
    // BattleProxy takes ownership of a copy, so later changes to the local record would not reach
    // it; vo is the pointer it hands back, and the model load passes it along.
    BattlePropertyVO* vo = battleProxy->SetProperty(std::make_unique<BattlePropertyVO>(*record));

    const Life life = CurrentLife();
    // The load callbacks look the component up again, so a load that ends after this level is gone
    // does nothing.
    auto find = [life] { return Serving(life); };
    player->LoadSceneObject(
        PlayerTemplate, nullptr,
        [find](Entity* p, const std::any& data) {
            if (LevelSceneComponent* s = find()) s->OnPlayerModel(p, data);
        },
        vo,
        [find](Entity*, const std::any&) {
            if (LevelSceneComponent* s = find()) s->OnPlayerModelFailed();
        });

    player->AddComponent<InputComponent>();
    player->AddComponent<MovementComponent>(glm::vec3(0.0f));
    player->AddComponent<SpeedComponent>(speed);
    // The spawn point gives the starting direction as well as the position, so turning it in the
    // template turns the player.
    player->AddComponent<FaceComponent>(playerSpawnPoint->forward());
    player->AddComponent<LockTargetComponent>();
    if (build.damageable) player->AddComponent<DamageableComponent>();
    RangeCheckComponentParam param;
    param.supposeLayer = engine::Layers::GetMask({"Enemy"});
    auto* range = player->AddComponent<RangeCheckComponent>(param);
    // The parameter is given only the enemy layer here; shape, reach, angle and interval are
    // written straight to the new component.
    range->rangeCheckType = RangeCheckEnum::RANGEENUM_SPHERE;
    range->checkDistanceMax = 1;
    range->checkAngle = 0;
    range->checkInterval = 0.1f;
    return true;
}

}  // namespace game
