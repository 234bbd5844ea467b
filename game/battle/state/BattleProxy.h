#pragma once

#include "engine/mvc/Proxy.h"
#include "game/battle/state/BattlePropertyVO.h"
#include "game/battle/state/BuffDataVO.h"
#include "game/data/tables/DropItem.h"
#include "game/data/tables/LevelType.h"

#include <any>
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace engine {
class SceneObject;
}

namespace game {

class ChapterProxy;
class CrystalProxy;
class DataTableProxy;
class Entity;
class GlobalDataProxy;
class SceneProxy;
class TaskProxy;
struct LevelData;

// The battle records of the level by entity uid, and the one place where health, fury and
// level gold change: hits, damage over time, healing, deaths with their drops, boss drops by
// health share, and buffs. Registered at start-up with the player's uid.
class BattleProxy : public engine::Proxy {
public:
    static constexpr const char* NAME = "BattleProxy";
    static constexpr const char* CHANGE_HP = "CHANGE_HP";
    static constexpr const char* CHANGE_FURY = "CHANGE_FURY";
    static constexpr const char* CHANGE_GOLD = "CHANGE_GOLD";
    static constexpr const char* DROP_ITEM = "DROP_ITEM";
    static constexpr const char* MONSTER_DIE = "MONSTER_DIE";
    static constexpr const char* GENECRYSTAL_DIE = "GENECRYSTAL_DIE";
    static constexpr const char* ADD_BUFF = "ADD_BUFF";
    static constexpr const char* REMOVE_BUFF = "REMOVE_BUFF";
    static constexpr const char* PLAYER_DIE = "PLAYER_DIE";
    // The strike effect shown under the main camera when the player is hit.
    static constexpr const char* StrikeEffectPath =
        "Assets/Artworks/Prefab/Effect/Effect_guanqia_strike.prefab";

    explicit BattleProxy(std::string playerGUID);
    ~BattleProxy() override;

    const std::string& PlayerUid() const { return playerGUID; }

    void OnRegister() override;
    void OnRemove() override;
    // Releases every record's buffs (unannounced), then forgets every record.
    void ClearData();

    // Stores the record under its uid, replacing one there (whose buffs are released); returns
    // the stored record. Pointers to a uid's record stay valid across a replacement.
    BattlePropertyVO* SetProperty(std::unique_ptr<BattlePropertyVO> vo);
    BattlePropertyVO* GetProperty(const std::string& uid) const;
    // True for an unknown uid or hp <= 0.
    bool IsDie(const std::string& uid) const;
    const std::map<std::string, std::unique_ptr<BattlePropertyVO>>& Properties() const {
        return m_Properties;
    }

    // One hit of src on vo. Nothing for a dead, invincible or protected record.
    void TakeDamage(BattlePropertyVO* vo, BattlePropertyVO* src, float damageScale);
    // A boss hit never goes past the end of the boss's current health bar.
    int64_t GetHitBossDamage(const BattlePropertyVO& vo, const BattlePropertyVO& src,
                             float damageScale);
    // Damage of a periodic buff: ignores protection and invincibility, gives no fury.
    void TakeDamageByDot(BattlePropertyVO* target, BattlePropertyVO* source, int damage);

    void MonsterTakeDeath(BattlePropertyVO* src, BattlePropertyVO* target);
    // Drops, stops the buffs and announces "MONSTER_DIE"; once per record.
    void TakeTrulyDeath(BattlePropertyVO* target);
    static void SetDropId(const LevelData& levelData, const BattlePropertyVO& vo, int& dropId);
    void DropItems(int dropId, const BattlePropertyVO& target);

    // Unclamped: health may end above its maximum. Nothing at or above full health.
    void AddHp(const std::string& uid, int value);
    void AddHp(BattlePropertyVO* vo, int value);
    // The player's only; clamped to 0..100; gains are ignored while the fury skill runs.
    void AddFury(const std::string& uid, float value);
    void AddGold(const std::string& uid, int64_t value);
    // The boss-drop step (Boss levels only); add 1 after registering a boss sets it up.
    void SetBossDropHp(const std::string& uid, int add);

    std::vector<BattlePropertyVO*> GetNpcPropertyWithAtkType(NpcType atkType);
    int GetAliveHostageCount() const;
    std::vector<BattlePropertyVO*> GetAliveHostageDataVO() const;

    void AddBuff(Entity* entity, int buffId, float duration, BattlePropertyVO* src);
    void AddDropItemBuff(Entity* entity, int buffId);
    void RemoveBuff(const std::string& uid, int buffId);
    void RemoveBuff(BattlePropertyVO* vo, int buffId);
    void RemoveAllBuff(const std::string& uid);
    void RemoveAllBuff(BattlePropertyVO* vo);
    void BuffTriggerCallback(BuffDataVO& buffData);
    void BuffStopCallback(BuffDataVO& buffData);
    // An open or end effect arrived: fitted to the quality level, recycled after `userdata`
    // (boxed float seconds).
    static void OnBuffEffectLoaded(engine::SceneObject* go, const std::any& userdata);

private:
    bool IsPlayer(const BattlePropertyVO& vo) const { return vo.uid == playerGUID; }
    LevelType CurrentLevelType();
    int HpBarCount(int npcId);
    // p of the gold challenge; 0 (reported once per level) turns boss drops off.
    float BossDropShare();
    void CheckBossDrop(BattlePropertyVO& vo);
    void SendDrop(const std::vector<DropItem>& items, const std::string& uid);
    void AnnouncePlayerDeath(BattlePropertyVO& vo);
    void AnnounceDeath(BattlePropertyVO& target, const char* notification);
    void PlayStrikeEffect();
    void LoadBuffEffect(int effectId, engine::Transform* parent);
    void AddBuffWithRow(Entity* entity, BattlePropertyVO& vo, int buffId, float duration,
                        BattlePropertyVO* src);
    DataTableProxy* Tables();
    ChapterProxy* Chapters();
    TaskProxy* Tasks();
    SceneProxy* Scene();
    CrystalProxy* Crystals();
    GlobalDataProxy* Globals();

    std::map<std::string, std::unique_ptr<BattlePropertyVO>> m_Properties;
    DataTableProxy* dataProxy = nullptr;
    ChapterProxy* chapterProxy = nullptr;
    TaskProxy* taskProxy = nullptr;
    SceneProxy* sceneProxy = nullptr;
    CrystalProxy* crystalProxy = nullptr;
    GlobalDataProxy* globalProxy = nullptr;
    std::string playerGUID;
    // Uids whose death was announced: a second blow or tick never announces it again.
    std::set<std::string> announcedDeaths;
    bool bossDropsOff = false;      // hpParcent <= 0 reported once per level
    std::set<int> reportedBarRows;  // boss rows without bars, reported once
};

}  // namespace game
