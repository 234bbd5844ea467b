/*
 * Keeps the running level's entities in registries by uid, name, group or drop, and runs the level
 * countdown, score rewards, hostage events and the floating box. Entities are stored through Keep
 * as a handle plus GUID, and lookups that return one go through Registered::Get, so a dead or
 * reused entity reads as null. Removing an entry does not by itself destroy the entity. ClearData
 * runs the Clear methods and resets the counters between levels. Other proxies are fetched on use,
 * and results leave largely as notifications.
 */
#include "game/battle/state/SceneProxy.h"

#include "engine/anim/Animator.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/mvc/Facade.h"
#include "engine/scene/Layers.h"
#include "engine/scene/SceneObject.h"
#include "framework/kit/SceneObjectPool.h"
#include "game/battle/state/BattleProxy.h"
#include "game/battle/state/CombatHooks.h"
#include "game/battle/state/HostageComponent.h"
#include "game/battle/state/OccupyProxy.h"
#include "game/battle/state/ProxyLookup.h"
#include "game/battle/state/TaskProxy.h"
#include "game/data/profile/CharacterProxy.h"
#include "game/data/profile/GlobalDataProxy.h"
#include "game/data/tables/ChapterProxy.h"
#include "game/data/tables/DataTableProxy.h"
#include "game/data/tables/EffectConfigData.h"
#include "game/data/tables/GameConsts.h"
#include "game/data/tables/NpcConfigData.h"
#include "game/data/ui/OpenTipsParam.h"

#include <glm/vec4.hpp>

#include <cmath>

