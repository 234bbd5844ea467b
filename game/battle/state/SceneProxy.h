#pragma once

#include "engine/core/Handle.h"
#include "engine/mvc/Proxy.h"
#include "framework/app/entity/Entity.h"
#include "game/data/profile/ChallengeData.h"
#include "game/data/tables/ChallengeAttribute.h"
#include "game/data/tables/ItemData.h"
#include "game/data/tables/MissionConfigData.h"
#include "game/platform/IAdClosedHandler.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class SceneObject;
}

namespace game {

class BattlePropertyVO;
class BattleProxy;
class ChapterProxy;
class CharacterProxy;
class TaskProxy;
struct DropItem;

enum class LevelTimerCountDown { UnStart = 1, Timing = 2, TimingEnd = 3 };

// The state of the level being played: the stage row, the player, the level status and craze
// state, the registries of every entity the level director placed, the level countdown with
// its warnings, the score rewards, and the home screen's floating-box clock. Lives for the
// whole run; ClearData empties a level's registries.
//
// Registries hold handles: an entity destroyed or returned to its pool reads as none.
class SceneProxy : public engine::Proxy, public IAdClosedHandler {
public:
    static constexpr const char* NAME = "SceneProxy";
    static constexpr const char* TIMERCOUNTDOWNEND = "BATTLEEND";

    SceneProxy();
    ~SceneProxy() override;

    const MissionConfigData& levelData() const { return m_LevelData; }
    void SetLevelData(const MissionConfigData& data) { m_LevelData = data; }
    int ZombieCrazeState() const { return zombieCrazeState; }
    int LevelStatus() const { return levelStatus; }
    int64_t NextFloatingBoxTick() const { return nextFloatingBoxTick; }
    // None once the player's entity is destroyed or its pooled object is reused.
    Entity* Player() const;
    void SetPlayer(Entity* player);
    int PlayerDeaths() const { return playerDeaths; }
    void SetPlayerDeaths(int deaths) { playerDeaths = deaths; }
    LevelTimerCountDown TimerCountDownsStatus() const { return timerCountDownsStatus; }
    float LimitTime() const { return limitTime; }
    float HintTime() const { return hintTime; }
    float TipsTime() const { return tipsTime; }

    bool isUseREVIVE = false;  // the player was revived in this level

    void OnRegister() override;
    void OnRemove() override;
    // Empties every registry (destroying what they hold) in a fixed order, resets deaths,
    // countdown, revive flag and sets the status to 2. Keeps levelData, Player, craze state
    // and the floating box.
    void ClearData();

    void ClearDropItem();
    void ClearHostage();
    void ClearHaloEntities();
    void CrearOccupyPointAndEff();
    void ClearWildEntity();
    void ClearNpcGroupEntity();
    void ClearTapNpc();
    void ClearCrystalAndFontDrop();

    // Drops are keyed by the record object itself; a key already there is ignored.
    void AddDropItem(const DropItem* dpVo, Entity* item);
    Entity* GetDropItem(const DropItem* dpVo) const;
    // Anything but a registered DropItem pointer is ignored.
    void RemoveDropItem(const std::any& userdata);

    void AddHaloEntities(const std::string& uid, Entity* haloEntity);
    void OnMonsterDieRemoveHale(const std::string& uid);

    void SetOccupyPointGroup(const std::string& uid, Entity* entity);
    void AddOccPointEff(const std::string& uid, engine::SceneObject* obj);
    std::vector<Entity*> GetAllOccupyPoint() const;
    void OnPointOccupy(const std::string& uid);
    void OnPointOccupyEntity(const std::string& guid);

    void AddWildMonster(Entity* entity);
    Entity* GetWildEntity(const std::string& guid) const;
    void OnWildMonsterDie(Entity* monster);
    int GetWildEntityAmount() const;

    // False (and an error) when the group already holds that member key; the first stays.
    bool SetGroupNpc(const std::string& groupName, const std::string& alias_npcId, Entity* entity);
    bool GetGroupNpc(const std::string& groupName, const std::string& alias_id,
                     Entity*& entity) const;
    void OnNpcDie(const std::string& groupName, const std::string& alias_id);

