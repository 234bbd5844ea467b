#pragma once

#include "framework/kit/TimerTask.h"
#include "game/battle/director/LevelSceneComponent.h"
#include "game/battle/level/PlotDialogType.h"
#include "game/battle/level/LevelFinishData.h"
#include "game/data/MissionConfigData.h"

#include <glm/glm.hpp>

#include <any>
#include <string>
#include <vector>

namespace engine {
class SceneObject;
class TextAsset;
}  // namespace engine

namespace game {

class BuffDataVO;
class ChapterProxy;
class CrystalProxy;
class IPlotProxy;
class OccupyProxy;
class PointerDataProxy;
class TaskProxy;
struct DropItem;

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

    // ---- spawning (stand-ins until the spawning issue). The operations the level's
    // notifications reach are virtual, so a test can stand a recording director in.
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

    // ---- deaths, revive, drops and buffs (stand-ins)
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

    // ---- fury skill, zombie craze, timers (stand-ins)
    virtual void ReleaseSpecialSkill(const std::string& uid);
    virtual void DetectionZombieCreaze(int zombieId);
    virtual void ZombieCrazyStart();
    virtual void ZombieCrazyEnd();
    virtual void RecuseTaskTimerStart();
    virtual void OnRescueTaskComplete(int taskId);

    // ---- level end (stand-ins; the level's status and script already follow the end)
    virtual void OnBattleEnd(bool isLose, bool playerRealDie, bool earlyExitBattle);
    virtual void OnDelayLevelReward(bool isLose);

protected:
    void OnPlayerModel(Entity* player, const std::any& userdata) override;
    void OnPlayerModelFailed() override;

private:
    // Gives the level up at the end of the frame (never inside the caller's walk).
    void Abandon(const std::string& error);
    float StartDelay() const;
    std::string Label() const;
};

}  // namespace game
