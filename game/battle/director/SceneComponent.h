#pragma once

#include "framework/kit/TimerTask.h"
#include "game/battle/director/LevelSceneComponent.h"
#include "game/battle/state/LevelFinishData.h"
#include "game/battle/state/PlotDialogType.h"
#include "game/data/tables/DropItem.h"
#include "game/data/tables/MissionConfigData.h"

#include <glm/glm.hpp>

#include <any>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class SceneObject;
class TextAsset;
}  // namespace engine

namespace game {

class BuffDataVO;
struct DropData;
struct LevelData;
struct NpcConfigData;
class ChapterProxy;
struct ChapterData;
class CrystalProxy;
class IPlotProxy;
class OccupyProxy;
class PointerDataProxy;
class TaskProxy;

// The level director: reads the template's points, sets the camera up, creates the player and,
// once its model is in, opens the level (clouds, HUD, joystick, story, music) and starts the
// level script after the stage's start delay. Spawning, deaths, the fury skill, the zombie
// craze and the level end are its further operations.
class SceneComponent : public LevelSceneComponent {
public:
    static constexpr const char* SET_PURSEBUTTON_ACTIVE = "SET_PURSEBUTTON_ACTIVE";
    static constexpr const char* DESTROY_PLAYER = "DESTROY_PLAYER";
    static constexpr const char* REVIVE_PLYAER = "REVIVE_PLYAER";
    static constexpr const char* BOSSDEBUT = "BOSSDEBUT";
    static constexpr const char* SET_CLOUD_OPEN = "SET_CLOUD_OPEN";
    static constexpr int IllustrationMusic = 70008;  // "Sound_C"
    static constexpr int BossWarningText = 11012;    // "Language_C"
    static constexpr float ReviveOfferDelay = 1.0f;  // seconds of game time
    static constexpr float ReviveDelay = 1.2f;       // seconds of game time
    static constexpr float ReviveTime = 11.0f;       // seconds of the revive countdown
    static constexpr int ReviveDiamonds = 10;
    // Seconds of game time after which a won stage pays even when its end dialogue never
    // reported (a dialogue that could not open).
    static constexpr float EndDialogueFallback = 10.0f;
    static constexpr float OccupiedTipDelay = 0.2f;  // seconds of game time
    static constexpr int OccupyTask = 2;             // "TaskConfig_C" taskType

    struct NpcGroupParam {
        std::string npcId;
        std::string npcAlias;
        std::string groupName;
    };
    struct SceneObjectCreateParam {
        engine::Handle<Entity> parent;
        glm::vec3 scale{1.0f};
    };

    ChapterProxy* chapterProxy = nullptr;
    PointerDataProxy* pointerProxy = nullptr;
    OccupyProxy* occupyProxy = nullptr;
    CrystalProxy* crystalProxy = nullptr;
    IPlotProxy* plotProxy = nullptr;
    TaskProxy* taskProxy = nullptr;

    TimerHandle bTreeLoader;
    MissionConfigData levelData;
    LevelFinishData finishData;
    TimerHandle reviveTimer;
    engine::Handle<Entity> skillEntity;
    TimerHandle skillTimer;
    engine::Handle<engine::SceneObject> cameraEffect;
    engine::Handle<engine::SceneObject> skillEffect;
    engine::Handle<engine::SceneObject> zombieCrazyUIEffect;
    // Records of target items placed without a model: registered with the level's drops,
    // which key them by record, while no pickup owns them.
    std::vector<std::unique_ptr<DropItem>> placedItems;

    void OnAttach(Entity* e, const std::any& userdata) override;
    void OnDetach(Entity* e) override;

    void CreatePlayer();
    void OnPlayerLoaded(Entity* player, const std::any& userdata);

    void InitBTreeToLevel(const std::string& bTreeAsset);
    void OnExternalLoad(engine::TextAsset* external, const std::any& userdata);
    void StopBehaviorTree();

    // Points of `pointNames` that exist and lie farther than `distance` from the player.
    std::vector<engine::Transform*> GetOutScreenPointName(
        const std::vector<std::string>& pointNames, float distance) const;

    // ---- spawning. The operations the level's notifications reach are virtual, so a test can
    // stand a recording director in.
    virtual void CreateNpcWithGroup(const std::string& groupName, float range);
    virtual void CreateNpcWithWildPoint(const std::string& pointName, int npcId, float range);
    virtual Entity* CreateNpcWithPoint(engine::Transform* point, int npcId, float range,
                                       const std::any& userdata);
    virtual void CreateNpcWithTrapPoint(engine::Transform* point);
    virtual void OnTrapDestroy(const std::string& trapName);
    virtual void CreateOccupyWithPoint(const std::string& pointName, int occupyId);
    virtual void CreateOccupyPoint(int occupyId, engine::Transform* point);
    virtual void OnPointOccupy(const std::string& uid);
    virtual void CreateHostageEntity(const std::string& pointName, int npcId, int index);
    virtual void CreateCrystalWithPoint(const std::string& pointName, int crystalId);
    virtual void CreateItemWithPoint(engine::Transform* point, int itemId,
                                     const std::any& userdata);
    void CreateNpc(Entity* npc, int npcId, engine::Transform* parent, const std::any& userData);
    // The health factor of an NPC row in the level's data (none: 0).
    static float GetNpcHpMax(const LevelData* data, const NpcConfigData& row);
    void CreateHostage(int npcId, engine::Transform* point, int index);
    void CreateCrystalPoint(int crystalId, engine::Transform* point);
    void RemoveCrystal(const std::string& uid);
    void OnNpcLoaded(Entity* npc, const std::any& userdata);
    void OnItemModelLoaded(Entity* item, const std::any& userdata);
    void OnOccupyPointLoaded(Entity* occupy, int occupyId);
    // The spawn glow of a person or a signal box; other hostages have none.
    void LoadHostageGlow(Entity* hostage);
    // The nearest navigation-mesh position within 10 m, else the closest edge, else `fallback`.
    static glm::vec3 NavPosition(const glm::vec3& candidate, const glm::vec3& fallback);

