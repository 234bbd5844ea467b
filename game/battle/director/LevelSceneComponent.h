#pragma once

#include "engine/core/Handle.h"
#include "framework/app/entity/BaseComponent.h"
#include "framework/app/entity/Entity.h"
#include "game/battle/input/GameControls.h"

#include <map>
#include <optional>
#include <string>

namespace engine {
class Transform;
class VirtualCamera;
namespace bt {
class BehaviorTreeRunner;
}
}  // namespace engine

namespace game {

class BattleProxy;
class BattlePropertyVO;
class CharacterProxy;
class DataTableProxy;
class GlobalDataProxy;
class SceneProxy;

// What the level director and the developer test level share: the template's named points,
// the follow camera, the player with its battle numbers and components, and the screen press
// that shows the left joystick.
class LevelSceneComponent : public BaseComponent {
public:
    static constexpr const char* PlayerTemplate =
        "Assets/Main/Prefabs/MainPlayer/MainPlayerGeneric.prefab";
    static constexpr const char* PlayerSpawn = "PlayerSpawn";
    static constexpr int FurySkillId = 2001;  // "NpcSkill_C"

    std::map<std::string, engine::Transform*> Points;
    std::map<std::string, std::map<std::string, engine::Transform*>> NpcPoints;
    std::map<std::string, engine::Transform*> TrapPoints;

    GlobalDataProxy* globalProxy = nullptr;
    DataTableProxy* dataProxy = nullptr;
    CharacterProxy* charProxy = nullptr;
    SceneProxy* sceneProxy = nullptr;
    BattleProxy* battleProxy = nullptr;

    engine::Transform* playerSpawnPoint = nullptr;
    engine::VirtualCamera* vCam = nullptr;
    engine::bt::BehaviorTreeRunner* bTree = nullptr;

    // The player lives in the level state; the director keeps no player of its own.
    Entity* Player() const;
    void SetPlayer(Entity* player);

    void InitLevel();
    void FindNpcPoints(engine::Transform* root);
    void FindPoints(engine::Transform* root);
    void FindTrapPoints(engine::Transform* root);
    void InitCamera();
    void UpdateVirtualCamera();

    engine::Transform* GetPointWithName(const std::string& pointName) const;
    engine::Transform* GetTargetTrapPointWithName(const std::string& trapName) const;
    bool TryGetNpcPoint(const std::string& groupName, const std::string& alias_npcId,
                        engine::Transform*& point) const;

    void OnPressStart(const GameControls::Context& context);
    void OnPressCancel(const GameControls::Context& context);

protected:
    void FetchProxies();
    void SubscribePress();
    void UnsubscribePress();

    // The player's battle record from the profile and the talents; none, with `error` naming
    // the missing piece, when the profile or a row it needs is missing.
    struct PlayerBuild {
        bool fallbackFuryDamage = false;  // no weapon row: fury-skill damage basic 1
        bool setFirstAttackTime = true;
        bool damageable = true;
    };
    std::optional<BattlePropertyVO> BuildPlayerRecord(const PlayerBuild& build, std::string& error);
    // Creates the player at the spawn point, registers its record, loads its model and adds
    // its components. False, with `error`, when the player cannot be made.
    bool CreatePlayerEntity(const PlayerBuild& build, std::string& error);
    // Called with the player once its model is in; `failed` when the template did not load.
    virtual void OnPlayerModel(Entity* player, const std::any& userdata) = 0;
    virtual void OnPlayerModelFailed() = 0;

    // True while this component still serves the entity of that life (pooled objects are
    // reused): late callbacks check it.
    struct Life {
        engine::Handle<Entity> entity;
        std::string guid;
    };
    Life CurrentLife() const;
    // The level component on the entity of that life, or null once that life is over.
    static LevelSceneComponent* Serving(const Life& life);

private:
    int pressStarted = 0;
    int pressCanceled = 0;
};

}  // namespace game
