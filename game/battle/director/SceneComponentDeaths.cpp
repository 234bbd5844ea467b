// The level director's reactions to deaths: the player's death and revive, enemies and crystals
// dying, the drops they throw and their pick-up, and the visible side of speed buffs.
#include "engine/anim/Animator.h"
#include "engine/bt/BehaviorTreeRunner.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Trace.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Layers.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "framework/app/entity/EntityManager.h"
#include "framework/app/ui/UIManager.h"
#include "framework/kit/AutoReleaseManager.h"
#include "framework/kit/SceneObjectPool.h"
#include "framework/kit/TimerManager.h"
#include "game/battle/combat/AutoDestroyComponent.h"
#include "game/battle/combat/CombatEffects.h"
#include "game/battle/combat/EffectComponent.h"
#include "game/battle/combat/EffectParam.h"
#include "game/battle/combat/LockTargetComponent.h"
#include "game/battle/combat/PursuitComponent.h"
#include "game/battle/combat/RangeCheckComponent.h"
#include "game/battle/combat/RangeCheckComponentParam.h"
#include "game/battle/combat/SpeedComponent.h"
#include "game/battle/director/SceneComponent.h"
#include "game/battle/objectives/PointerCandidates.h"
#include "game/battle/state/BattlePropertyVO.h"
#include "game/battle/state/BattleProxy.h"
#include "game/battle/state/BuffDataVO.h"
#include "game/battle/state/ReviveParams.h"
#include "game/battle/state/SceneProxy.h"
#include "game/data/profile/GlobalDataProxy.h"
#include "game/data/tables/BuffConfigData.h"
#include "game/data/tables/DataTableProxy.h"
#include "game/data/tables/DropData.h"
#include "game/data/tables/DropItem.h"
#include "game/data/tables/EffectConfigData.h"
#include "game/data/tables/GameConsts.h"
#include "game/data/tables/GeneCrystalDataVO.h"
#include "game/data/tables/ItemConfigData.h"
#include "game/data/tables/ModelCfgData.h"
#include "game/data/tables/NpcConfigData.h"
#include "game/data/ui/UIConfig.h"
#include "game/data/utils/CommonUtils.h"

#include <cmath>
#include <glm/gtc/quaternion.hpp>