    void OnNpcCreaterWithTrap(Entity* entity, const std::any& userData);
    Entity* GetTargetTrapEntityWithName(const std::string& trapName) const;
    void OnTrapDestroy(const std::string& npcId);

    void AddCrystalPointsToDic(Entity* crystalPoint);
    void AddFontDropItemToDic(Entity* font);
    void RemoveCrystalPointsFromDic(const std::string& uid);
    void RemoveFontDropItemFromDic(const std::string& uid);
    bool CrystalPointInDic(const std::string& uid) const;
    bool FontInDic(const std::string& uid) const;

    void SetHostageEntity(Entity* hostage);

    int GetEntityAmount() const;
    // Grouped members (groups and members in key order), then the wild list.
    std::vector<Entity*> GetAllEntity() const;
    // Appends the player, the wild list, the grouped members and the live hostages.
    void CollectAllInteractiveEntities(std::vector<Entity*>& entities) const;
    std::vector<Entity*> GetAliveHostageEntity() const;
    bool HostageModelCanCreateMonster() const;

    void SwitchLevelStatus(int status) { levelStatus = status; }
    void SetZombieCrazeState(int state) { zombieCrazeState = state; }

    void RecuseTaskStartTimeCountDown();
    void SetTimeCountDownData(float time, int type);
    void ResetLevelTimerCountDown();
    // One frame of the countdown; true once it has ended.
    bool LevelTimeCountDown();
    void OpenTips(const std::string& content);

    // The score rewards reached: none without candidates or without a score task.
    std::optional<std::vector<ItemData>> TreasureBoxItemReward(const ChallengeAttribute& missionCfg,
                                                               ChallengeData& challengeData,
                                                               bool setFistRewardId);
    std::vector<ItemData> TreasureItemReward(const ChallengeAttribute& missionCfg,
                                             const ChallengeData& missionData);

    void OnNpcTakeDamage(const std::string& uid);
    void OnHostageDie(const BattlePropertyVO& npcCfgVo);
    void Victory();
    void RecuseTaskComplete();

    void SetFloatingBox(engine::SceneObject* box);
    engine::SceneObject* FloatingBox() const;
    void RecyleFloatingBox(bool resetIntervalTime);

    // The platform calls it after every closed rewarded video; the revive window resumes on it.
    void OnReciveFailedHandle() override;

private:
    using EntityRef = engine::Handle<Entity>;
    struct Registered {
        EntityRef entity;
        std::string guid;  // a reused pooled entity carries another GUID
        Entity* Get() const;
    };
    static Registered Keep(Entity* entity);
    static void DestroyIfAlive(const Registered& ref);

    TaskProxy* Tasks();
    CharacterProxy* Character();
    ChapterProxy* Chapters();
    BattleProxy* Battle();

    MissionConfigData m_LevelData;
    int zombieCrazeState = 0;
    std::vector<Registered> m_WildEntity;
    std::map<std::string, std::map<std::string, Registered>> NpcEntities;
    int levelStatus = 0;
    std::map<std::string, Registered> TrapEntity;
    std::map<std::string, Registered> hostagePersonDic;
    std::map<const DropItem*, Registered> m_DropItems;
    std::map<std::string, Registered> m_HaloEntities;
    std::map<std::string, Registered> occupyPoints;
    std::map<std::string, Registered> occupyObjs;
    std::map<std::string, engine::Handle<engine::SceneObject>> occupyRangeEff;
    std::map<std::string, Registered> crystalPoints;
    std::map<std::string, Registered> fontDropItems;
    engine::Handle<engine::SceneObject> floatingBox;
    int64_t nextFloatingBoxTick = 0;
    Registered player;
    int playerDeaths = 0;
    float limitTime = 0;
    float hintTime = 0;
    float tipsTime = 0;
    LevelTimerCountDown timerCountDownsStatus = LevelTimerCountDown::UnStart;
    TaskProxy* taskProxy = nullptr;
    CharacterProxy* charProxy = nullptr;
    ChapterProxy* chapterProxy = nullptr;
    BattleProxy* battleProxy = nullptr;
    bool hintIsComp = false;
    bool tipsIsComp = false;
};

}  // namespace game