    // ---- deaths, revive, drops and buffs
    virtual void OnPlayerDie(BattlePropertyVO* vo);
    virtual void OnMonsterDie(BattlePropertyVO* vo);
    virtual void OnGeneCrystalDie(BattlePropertyVO* vo);
    virtual void CreateDropItem(const std::any& items, const std::string& from);
    virtual void RemoveDropItem(const std::any& userdata);
    virtual void RemoveFontDropItem(const std::string& uid);
    virtual void ApplyBuffEffect(BuffDataVO* buffData);
    virtual void DestroyPlayer(float delay);
    virtual void PlayerRevive();
    virtual void OnNpcTakeDamage(BattlePropertyVO* vo);
    void OnCreateDropItem(engine::SceneObject* object, const std::any& userdata);
    // The revive offer of an end request: true when it holds the level (scheduled or pending).
    bool OfferRevive(bool playerRealDie);

    // ---- fury skill, zombie craze, timers
    static constexpr int WhirlwindSkill = 11;  // "NpcSkill_C" Type of the fury whirlwind
    virtual void ReleaseSpecialSkill(const std::string& uid);
    void OnSkillLoaded(engine::SceneObject* object, const std::any& record);
    // Loads the aura of the carrier's "HaloSkill_C" row under it; OnHaloLoaded makes it work.
    void LoadHalo(Entity* carrier, BattlePropertyVO* vo);
    void OnHaloLoaded(engine::SceneObject* object, const std::any& record);
    virtual void DetectionZombieCreaze(int zombieId);
    virtual void ZombieCrazyStart();
    virtual void ZombieCrazyEnd();
    virtual void RecuseTaskTimerStart();
    virtual void OnRescueTaskComplete(int taskId);
    // The zombie craze: whether this stage has one (forced, or the planned craze stage), and
    // the craze component on the director's own entity.
    static constexpr int CrazeSound = 2020;  // "Sound_C", effects channel
    static constexpr int CrazeMusic = 4002;  // "Sound_C", main channel
    static constexpr const char* CrazeScreenEffect =
        "Assets/Artworks/Prefab/Effect/Effect_ZombieRush_UI.prefab";
    bool DetectionStageHasZombieCraze() const;
    void StartZombieCraze(int zombieId);
    void OnZombieCrazeComplete();
    void OpenTips(const std::string& content);

    // ---- level end and rewards
    virtual void OnBattleEnd(bool isLose, bool playerRealDie, bool earlyExitBattle);
    virtual void OnDelayLevelReward(bool isLose);
    void OnLevelLoseCallBack(bool isLose, bool earlyExitBattle);
    std::vector<ItemData> GetReward(bool isLose, int oriDiff, bool earlyExit);
    std::optional<ItemData> GetGoldReward(bool isLose, int oriDiff);
    std::optional<ItemData> ChallengeGoldReward(bool isLose, int diff);
    int64_t BossLevelGoldReward(int64_t count);
    std::optional<std::vector<ItemData>> GetItemReward(bool isLose, int diff);
    std::optional<std::vector<ItemData>> ChallengeItemReward(bool isLose, int oriDiff);
    void GetTaskReward(std::vector<ItemData>& list, bool isLose, bool earlyExit, int oriDiff);
    std::vector<ItemData> GetResuceReward(bool isLose, bool earlyExit, int oriDiff);
    void LevelReward(LevelFinishData& data);
    // The level's items, progress and owed gold in one write.
    void SaveLevelEnd(const LevelFinishData& data);
    void DropAttenuation(std::vector<ItemData*>& items);
    void ClearNpc();

protected:
    void OnPlayerModel(Entity* player, const std::any& userdata) override;
    void OnPlayerModelFailed() override;

private:
    bool rewardPaid = false;       // the reward of this level has been granted
    bool rewardScheduled = false;  // the delayed reward is on its way

    bool HostageHuntersMayLive() const;
    // The fury skill's whirlwind, drain task and effects end at once.
    void EndSpecialSkill();
    // True while the drain task `task` is the running one.
    bool SkillRuns(const TimerHandle& task) const;
    // The named point, or null with the error naming it.
    engine::Transform* NamedPoint(const std::string& pointName) const;
    // The profile's current stage row, or null with the error naming chapter and stage.
    const ChapterData* RewardStageRow() const;
    const LevelData* CurrentLevelData() const;
    void OpenReviveWindow();
    void FinishRevive();
    void ShowDeath(Entity* npc, const BattlePropertyVO& vo, const NpcConfigData* row);
    Entity* AddPickupComponents(Entity* item, const DropItem& drop, const DropData& row,
                                bool alwaysLock);
    int CurrentDifficulty() const;
    void TrackLevelEnd(bool isLose);
    // Why a lost level was lost: "HostageDie", "ZombieCrazeDie" or "PlayerDie".
    std::string LoseReason();
    void FinishLevelEnd();
    void WaitForEndDialogue(int dialogue);
    BattlePropertyVO PlayerRecord() const;
    int64_t PickedGold() const;
    bool VipActive() const;

    // Gives the level up at the end of the frame (never inside the caller's walk).
    void Abandon(const std::string& error);
    float StartDelay() const;
    std::string Label() const;
};

}  // namespace game