namespace game {

namespace {

using Tables = GameConsts::DataTable;

// Searches by GUID among entities with IsAlive set. It gives null without a manager or a match,
// and an entity already marked dead counts as no match, so it throws no drops and takes no buff
// look.
Entity* LiveEntity(const std::string& guid) {
    EntityManager* m = EntityManager::Instance();
    return m ? m->FindEntity([&guid](Entity* e) { return e->IsAlive && e->GUID == guid; })
             : nullptr;
}

// Shared by enemies and crystals. Either the scene object or the animator may be missing, and the
// other half is still applied.
void SetDeathLook(Entity* e) {
    if (engine::SceneObject* o = e->sceneObject())
        o->SetLayerRecursively(engine::Layers::NameToLayer("Ignore Raycast"));
    if (engine::Animator* animator = e->animator()) animator->SetBool("death", true);
}

}  // namespace

// ---- the player

void SceneComponent::OnPlayerDie(BattlePropertyVO* vo) {
    Entity* player = Player();
    // Deaths of other records end here: the uid must be the GUID of the current player entity.
    if (!vo || !player || vo->uid != player->GUID || !sceneProxy) return;
    if (UIManager* ui = UIManager::Instance()) ui->CloseWindow(UIConfig::Joystick);
    vo->playerIsDie = true;
    // The count goes up before it is tested. The first death makes it 1, so the body stays for a
    // possible revive; the second makes it 2, so the body is destroyed below and OfferRevive
    // refuses.
    sceneProxy->SetPlayerDeaths(sceneProxy->PlayerDeaths() + 1);
    if (engine::SceneObject* o = player->sceneObject())
        o->SetLayerRecursively(engine::Layers::NameToLayer("Ignore Raycast"));
    if (engine::Animator* animator = player->animator()) {
        animator->SetBool("death", true);
        // A dead player keeps no target lock. FinishRevive adds a new component if it finds none.
        if (auto* lock = player->GetComponent<LockTargetComponent>()) lock->Destroy();
    }
    if (sceneProxy->PlayerDeaths() > 1) DestroyPlayer(3);
}

void SceneComponent::DestroyPlayer(float delay) {
    Entity* player = Player();
    if (player && player->IsAlive) player->Destroy(delay);
}

// True means a revive offer answers for this death and OnBattleEnd must leave the level open;
// false lets the end go on. A real death gives false at once, and so does a player with health
// left, which is how a won level passes through.
bool SceneComponent::OfferRevive(bool playerRealDie) {
    if (playerRealDie || !sceneProxy || !battleProxy) return false;
    Entity* player = Player();
    BattlePropertyVO* vo = player ? battleProxy->GetProperty(player->GUID) : nullptr;
    if (!vo) return false;
    // An offer waiting for its window, or the window itself, answers for this death.
    UIManager* ui = UIManager::Instance();
    if (vo->playerIsDie && (reviveTimer.Get() || (ui && ui->GetWindow(UIConfig::Revive.name))))
        return true;
    // Health may fall below 0 on the killing blow.
    if (vo->hp > 0 || sceneProxy->PlayerDeaths() >= 2) return false;
    TimerManager* timers = TimerManager::Instance();
    if (!timers) return false;
    engine::Trace::Event("level", "revive offered");
    const Life life = CurrentLife();
    // The handle is kept so that OnBattleEnd and FinishRevive can stop the offer, and so that
    // another battle end during the delay is recognised as belonging to the same death.
    reviveTimer = timers->AddOneShotTask(ReviveOfferDelay, [life] {
        if (auto* s = dynamic_cast<SceneComponent*>(Serving(life))) s->OpenReviveWindow();
    });
    return true;
}

void SceneComponent::OpenReviveWindow() {
    UIManager* ui = UIManager::Instance();
    UIWindow* window =
        ui ? ui->OpenWindow(UIConfig::Revive, ReviveParams{ReviveTime, ReviveDiamonds}) : nullptr;
    if (window) return;
    // A revive window that cannot open counts as declined, as its countdown's end would.
    engine::Trace::Event("level", "revive declined");
    SendNotification("BATTLE_RESULT_REQUEST", true, "False");
    SendNotification(DESTROY_PLAYER, 2.0f);
}

// The revive comes in two steps. Layer and animator are restored now, undoing what OnPlayerDie
// set; health, target lock, buffs and joystick follow in FinishRevive after ReviveDelay. Between
// the two the record still says playerIsDie.
void SceneComponent::PlayerRevive() {
    Entity* player = Player();
    if (!player) return;
    if (engine::SceneObject* o = player->sceneObject())
        o->SetLayerRecursively(engine::Layers::NameToLayer("Player"));
    if (engine::Animator* animator = player->animator()) animator->SetBool("death", false);
    TimerManager* timers = TimerManager::Instance();
    if (!timers) return;
    const Life life = CurrentLife();
    timers->AddOneShotTask(ReviveDelay, [life] {
        if (auto* s = dynamic_cast<SceneComponent*>(Serving(life))) s->FinishRevive();
    });
}

void SceneComponent::FinishRevive() {
    // A pending offer must not open its window over a player who is alive again.
    if (TimerTask* t = reviveTimer.Get()) t->Stop();
    reviveTimer = {};
    // Fetched again rather than carried over from PlayerRevive, because the entity may have been
    // destroyed during the delay.
    Entity* player = Player();
    if (!player || !player->IsAlive || !battleProxy) return;
    if (!player->GetComponent<LockTargetComponent>()) player->AddComponent<LockTargetComponent>();
    BattlePropertyVO* vo = battleProxy->GetProperty(player->GUID);
    if (!vo) return;
    vo->playerIsDie = false;
    // The cast drops any fraction, so a maximum of 150.7 restores 150.
    vo->hp = static_cast<int64_t>(vo->hpMax.Value());
    // Sent after both fields are set, so whoever reads the record on this notification sees a
    // living player at full health.
    SendNotification("CHANGE_HP", vo);
    if (bTree) {
        bTree->EnableBehavior();
        bTree->restartWhenComplete = true;
    }
    // TrackLevelEnd reports this flag when the level ends.
    if (sceneProxy) sceneProxy->isUseREVIVE = true;
    if (globalProxy && dataProxy)
        for (int buffId : globalProxy->PlayerReviveBuffLists())
            if (const auto* buff = dataProxy->GetVO<BuffConfigData>(Tables::Buff, buffId))
                // Whole seconds: 2500 ms lasts 2 s.
                battleProxy->AddBuff(player, buffId, static_cast<float>(buff->Duration / 1000), vo);
    // OnPlayerDie closed the joystick; it returns last, once the record, the lock and the buffs
    // are in place.
    if (UIManager* ui = UIManager::Instance()) ui->OpenWindow(UIConfig::Joystick);
    engine::Trace::Event("level", "revive done");
}

// ---- enemies and crystals

void SceneComponent::ShowDeath(Entity* npc, const BattlePropertyVO& vo, const NpcConfigData* row) {
    // The effect needs an NPC row, an effect row and a type other than Hostage, while the death
    // look is applied in any case. The effect is placed at a world position and not under the
    // body, so destroying the body does not take it along.
    AutoReleaseManager* loader = AutoReleaseManager::Instance();
    const EffectConfigData* fx =
        row && dataProxy ? dataProxy->GetVO<EffectConfigData>(Tables::Effect, row->dieFx) : nullptr;
    if (fx && loader && vo.npcType != NpcType::Hostage) {
        // Copied out of the table row, so the callback needs no pointer into the table when the
        // load ends.
        const float duration = fx->Duration;
        loader->LoadSceneObjectAsync(fx->StrResPath, npc->Position(),
                                     glm::quat(1.0f, 0.0f, 0.0f, 0.0f),
                                     [duration](engine::SceneObject* go, const std::any&) {
                                         if (!go) return;
                                         CommonUtils::QualityAutoFit(go);
                                         CombatEffects::RecycleAfterGameTime(go, duration);
                                     });
    }
    SetDeathLook(npc);
}

// Looks for the dead entity first among the wild ones by uid, then in its group by key. Both paths
// show the death and tell sceneProxy at once, while the body stays for dieTime. Without a table
// row dieTime is 0.
void SceneComponent::OnMonsterDie(BattlePropertyVO* vo) {
    if (!vo || !sceneProxy) return;
    sceneProxy->OnMonsterDieRemoveHale(vo->uid);
    const NpcConfigData* row =
        dataProxy ? dataProxy->GetVO<NpcConfigData>(Tables::NPC, vo->npcId) : nullptr;
    const float dieTime = row ? row->dieTime : 0.0f;
    if (Entity* wild = sceneProxy->GetWildEntity(vo->uid)) {
        ShowDeath(wild, *vo, row);
        sceneProxy->OnWildMonsterDie(wild);
        wild->Destroy(dieTime);
    } else if (!vo->group.empty() && !vo->alias.empty()) {
        // Group members are filed under alias and NPC id: alias "guard" with npcId 12 gives
        // "guard_12".
        const std::string key = vo->alias + "_" + std::to_string(vo->npcId);
        Entity* member = nullptr;
        if (sceneProxy->GetGroupNpc(vo->group, key, member) && member) {
            ShowDeath(member, *vo, row);
            sceneProxy->OnNpcDie(vo->group, key);
            member->Destroy(dieTime);
        }
    }
    // Runs whichever path was taken, even if no entity was found, so the hostage bookkeeping does
    // not depend on the body.
    if (vo->npcType == NpcType::Hostage) sceneProxy->OnHostageDie(*vo);
}

void SceneComponent::OnGeneCrystalDie(BattlePropertyVO* vo) {
    if (!vo || !sceneProxy) return;
    if (Entity* crystal = sceneProxy->GetWildEntity(vo->uid)) {
        SetDeathLook(crystal);
        sceneProxy->OnWildMonsterDie(crystal);
        const auto* row = dataProxy
                              ? dataProxy->GetVO<GeneCrystalDataVO>(Tables::GeneCrystal, vo->npcId)
                              : nullptr;
        crystal->Destroy(row ? static_cast<float>(row->dieTime) : 0.0f);
    }
    // Outside the branch above, so the crystal's point is removed even when its entity is already
    // gone.
    sceneProxy->RemoveCrystalPointsFromDic(vo->uid);
}

void SceneComponent::OnNpcTakeDamage(BattlePropertyVO* vo) {
    if (vo && sceneProxy) sceneProxy->OnNpcTakeDamage(vo->uid);
}

// ---- drops

void SceneComponent::CreateDropItem(const std::any& items, const std::string& from) {
    // The pointer form of any_cast gives null for a wrong type instead of throwing, and the test
    // below catches that together with a missing source or service.
    const auto* drops = std::any_cast<std::vector<DropItem>>(&items);
    Entity* source = LiveEntity(from);
    AutoReleaseManager* loader = AutoReleaseManager::Instance();
    if (!drops || !source || !dataProxy || !loader) return;
    // A copy of the position, since the dying source may be destroyed before the models have
    // loaded.
    const glm::vec3 at = source->Position();
    const Life life = CurrentLife();
    for (const DropItem& drop : *drops) {
        if (!drop.vo) continue;
        const ModelCfgData* model = dataProxy->GetVO<ModelCfgData>(Tables::Model, drop.vo->ModelId);
        if (!model) continue;
        const std::string route = DataTableProxy::FixEmptyString(model->StrModel_Route);
        if (route.empty()) {
            // Only this drop is given up; the loop goes on with the others.
            engine::Log::Error("{0} 没有模型资源", drop.ToString());
            continue;
        }
        // The drop travels as the load's user data and comes back to the callback as data, so the
        // lambda does not hold a reference to the loop variable.
        loader->LoadSceneObjectAsync(
            route, at, glm::quat(1.0f, 0.0f, 0.0f, 0.0f),
            [life](engine::SceneObject* go, const std::any& data) {
                if (auto* s = dynamic_cast<SceneComponent*>(Serving(life)))
                    s->OnCreateDropItem(go, data);
            },
            drop);
    }
}

void SceneComponent::OnCreateDropItem(engine::SceneObject* object, const std::any& userdata) {
    if (!object) return;
    CommonUtils::QualityAutoFit(object);
    const auto* drop = std::any_cast<DropItem>(&userdata);
    if (!drop || !drop->vo || !dataProxy) return;
    const ItemType type = drop->vo->ItemType;
    if (type == ItemType::Letter && playerSpawnPoint) {
        // From the forward vector: an Euler read folds yaws beyond +-90 degrees back.
        const glm::vec3 forward = playerSpawnPoint->rotation() * glm::vec3(0, 0, 1);
        // atan2 covers the full circle: a forward of (1, 0, 0) gives 90 degrees and (0, 0, -1)
        // gives 180. The letter thus takes the spawn point's heading with a fixed pitch of 20
        // degrees.
        const float yaw = glm::degrees(std::atan2(forward.x, forward.z));
        object->transform().SetRotation(glm::quat(glm::radians(glm::vec3(20.0f, yaw, 0.0f))));
    }
    const DropData* row = dataProxy->GetVO<DropData>(Tables::DropItem, drop->vo->DropId);
    if (!row) return;  // stays as decoration
    // From here on the object becomes a pick-up; without a DropData row it has already been left
    // as it is.
    object->SetLayerRecursively(engine::Layers::NameToLayer("TransparentFX"));
    Entity* item = Entity::Create(object);
    // Unlike target items, a dropped weapon may lose its lock.
    AddPickupComponents(item, *drop, *row,
                        type == ItemType::OccupyDropItem || type == ItemType::Letter);
    engine::Rigidbody* body = object->GetComponent<engine::Rigidbody>();
    if (!body) body = object->GetComponentInChildren<engine::Rigidbody>();
    if (body) {
        // The x and z parts share a total of 10, so r = 3 throws with (3, 3, 7). The direction
        // varies between the two axes while the upward part stays 3.
        const int r = engine::Random::Range(0, 10);
        body->AddForce(glm::vec3(static_cast<float>(r), 3.0f, static_cast<float>(10 - r)),
                       engine::ForceMode::Impulse);
    }
    if (type == ItemType::Letter && sceneProxy) sceneProxy->AddFontDropItemToDic(item);
    if (type == ItemType::Letter) PointerCandidates::Offer(item, PointerCreaterType::Collect);
}

// Turns a bare item entity into a pick-up. The range check looks for the Player layer all around
// within PursuitStartDistance, and the pursuit stops at PursuitDistance. Both distances come from
// the drop's row, so tuning belongs in the table.
Entity* SceneComponent::AddPickupComponents(Entity* item, const DropItem& drop, const DropData& row,
                                            bool alwaysLock) {
    RangeCheckComponentParam param;
    param.supposeLayer = engine::Layers::GetMask({"Player"});
    auto* check = item->AddComponent<RangeCheckComponent>(param);
    check->rangeCheckType = RangeCheckEnum::RANGEENUM_SPHERE;
    check->checkAngle = 360;
    check->checkInterval = 0.1f;
    check->checkDistanceMax = row.PursuitStartDistance;
    auto* pursuit = item->AddComponent<PursuitComponent>(drop);
    pursuit->stopDistance = row.PursuitDistance;
    pursuit->increaseSpeed = row.Speed;
    item->AddComponent<SpeedComponent>();
    item->AddComponent<LockTargetComponent>()->alwaysLock = alwaysLock;
    item->AddComponent<EffectComponent>(
        EffectParam{DataTableProxy::FixEmptyString(row.StrDropEffet), {}});
    // This address serves as the drop's identity: it is registered with sceneProxy below and
    // handed back by the auto-destroy callback. It points into what the pursuit component holds,
    // so that component must be added first.
    const DropItem* record = pursuit->userdata.get();
    // A DestroyTime of 0 or less adds no timer, and the item then stays until something else
    // removes it.
    if (row.DestroyTime > 0) {
        auto* life = item->AddComponent<AutoDestroyComponent>(row.DestroyTime);
        const Life director = CurrentLife();
        // The any holds a const DropItem pointer, not a DropItem. Code that unpacks it must ask
        // for exactly that pointer type, or any_cast finds nothing.
        life->data = record;
        life->callback = [director](const std::any& data) {
            if (auto* s = dynamic_cast<SceneComponent*>(Serving(director))) s->RemoveDropItem(data);
        };
    }
    if (sceneProxy) sceneProxy->AddDropItem(record, item);
    return item;
}

void SceneComponent::RemoveDropItem(const std::any& userdata) {
    if (sceneProxy) sceneProxy->RemoveDropItem(userdata);
}

void SceneComponent::RemoveFontDropItem(const std::string& uid) {
    if (sceneProxy) sceneProxy->RemoveFontDropItemFromDic(uid);
}

// ---- buffs

void SceneComponent::ApplyBuffEffect(BuffDataVO* buffData) {
    if (!buffData || !buffData->vo) return;
    const BattlePropertyVO& vo = *buffData->vo;
    // Buff types other than 3 have no visible side here and change nothing.
    if (buffData->buffConfig.Type != 3) return;
    Entity* target = LiveEntity(vo.uid);
    if (!target) return;
    // Movement takes the final speed value, while the animation below follows only the multiplier
    // part of the same property.
    if (auto* speed = target->GetComponent<SpeedComponent>()) speed->speed = vo.moveSpeed.Value();
    // A valueMul of 0.3 plays the animation at 1.3 times its normal rate, -0.5 at half, and 0
    // brings it back to 1.
    if (engine::Animator* animator = target->animator())
        animator->speed = 1 + vo.moveSpeed.valueMul;
}

}  // namespace game