namespace game {

namespace {

constexpr int64_t TicksPerSecond = 10'000'000;
// 3 * 60 * 10,000,000 = 1,800,000,000 ticks, three minutes on the tick clock.
constexpr int64_t FloatingBoxIntervalTicks = 3 * 60 * TicksPerSecond;
constexpr float WarningWindow = 0.1f;  // seconds either side of a warning time
constexpr int RescueTaskType = 7;
constexpr int ScoreTaskType = 3;
constexpr int TimeTipText = 50011;

}  // namespace

// The handle alone is not enough: an entity object that lives on under a new GUID would still
// resolve. Comparing with the GUID taken at registration rejects it.
Entity* SceneProxy::Registered::Get() const {
    Entity* e = entity.Get();
    return e && e->IsAlive && e->GUID == guid ? e : nullptr;
}

// A null entity gives a blank record whose Get returns null. The GUID is copied, so it can still
// be read from the record once the entity is gone, as OnPointOccupy does.
SceneProxy::Registered SceneProxy::Keep(Entity* entity) {
    if (!entity) return {};
    return {EntityRef(entity), entity->GUID};
}

void SceneProxy::DestroyIfAlive(const Registered& ref) {
    if (Entity* e = ref.Get()) e->Destroy();
}

SceneProxy::SceneProxy() : Proxy(NAME) {}

SceneProxy::~SceneProxy() = default;

TaskProxy* SceneProxy::Tasks() {
    return FetchProxy(taskProxy, TaskProxy::NAME);
}
CharacterProxy* SceneProxy::Character() {
    return FetchProxy(charProxy, CharacterProxy::NAME);
}
ChapterProxy* SceneProxy::Chapters() {
    return FetchProxy(chapterProxy, ChapterProxy::NAME);
}
BattleProxy* SceneProxy::Battle() {
    return FetchProxy(battleProxy, BattleProxy::NAME);
}

// Null before SetPlayer, after SetPlayer(nullptr), and once the player entity is no longer alive,
// so callers must check it each time.
Entity* SceneProxy::Player() const {
    return player.Get();
}
void SceneProxy::SetPlayer(Entity* entity) {
    player = Keep(entity);
}

void SceneProxy::OnRegister() {
    playerDeaths = 0;
    isUseREVIVE = false;
    // At start-up the task proxy comes later; the first use fetches it then.
    Tasks();
    // Also starts the first interval, so the next box is due three minutes after registration.
    RecyleFloatingBox(true);
}

void SceneProxy::OnRemove() {
    ClearData();
}

// Empties the registries and resets the counters and the countdown status. The player reference,
// the level data, the remaining time and the floating box are not touched here; whoever starts the
// next level sets them.
void SceneProxy::ClearData() {
    ClearDropItem();
    ClearHostage();
    ClearHaloEntities();
    CrearOccupyPointAndEff();
    ClearWildEntity();
    ClearNpcGroupEntity();
    ClearTapNpc();
    ClearCrystalAndFontDrop();
    playerDeaths = 0;
    // With UnStart, LevelTimeCountDown returns false without counting until SetTimeCountDownData
    // starts it again.
    timerCountDownsStatus = LevelTimerCountDown::UnStart;
    levelStatus = 2;
    isUseREVIVE = false;
}

// Each clear takes its registry first: a destroyed entity's components may call back here.
void SceneProxy::ClearDropItem() {
    auto drops = std::move(m_DropItems);
    m_DropItems.clear();
    for (const auto& [vo, ref] : drops) DestroyIfAlive(ref);
}

void SceneProxy::ClearHostage() {
    auto hostages = std::move(hostagePersonDic);
    hostagePersonDic.clear();
    for (const auto& [uid, ref] : hostages) DestroyIfAlive(ref);
    // Sent even when there were no hostages, so each ClearData closes with this notification on
    // its way.
    SendNotification("DESTROYALLWINDOW");
}

void SceneProxy::ClearHaloEntities() {
    auto halos = std::move(m_HaloEntities);
    m_HaloEntities.clear();
    for (const auto& [uid, ref] : halos) DestroyIfAlive(ref);
}

void SceneProxy::CrearOccupyPointAndEff() {
    auto effects = std::move(occupyRangeEff);
    occupyRangeEff.clear();
    // The range effects are pooled objects and go back to the pool, before the point entities are
    // destroyed.
    for (const auto& [uid, obj] : effects)
        if (engine::SceneObject* effect = obj.Get()) SceneObjectPool::Recycle(effect);
    auto objs = std::move(occupyObjs);
    occupyObjs.clear();
    occupyPoints.clear();
    // Destroys through occupyObjs, not occupyPoints: OnPointOccupy drops an occupied point from
    // occupyPoints only, so this map still knows the points already taken.
    for (const auto& [uid, ref] : objs) DestroyIfAlive(ref);
}

void SceneProxy::ClearWildEntity() {
    auto wild = std::move(m_WildEntity);
    m_WildEntity.clear();
    for (const Registered& ref : wild) DestroyIfAlive(ref);
}

void SceneProxy::ClearNpcGroupEntity() {
    auto groups = std::move(NpcEntities);
    NpcEntities.clear();
    for (const auto& [name, members] : groups)
        for (const auto& [key, ref] : members) DestroyIfAlive(ref);
}

void SceneProxy::ClearTapNpc() {
    auto traps = std::move(TrapEntity);
    TrapEntity.clear();
    for (const auto& [name, ref] : traps) DestroyIfAlive(ref);
}

void SceneProxy::ClearCrystalAndFontDrop() {
    // Crystals and letters are destroyed through the wild list and the drop registry.
    crystalPoints.clear();
    // These two maps serve as membership lists, so clearing them destroys nothing.
    fontDropItems.clear();
}

// ---- registries

void SceneProxy::AddDropItem(const DropItem* dpVo, Entity* item) {
    // The address of the drop record is the key and is not read through here. A second add for the
    // same record keeps the first entity, as emplace does not overwrite.
    if (dpVo) m_DropItems.emplace(dpVo, Keep(item));
}

Entity* SceneProxy::GetDropItem(const DropItem* dpVo) const {
    auto found = m_DropItems.find(dpVo);
    return found == m_DropItems.end() ? nullptr : found->second.Get();
}

void SceneProxy::RemoveDropItem(const std::any& userdata) {
    const DropItem* vo = nullptr;
    // any_cast matches the exact type, so a pointer to const and a plain pointer have to be tried
    // separately. Any other content leaves vo null and removes nothing. The drop's entity is not
    // destroyed.
    if (const auto* constVo = std::any_cast<const DropItem*>(&userdata))
        vo = *constVo;
    else if (const auto* mutableVo = std::any_cast<DropItem*>(&userdata))
        vo = *mutableVo;
    if (vo) m_DropItems.erase(vo);
}

void SceneProxy::AddHaloEntities(const std::string& uid, Entity* haloEntity) {
    m_HaloEntities.emplace(uid, Keep(haloEntity));
}

void SceneProxy::OnMonsterDieRemoveHale(const std::string& uid) {
    auto found = m_HaloEntities.find(uid);
    if (found == m_HaloEntities.end()) return;
    // Copied and erased before the destruction, so a callback from the dying halo no longer finds
    // the entry and the iterator is not used afterwards.
    Registered halo = found->second;
    m_HaloEntities.erase(found);
    DestroyIfAlive(halo);
}

void SceneProxy::SetOccupyPointGroup(const std::string& uid, Entity* entity) {
    auto found = occupyPoints.find(uid);
    if (found != occupyPoints.end()) {
        Registered older = found->second;
        occupyPoints.erase(found);
        // Registering the same entity again must not destroy it; only a different, still living
        // entity under this uid is removed. The error is logged in both cases.
        if (older.Get() != entity) DestroyIfAlive(older);
        engine::Log::Error("有相同Uid的 point !! 某point 使用完后未销毁");
    }
    occupyPoints[uid] = Keep(entity);
    // occupyPoints lists the points still to be taken, occupyObjs those to destroy at the end of
    // the level. A new point belongs in both.
    occupyObjs[uid] = Keep(entity);
}

void SceneProxy::AddOccPointEff(const std::string& uid, engine::SceneObject* obj) {
    occupyRangeEff.emplace(uid, engine::Handle<engine::SceneObject>(obj));
}

std::vector<Entity*> SceneProxy::GetAllOccupyPoint() const {
    std::vector<Entity*> points;
    for (const auto& [uid, ref] : occupyPoints)
        if (Entity* e = ref.Get()) points.push_back(e);
    return points;
}

// Takes a point out of the open ones: its progress bar is told to go, its drop is rolled and its
// range effect returns to the pool. The entity itself stays until the level is cleared. A uid no
// longer in occupyPoints returns at once, so a repeated call rolls no second drop.
void SceneProxy::OnPointOccupy(const std::string& uid) {
    auto found = occupyPoints.find(uid);
    if (found == occupyPoints.end()) return;
    Entity* point = found->second.Get();
    // With the entity gone the GUID kept at registration is used, so the bar is still removed;
    // DropItem then gets null and drops nothing.
    OnPointOccupyEntity(point ? point->GUID : found->second.guid);
    occupyPoints.erase(found);
    if (auto* occupy = engine::Facade::Instance().RetrieveProxy<OccupyProxy>(OccupyProxy::NAME))
        occupy->DropItem(point);
    auto effect = occupyRangeEff.find(uid);
    if (effect != occupyRangeEff.end()) {
        engine::SceneObject* obj = effect->second.Get();
        // The object is read out first, since erasing destroys the handle it comes from.
        occupyRangeEff.erase(effect);
        if (obj) SceneObjectPool::Recycle(obj);
    }
}

void SceneProxy::OnPointOccupyEntity(const std::string& guid) {
    SendNotification("DESTROY_OCCUPYPROGRESS", guid);
}

void SceneProxy::AddWildMonster(Entity* entity) {
    if (entity) m_WildEntity.push_back(Keep(entity));
}

Entity* SceneProxy::GetWildEntity(const std::string& guid) const {
    for (const Registered& ref : m_WildEntity)
        if (ref.guid == guid)
            if (Entity* e = ref.Get()) return e;
    return nullptr;
}

// Must be called while the monster is still alive: Registered::Get returns null for a dead one, so
// its entry could not be matched. It only unlists the monster.
void SceneProxy::OnWildMonsterDie(Entity* monster) {
    if (!monster || !monster->IsAlive) return;
    std::erase_if(m_WildEntity, [monster](const Registered& ref) { return ref.Get() == monster; });
}

int SceneProxy::GetWildEntityAmount() const {
    // Counts entries, not living entities; an entry counts until OnWildMonsterDie or a clear
    // removes it.
    return static_cast<int>(m_WildEntity.size());
}

bool SceneProxy::SetGroupNpc(const std::string& groupName, const std::string& alias_npcId,
                             Entity* entity) {
    // Creates the group on its first member. A null entity is stored too and takes up the alias,
    // though GetGroupNpc reports false for it.
    auto& members = NpcEntities[groupName];
    if (members.count(alias_npcId)) {
        // Our choice: the first member stays; placing one twice is the caller's fault.
        engine::Log::Error("SceneProxy::SetGroupNpc: {} already holds {}", groupName, alias_npcId);
        return false;
    }
    members.emplace(alias_npcId, Keep(entity));
    return true;
}

bool SceneProxy::GetGroupNpc(const std::string& groupName, const std::string& alias_id,
                             Entity*& entity) const {
    // Reset first, so the caller holds null after each false return. True means a living entity,
    // not merely an entry.
    entity = nullptr;
    auto group = NpcEntities.find(groupName);
    if (group == NpcEntities.end()) return false;
    auto member = group->second.find(alias_id);
    if (member == group->second.end()) return false;
    entity = member->second.Get();
    return entity != nullptr;
}

// Frees the alias, so SetGroupNpc can place a new member under it. The entity is not destroyed and
// an emptied group stays in the map.
void SceneProxy::OnNpcDie(const std::string& groupName, const std::string& alias_id) {
    auto group = NpcEntities.find(groupName);
    if (group != NpcEntities.end()) group->second.erase(alias_id);
}

void SceneProxy::OnNpcCreaterWithTrap(Entity* entity, const std::any& userData) {
    if (!entity || !entity->sceneObject()) return;
    const int layer = engine::Layers::NameToLayer("Default");
    if (layer >= 0) entity->sceneObject()->SetLayer(layer);
    // The name must arrive as a std::string; a string literal put into the any does not match and
    // leaves the trap unregistered. A later trap of the same name replaces the entry without
    // destroying the earlier entity.
    if (const auto* name = std::any_cast<std::string>(&userData)) TrapEntity[*name] = Keep(entity);
}

Entity* SceneProxy::GetTargetTrapEntityWithName(const std::string& trapName) const {
    auto found = TrapEntity.find(trapName);
    return found == TrapEntity.end() ? nullptr : found->second.Get();
}

void SceneProxy::OnTrapDestroy(const std::string& npcId) {
    if (npcId.empty()) return;
    auto found = TrapEntity.find(npcId);
    if (found == TrapEntity.end()) return;
    Registered trap = found->second;
    // Erased before the destruction, so a trap that reports its own end back here finds no entry
    // and the call stops there.
    TrapEntity.erase(found);
    DestroyIfAlive(trap);
}

void SceneProxy::AddCrystalPointsToDic(Entity* crystalPoint) {
    if (crystalPoint) crystalPoints[crystalPoint->GUID] = Keep(crystalPoint);
}

void SceneProxy::AddFontDropItemToDic(Entity* font) {
    if (font) fontDropItems[font->GUID] = Keep(font);
}

void SceneProxy::RemoveCrystalPointsFromDic(const std::string& uid) {
    crystalPoints.erase(uid);
}
void SceneProxy::RemoveFontDropItemFromDic(const std::string& uid) {
    fontDropItems.erase(uid);
}
bool SceneProxy::CrystalPointInDic(const std::string& uid) const {
    // Tests the key alone: true until the uid is removed or the level cleared, even if the entity
    // has died meanwhile.
    return crystalPoints.count(uid) != 0;
}
bool SceneProxy::FontInDic(const std::string& uid) const {
    return fontDropItems.count(uid) != 0;
}

void SceneProxy::SetHostageEntity(Entity* hostage) {
    if (hostage) hostagePersonDic[hostage->GUID] = Keep(hostage);
}

// ---- queries

int SceneProxy::GetEntityAmount() const {
    size_t count = m_WildEntity.size();
    // Adds the group members to the wild ones, again by entry. With 4 wild entries and groups of 2
    // and 3 the result is 9, while GetAllEntity may return fewer because it skips entities that
    // are gone.
    for (const auto& [name, members] : NpcEntities) count += members.size();
    return static_cast<int>(count);
}

std::vector<Entity*> SceneProxy::GetAllEntity() const {
    std::vector<Entity*> all;
    for (const auto& [name, members] : NpcEntities)
        for (const auto& [key, ref] : members)
            if (Entity* e = ref.Get()) all.push_back(e);
    for (const Registered& ref : m_WildEntity)
        if (Entity* e = ref.Get()) all.push_back(e);
    return all;
}

// Appends to the caller's list without clearing it, in the order player, wild, groups, living
// hostages. Nothing filters duplicates, so an entity held in two registries is added twice.
void SceneProxy::CollectAllInteractiveEntities(std::vector<Entity*>& entities) const {
    if (Entity* p = Player()) entities.push_back(p);
    for (const Registered& ref : m_WildEntity)
        if (Entity* e = ref.Get()) entities.push_back(e);
    for (const auto& [name, members] : NpcEntities)
        for (const auto& [key, ref] : members)
            if (Entity* e = ref.Get()) entities.push_back(e);
    for (Entity* hostage : GetAliveHostageEntity()) entities.push_back(hostage);
}

std::vector<Entity*> SceneProxy::GetAliveHostageEntity() const {
    std::vector<Entity*> alive;
    // Asks the facade directly because Battle() stores its result and cannot be called from a
    // const method.
    auto* battle = engine::Facade::Instance().RetrieveProxy<BattleProxy>(BattleProxy::NAME);
    if (!battle) return alive;
    for (const auto& [uid, ref] : hostagePersonDic) {
        Entity* e = ref.Get();
        const BattlePropertyVO* vo = e ? battle->GetProperty(e->GUID) : nullptr;
        // A registered hostage counts only with a record that has hp left and still says Hostage.
        // OnHostageDie leaves the entry in the map, so this test is what drops the dead.
        if (vo && vo->hp > 0 && vo->npcType == NpcType::Hostage) alive.push_back(e);
    }
    return alive;
}

// One living hostage that the player has reached is enough; with none registered the answer is
// false.
bool SceneProxy::HostageModelCanCreateMonster() const {
    for (const auto& [uid, ref] : hostagePersonDic) {
        Entity* e = ref.Get();
        auto* hostage = e ? e->GetComponent<HostageComponent>() : nullptr;
        if (hostage && hostage->interactived) return true;
    }
    return false;
}

// ---- countdown

void SceneProxy::SetTimeCountDownData(float time, int type) {
    limitTime = time;
    timerCountDownsStatus = LevelTimerCountDown::Timing;
    const LevelType levelType = m_LevelData.levelType;
    auto* globals =
        engine::Facade::Instance().RetrieveProxy<GlobalDataProxy>(GlobalDataProxy::NAME);
    // Main and test levels have no warnings of their own; a challenge's must not carry over.
    hintTime = tipsTime = 0;
    const auto take = [this](const auto& cfg) {
        hintTime = cfg.hintTime;
        tipsTime = cfg.tipsTime;
    };
    if (globals) {
        switch (levelType) {
            case LevelType::TreasureChest:
                take(globals->GetTreasureBoxChallengeCfg());
                break;
            case LevelType::Boss:
                take(globals->GetGoldChallengeCfg());
                break;
            case LevelType::Occupy:
                take(globals->GetOccupyChallengeCfgData());
                break;
            case LevelType::Rescue:
                take(globals->GetResuceChallengeCfgData());
                break;
            default:
                break;
        }
    }
    // Both flags must be lowered with each new countdown, or warnings shown in an earlier one
    // would stay silent.
    hintIsComp = tipsIsComp = false;
    const bool onTop = type == RescueTaskType && levelType == LevelType::MainLevel;
    SendNotification("TIMECOUNTDOWN", time, onTop ? "True" : "False");
}

void SceneProxy::RecuseTaskStartTimeCountDown() {
    TaskProxy* tasks = Tasks();
    const TaskPropertyVO* task = tasks ? tasks->GetTaskWithType(RescueTaskType) : nullptr;
    // A rescue task with no time limit, or no such task, leaves the countdown as it is.
    if (task && task->limitTime != 0) SetTimeCountDownData(task->limitTime, RescueTaskType);
}

void SceneProxy::ResetLevelTimerCountDown() {
    if (timerCountDownsStatus == LevelTimerCountDown::TimingEnd) limitTime = 0;
}

// One step per call, meant to be called once a frame because it subtracts that frame's time.
// Returns true once the time is up and keeps doing so until the status changes.
bool SceneProxy::LevelTimeCountDown() {
    if (timerCountDownsStatus == LevelTimerCountDown::TimingEnd) return true;
    if (timerCountDownsStatus == LevelTimerCountDown::UnStart) return false;
    if (limitTime <= 0) {
        // Set before the notification, so a receiver that calls back in gets true instead of
        // sending it again.
        timerCountDownsStatus = LevelTimerCountDown::TimingEnd;
        SendNotification(TIMERCOUNTDOWNEND);
        return true;
    }
    // The end is seen on the next call: 0.010 seconds left minus a 0.016 second frame gives -0.006
    // and still returns false, then the following call ends the countdown.
    limitTime -= engine::Time::deltaTime();
    // Both warnings look at the time left after this frame's step.
    if (hintTime != 0 && !hintIsComp && std::fabs(limitTime - hintTime) < WarningWindow) {
        hintIsComp = true;
        SendNotification("REMAININGTIMEPROMPT", glm::vec4(1, 0, 0, 1));
    }
    if (tipsTime != 0 && !tipsIsComp && std::fabs(limitTime - tipsTime) < WarningWindow) {
        tipsIsComp = true;
        auto* tables =
            engine::Facade::Instance().RetrieveProxy<DataTableProxy>(DataTableProxy::NAME);
        OpenTips(tables ? tables->GetLocalization(TimeTipText) : std::string());
        SendNotification("TIMEPROMPT", std::string("Time Is Nearly Up!"));
    }
    return false;
}

void SceneProxy::OpenTips(const std::string& content) {
    OpenTipsParam param;
    param.content = content;
    param.distance = 200;
    param.startPos = {0, 400};
    param.col = {1, 1, 1, 1};
    SendNotification("OpenTipsCommand", param);
}

// ---- score rewards

std::optional<std::vector<ItemData>> SceneProxy::TreasureBoxItemReward(
    const ChallengeAttribute& missionCfg, ChallengeData& challengeData, bool setFistRewardId) {
    // An empty optional means there is nothing to choose from: no candidates or no score task. An
    // empty list means that rewards exist but no score step has been reached.
    TaskProxy* tasks = Tasks();
    const TaskPropertyVO* task = tasks ? tasks->GetTaskWithType(ScoreTaskType) : nullptr;
    const bool mainLevel = m_LevelData.levelType == LevelType::MainLevel;
    std::vector<ItemData> candidates;
    if (mainLevel) {
        CharacterProxy* character = Character();
        ChapterProxy* chapters = Chapters();
        const PlayerDataVO* profile = character ? character->player() : nullptr;
        const ChapterData* stage = chapters && profile
                                       ? chapters->GetStageData(profile->chapter, profile->stage)
                                       : nullptr;
        if (stage) {
            auto items =
                DataTableProxy::DicToTemData(stage->integralReward, stage->integralRewardCount);
            // Without a converted list the candidates stay empty and the method returns nullopt
            // below.
            if (items) candidates = std::move(*items);
        }
    } else {
        candidates = TreasureItemReward(missionCfg, challengeData);
    }
    if (candidates.empty() || !task) return std::nullopt;
    const int n = tasks->GetPresentScoreStatus(task->taskId);
    std::vector<ItemData> result;
    // With three candidates, 2 gives the first two and 5 is capped to all three; 0 and -1 leave
    // the result empty.
    if (n > 0)
        result.assign(
            candidates.begin(),
            candidates.begin() + std::min<size_t>(static_cast<size_t>(n), candidates.size()));
    // Only challenges record the progress, as n - 1: after two steps 1 is stored, after none -1.
    // The save happens only in the second branch, so a status of -1 changes the field without
    // writing the profile.
    if (!mainLevel && setFistRewardId) {
        if (n == -1) {
            challengeData.theFirstBonusWasReceived = -1;
        } else {
            challengeData.theFirstBonusWasReceived = n - 1;
            if (CharacterProxy* character = Character()) character->SavePlayerData(false);
        }
    }
    return result;
}

std::vector<ItemData> SceneProxy::TreasureItemReward(const ChallengeAttribute& missionCfg,
                                                     const ChallengeData&) {
    CharacterProxy* character = Character();
    // Without a character proxy the player counts as not VIP and gets the plain list.
    const bool vip = character && !character->VIPIsExpired();
    std::vector<ItemData> items;
    // The VIP lists are read over the plain list's keys.
    const int count = static_cast<int>(missionCfg.ItemID.size());
    // Keys run from 1 to the number of plain entries, so three entries read keys 1, 2 and 3. The
    // table must number them without gaps, and VIP entries beyond that count are not read.
    for (int key = 1; key <= count; ++key) {
        if (vip)
            items.push_back({missionCfg.VipItemID.Get(key), missionCfg.VipItemNum.Get(key)});
        else
            items.push_back({missionCfg.ItemID.Get(key), missionCfg.ItemNum.Get(key)});
    }
    return items;
}

// ---- hostages

void SceneProxy::OnNpcTakeDamage(const std::string& uid) {
    auto found = hostagePersonDic.find(uid);
    Entity* hostage = found == hostagePersonDic.end() ? nullptr : found->second.Get();
    if (engine::Animator* animator = hostage ? hostage->animator() : nullptr)
        animator->SetTrigger("TakeDamage");
}

// Plays a hostage's death in place: the entity is neither destroyed nor unlisted, so its animation
// and effect can run and ClearHostage removes it later. An unknown or vanished hostage does
// nothing.
void SceneProxy::OnHostageDie(const BattlePropertyVO& npcCfgVo) {
    auto found = hostagePersonDic.find(npcCfgVo.uid);
    Entity* hostage = found == hostagePersonDic.end() ? nullptr : found->second.Get();
    if (!hostage) return;
    if (auto* component = hostage->GetComponent<HostageComponent>()) component->OnMonsterDie();
    if (engine::Animator* animator = hostage->animator()) animator->SetTrigger("Die");
    CombatHooks* combat = CombatHooks::Installed();
    // Runs before the table lookup, so the hits stop even when the hostage has no row or no death
    // effect.
    if (combat) combat->DestroyDamageable(*hostage);
    engine::Log::Info("Entity Name : {}", hostage->name);
    auto* tables = engine::Facade::Instance().RetrieveProxy<DataTableProxy>(DataTableProxy::NAME);
    const NpcConfigData* row =
        tables ? tables->GetVO<NpcConfigData>(GameConsts::DataTable::NPC, npcCfgVo.npcId) : nullptr;
    const EffectConfigData* effect =
        row && row->dieFx > 0
            ? tables->GetVO<EffectConfigData>(GameConsts::DataTable::Effect, row->dieFx)
            : nullptr;
    if (effect && combat) combat->AddEffect(*hostage, effect->StrResPath, "");
}

// Lets each hostage show its closing dialogue first and then turns off damage for them, so none
// can be hurt after the win.
void SceneProxy::Victory() {
    for (const auto& [uid, ref] : hostagePersonDic) {
        Entity* hostage = ref.Get();
        if (auto* component = hostage ? hostage->GetComponent<HostageComponent>() : nullptr)
            component->OnVictory();
    }
    RecuseTaskComplete();
}

void SceneProxy::RecuseTaskComplete() {
    CombatHooks* combat = CombatHooks::Installed();
    if (!combat) return;
    for (const auto& [uid, ref] : hostagePersonDic)
        if (Entity* hostage = ref.Get()) combat->DestroyDamageable(*hostage);
}

// ---- floating box

void SceneProxy::SetFloatingBox(engine::SceneObject* box) {
    floatingBox = engine::Handle<engine::SceneObject>(box);
}

engine::SceneObject* SceneProxy::FloatingBox() const {
    return floatingBox.Get();
}

void SceneProxy::RecyleFloatingBox(bool resetIntervalTime) {
    if (engine::SceneObject* box = floatingBox.Get()) SceneObjectPool::Recycle(box);
    // Forgets the box after recycling, so a second call cannot give the same object to the pool
    // again.
    floatingBox.Reset();
    if (resetIntervalTime)
        nextFloatingBoxTick = engine::Clock::LocalTicks() + FloatingBoxIntervalTicks;
}

void SceneProxy::OnReciveFailedHandle() {
    SendNotification("ON_AD_FORCEDLAUNCH");
}

}  // namespace game
