/*
 * Keeps the battle records by uid and carries each change of health, fury, gold or buffs through
 * to the notifications that announce it. A hit enters at TakeDamage and a buff tick at
 * TakeDamageByDot; both lower hp first and, for non-players, pass a death to MonsterTakeDeath.
 * That hands on to TakeTrulyDeath or announces the death itself, with announcedDeaths keeping a
 * uid from being announced twice. Buffs live in the record's list, one per group, and leave it
 * through BuffStopCallback. ClearData ends all records without these announcements.
 */
#include "game/battle/state/BattleProxy.h"

#include "engine/camera/Camera.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Trace.h"
#include "engine/mvc/Facade.h"
#include "engine/scene/SceneObject.h"
#include "framework/app/entity/Entity.h"
#include "framework/app/entity/EntityManager.h"
#include "framework/kit/AutoReleaseManager.h"
#include "framework/kit/SceneObjectPool.h"
#include "framework/kit/TimerManager.h"
#include "game/battle/state/CrystalProxy.h"
#include "game/battle/state/ProxyLookup.h"
#include "game/battle/state/SceneProxy.h"
#include "game/battle/state/TaskProxy.h"
#include "game/data/profile/CharacterProxy.h"
#include "game/data/profile/GlobalDataProxy.h"
#include "game/data/tables/ChapterProxy.h"
#include "game/data/tables/DataTableProxy.h"
#include "game/data/tables/DropPack.h"
#include "game/data/tables/EffectConfigData.h"
#include "game/data/tables/GameConsts.h"
#include "game/data/tables/ItemConfigData.h"
#include "game/data/tables/NpcConfigData.h"
#include "game/data/utils/CommonUtils.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {

constexpr int HitSound = 2012;
constexpr int DeathSound = 2013;
constexpr float StrikeEffectSeconds = 2.0f;
// Compared with skillVO.Type: an enemy of this type has its death put off by MonsterTakeDeath.
constexpr int ExplodingSkill = 2;

// Returns the copy to its pool after `seconds` of game time, unless it has gone meanwhile.
void RecycleAfter(engine::SceneObject* go, float seconds) {
    TimerManager* timers = TimerManager::Instance();
    // With no timer to wait on, the copy goes back at once instead of staying out of the pool.
    if (!timers) {
        SceneObjectPool::Recycle(go);
        return;
    }
    // Holds a handle, not the raw pointer, because the object may be destroyed before the time is
    // up.
    timers->AddOneShotTask(seconds, [copy = engine::Handle<engine::SceneObject>(go)] {
        if (engine::SceneObject* object = copy.Get()) SceneObjectPool::Recycle(object);
    });
}

// Cuts towards zero: 22.5 becomes 22 and -22.5 becomes -22.
int64_t Truncated(double value) {
    return static_cast<int64_t>(std::trunc(value));
}

}  // namespace

BattleProxy::BattleProxy(std::string playerGUID) : Proxy(NAME), playerGUID(std::move(playerGUID)) {}

BattleProxy::~BattleProxy() = default;

void BattleProxy::OnRegister() {
    Tables();
    Chapters();
    Scene();
    Tasks();
    Crystals();
}

void BattleProxy::OnRemove() {
    ClearData();
}

// Releases the buffs directly instead of through RemoveAllBuff, so no REMOVE_BUFF goes out while
// the level is cleared. Pointers handed out by GetProperty are invalid afterwards.
void BattleProxy::ClearData() {
    for (auto& [uid, vo] : m_Properties) vo->Release();
    m_Properties.clear();
    // Without this a uid used again in the next level could die without its death being announced.
    announcedDeaths.clear();
    bossDropsOff = false;
}

DataTableProxy* BattleProxy::Tables() {
    return FetchProxy(dataProxy, DataTableProxy::NAME);
}
ChapterProxy* BattleProxy::Chapters() {
    return FetchProxy(chapterProxy, ChapterProxy::NAME);
}
TaskProxy* BattleProxy::Tasks() {
    return FetchProxy(taskProxy, TaskProxy::NAME);
}
SceneProxy* BattleProxy::Scene() {
    return FetchProxy(sceneProxy, SceneProxy::NAME);
}
CrystalProxy* BattleProxy::Crystals() {
    return FetchProxy(crystalProxy, CrystalProxy::NAME);
}
GlobalDataProxy* BattleProxy::Globals() {
    return FetchProxy(globalProxy, GlobalDataProxy::NAME);
}

// Falls back to Test without a level state, and Test gives no drops in TakeTrulyDeath.
LevelType BattleProxy::CurrentLevelType() {
    SceneProxy* scene = Scene();
    return scene ? scene->levelData().levelType : LevelType::Test;
}

// Takes ownership. Callers should go on with the returned pointer: when the uid is already known,
// the object passed in is emptied into the stored one and destroyed.
BattlePropertyVO* BattleProxy::SetProperty(std::unique_ptr<BattlePropertyVO> vo) {
    if (!vo) return nullptr;
    // Copied before the record is moved from.
    const std::string key = vo->Key();
    // A new record for a uid is a new life, so its death may be announced again.
    announcedDeaths.erase(key);
    auto found = m_Properties.find(key);
    if (found == m_Properties.end())
        return m_Properties.emplace(key, std::move(vo)).first->second.get();
    // Moved into the stored object, so pointers to this uid's record stay valid.
    *found->second = std::move(*vo);
    return found->second.get();
}

BattlePropertyVO* BattleProxy::GetProperty(const std::string& uid) const {
    auto found = m_Properties.find(uid);
    return found == m_Properties.end() ? nullptr : found->second.get();
}

// An unknown uid counts as dead, so callers need no separate null check.
bool BattleProxy::IsDie(const std::string& uid) const {
    const BattlePropertyVO* vo = GetProperty(uid);
    return !vo || vo->hp <= 0;
}

// The path of a direct hit: filters first, then the loss of health, then fury, boss drops and
// death. The order matters because listeners to CHANGE_HP get the record itself and read the
// lowered hp from it.
void BattleProxy::TakeDamage(BattlePropertyVO* vo, BattlePropertyVO* src, float damageScale) {
    // A dead record takes no more hits: a second death would be announced twice.
    if (!vo || vo->isInvincible || vo->hp <= 0) return;
    const float now = engine::Time::time();
    // The protected time includes its end: after a hit at 10.0 with 0.5 seconds of protection, a
    // hit at 10.5 is dropped and one just after it counts.
    if (!(now > vo->lastDamageTime + vo->visibleTimeWhenHurt)) return;
    if (!src) {
        // Our choice: the damage intake always names the attacker; a hit without one is dropped.
        engine::Log::Warning("BattleProxy::TakeDamage: hit on {} without a source", vo->uid);
        return;
    }
    // A boss hit is capped at a health bar's edge; for others damage 15 at scale 1.5 takes 22.
    const int64_t damage = vo->npcType == NpcType::Boss
                               ? GetHitBossDamage(*vo, *src, damageScale)
                               : Truncated(static_cast<double>(src->damage.Value()) * damageScale);
    vo->hp -= damage;
    vo->lastDamageTime = now;
    SendNotification(CHANGE_HP, vo);
    AddFury(src->uid, src->hitFury.Value());
    // Checked before the death below, so drops due from the killing hit go out ahead of the death
    // notice.
    if (CurrentLevelType() == LevelType::Boss && vo->npcType == NpcType::Boss) CheckBossDrop(*vo);
    if (IsPlayer(*vo)) {
        PlayStrikeEffect();
        DataTableProxy* tables = Tables();
        if (vo->hp > 0) {
            if (tables) tables->Play(HitSound, AudioSourceType::SFX);
            return;
        }
        if (tables) tables->Play(DeathSound, AudioSourceType::SFX);
        // Buffs are stopped before the notice, so listeners to PLAYER_DIE see the record without
        // them.
        RemoveAllBuff(vo);
        AnnouncePlayerDeath(*vo);
        return;
    }
    if (vo->hp <= 0) MonsterTakeDeath(src, vo);
}

// The result is at least 1 because GetHitBossDamage divides by it. A bad row is logged once and
// remembered in reportedBarRows, which ClearData leaves alone.
int BattleProxy::HpBarCount(int npcId) {
    DataTableProxy* tables = Tables();
    const NpcConfigData* row =
        tables ? tables->GetVO<NpcConfigData>(GameConsts::DataTable::NPC, npcId) : nullptr;
    if (!row) return 1;
    if (row->hpBarCount >= 1) return row->hpBarCount;
    // Our choice: a boss row without bars counts as one bar.
    if (reportedBarRows.insert(npcId).second)
        engine::Log::Error("BattleProxy: NpcConfig_C {} has hpBarCount {}; counted as 1", npcId,
                           row->hpBarCount);
    return 1;
}

// Keeps one hit from crossing into the next health bar. With hpMax 1000 and 4 bars, a bar is 250:
// at hp 600 the current bar has 100 left, so a hit of 300 takes 100 and leaves 500.
int64_t BattleProxy::GetHitBossDamage(const BattlePropertyVO& vo, const BattlePropertyVO& src,
                                      float damageScale) {
    const int64_t d = Truncated(static_cast<double>(src.damage.Value()) * damageScale);
    const int64_t bar = static_cast<int64_t>(vo.hpMax.Value()) / HpBarCount(vo.npcId);
    if (bar <= 0) return d;  // our choice: a bar of 0 caps nothing
    const int64_t rest = vo.hp % bar;
    // No remainder means a full bar lies ahead: at hp 500 in the same example, up to 250 can be
    // taken.
    return rest == 0 ? std::min(d, bar) : std::min(d, rest);
}

// Returns the share of full health between drop steps, or 0 when boss drops are off. bossDropsOff
// only keeps the error from repeating; the share is read anew on each call.
float BattleProxy::BossDropShare() {
    GlobalDataProxy* globals = Globals();
    const float p = globals ? globals->GetGoldChallengeCfg().hpParcent : 0.0f;
    if (p > 0) return p;
    // Our choice: without a positive share there are no boss drops in this level.
    if (!bossDropsOff)
        engine::Log::Error("BattleProxy: gold challenge hpParcent is {}; boss drops are off", p);
    bossDropsOff = true;
    return 0;
}

void BattleProxy::CheckBossDrop(BattlePropertyVO& vo) {
    const float p = BossDropShare();
    if (p <= 0) return;
    const double M = vo.hpMax.Value();
    const double step = p * M;
    const double hp = static_cast<double>(vo.hp);
    // Nothing is due while health is at or above the next threshold.
    if (step <= 0 || vo.nextDropHp <= hp) return;
    // Less than one step below the threshold needs no search. With hpMax 1000, a share of 0.1 and
    // a threshold of 900, hp 850 ends here, while hp 550 goes on to the loop.
    if (vo.nextDropHp - hp < step) {
        SetBossDropHp(vo.uid, 1);
        return;
    }
    // The first step count whose threshold M - n x step is at or below hp; 0 for hp in [0, step).
    int n = 0;
    double c = 0;
    // Bounds the loop in case rounding keeps its condition from being met. The size of hp is added
    // so that health below 0 still finds its step.
    const int limit = static_cast<int>((M + std::fabs(hp)) / step) + 2;
    // For hp 550 with steps of 100, the thresholds 900, 800, 700 and 600 are still above it; n
    // stops at 5, where the threshold is 500.
    while ((c > hp || std::fabs(c - hp) >= step) && n < limit) {
        ++n;
        c = M - step * n;
    }
    SetBossDropHp(vo.uid, n);
}

// Has two uses. While nextDropIndex is 1 it only sets the first threshold, whatever `add` is;
// after that it sends drops and moves the threshold on. An `add` of 1 means one step further,
// other values are a step count measured from full health.
void BattleProxy::SetBossDropHp(const std::string& uid, int add) {
    if (CurrentLevelType() != LevelType::Boss) return;
    BattlePropertyVO* vo = GetProperty(uid);
    if (!vo) return;
    const float p = BossDropShare();
    if (p <= 0) return;
    const float M = vo->hpMax.Value();
    const int i = vo->nextDropIndex;
    if (i == 1) {
        vo->lastDropHp = M;
        vo->nextDropIndex = 2;
        // With hpMax 1000 and a share of 0.1, the first threshold is 900, and nothing drops yet.
        vo->nextDropHp = M - M * p;
        return;
    }
    GlobalDataProxy* globals = Globals();
    DataTableProxy* tables = Tables();
    const int pack = globals ? globals->GetGoldChallengeCfg().drop : 0;
    std::vector<DropItem> items;
    // The pack is opened once, so repeated sends below carry the same items.
    if (tables) items = DropPack::OpenPack(*tables, pack);
    // For an `add` of 5 at index 2 this gives 3 sends; the index becomes 5 and, at a share of 0.1,
    // the next threshold is half of full health.
    const int times = add == 1 ? 1 : add - i;
    vo->nextDropIndex = add == 1 ? i + 1 : add;
    for (int k = 0; k < times; ++k) SendDrop(items, uid);
    vo->nextDropHp = M - M * (p * static_cast<float>(vo->nextDropIndex));
}

void BattleProxy::SendDrop(const std::vector<DropItem>& items, const std::string& uid) {
    engine::Trace::Event("battle", "drop {} {}", uid, items.size());
    SendNotification(DROP_ITEM, items, uid);
}

void BattleProxy::AnnouncePlayerDeath(BattlePropertyVO& vo) {
    engine::Trace::Event("battle", "player die");
    SendNotification(PLAYER_DIE, &vo);
}

// Purely visual: without a loader or a main camera the hit goes on and no effect is shown.
void BattleProxy::PlayStrikeEffect() {
    AutoReleaseManager* loader = AutoReleaseManager::Instance();
    engine::Camera* camera = engine::Camera::main();
    if (!loader || !camera || !camera->sceneObject()) return;
    loader->LoadSceneObjectAsync(StrikeEffectPath, &camera->sceneObject()->transform(),
                                 [](engine::SceneObject* go, const std::any&) {
                                     // The load ends later and may bring no object.
                                     if (!go) return;
                                     CommonUtils::QualityAutoFit(go);
                                     // Set relative to the camera, which is the parent, so the
                                     // effect moves with the view.
                                     go->transform().localPosition = glm::vec3(0, 0, 6);
                                     RecycleAfter(go, StrikeEffectSeconds);
                                 });
}

// Damage from a buff's tick. Unlike TakeDamage it does not look at isInvincible or the time since
// the last hit, and leaves lastDamageTime as it was, so ticks neither respect nor start hit
// protection. It gives no hit fury, and `source` may be null.
void BattleProxy::TakeDamageByDot(BattlePropertyVO* target, BattlePropertyVO* source, int damage) {
    if (!target || target->hp <= 0) return;
    target->hp -= damage;
    SendNotification(CHANGE_HP, target);
    if (target->hp > 0) return;
    if (IsPlayer(*target)) {
        AnnouncePlayerDeath(*target);
        return;
    }
    MonsterTakeDeath(source, target);
    // An exploder waits for its blast to end it, but a tick leaves no blast to wait for.
    if (target->skillVO.Type == ExplodingSkill) TakeTrulyDeath(target);
}

// Sorts a death by type: who gets fury, where the drop comes from and which notice goes out.
// Called once hp is at or below 0; a null source only means that nobody gains fury.
void BattleProxy::MonsterTakeDeath(BattlePropertyVO* src, BattlePropertyVO* target) {
    if (!target) return;
    switch (target->npcType) {
        case NpcType::None:
        case NpcType::Common:
        case NpcType::Elite:
        case NpcType::Boss:
        case NpcType::BigCrystal:
            // Given before the exploder's early return, so the killer need not wait for the blast.
            // AddFury ignores the gain unless the killer is the player.
            if (src) AddFury(src->uid, target->fury);
            // The exploding skill ends the death itself when its blast is over.
            if (target->skillVO.Type == ExplodingSkill) return;
            TakeTrulyDeath(target);
            return;
        case NpcType::Hostage:
        case NpcType::StaticRoadblock:
            // The insert fails for a uid already in the set, which makes a repeated call harmless.
            // These types give neither fury nor drops.
            if (!announcedDeaths.insert(target->uid).second) return;
            RemoveAllBuff(target);
            AnnounceDeath(*target, MONSTER_DIE);
            return;
        case NpcType::GeneCrystal: {
            if (!announcedDeaths.insert(target->uid).second) return;
            if (src) AddFury(src->uid, target->fury);
            CrystalProxy* crystals = Crystals();
            const GeneCrystalPropertyVO* crystal =
                crystals ? crystals->GetGeneCrystalProperty(target->uid) : nullptr;
            // A gene crystal brings its drop id in its own record, not from the level's row, and 0
            // means none.
            if (crystal && crystal->drop != 0) DropItems(crystal->drop, *target);
            RemoveAllBuff(target);
            AnnounceDeath(*target, GENECRYSTAL_DIE);
            return;
        }
    }
}

void BattleProxy::AnnounceDeath(BattlePropertyVO& target, const char* notification) {
    engine::Trace::Event("battle", "die {} {} {}", target.npcId, target.uid,
                         static_cast<int>(target.npcType));
    SendNotification(notification, &target);
}

// Ends an enemy's death: picks the drop from the level, sends it, stops the buffs and then
// announces MONSTER_DIE. The set lets it be called again for the same uid without a second drop or
// notice.
void BattleProxy::TakeTrulyDeath(BattlePropertyVO* target) {
    if (!target || !announcedDeaths.insert(target->uid).second) return;
    int dropId = 0;
    const LevelType type = CurrentLevelType();
    // The main level takes its row from the player's current chapter and stage, challenges take
    // theirs by level type. A missing profile or row leaves dropId at 0, so the death is announced
    // without a drop.
    if (type == LevelType::MainLevel) {
        ChapterProxy* chapters = Chapters();
        auto* character =
            engine::Facade::Instance().RetrieveProxy<CharacterProxy>(CharacterProxy::NAME);
        const PlayerDataVO* profile = character ? character->player() : nullptr;
        const ChapterData* row = chapters && profile
                                     ? chapters->GetStageData(profile->chapter, profile->stage)
                                     : nullptr;
        if (row) SetDropId(*row, *target, dropId);
    } else if (type != LevelType::Test) {
        DataTableProxy* tables = Tables();
        const ChallengeAttribute* row = tables ? tables->GetChallengeDataWithType(type) : nullptr;
        if (row) SetDropId(*row, *target, dropId);
    }
    if (dropId != 0) DropItems(dropId, *target);
    RemoveAllBuff(target);
    AnnounceDeath(*target, MONSTER_DIE);
}

void BattleProxy::SetDropId(const LevelData& levelData, const BattlePropertyVO& vo, int& dropId) {
    switch (vo.npcType) {
        case NpcType::Common:
            dropId = levelData.CommonDrop;
            return;
        case NpcType::Elite:
            dropId = levelData.EliteDrop;
            return;
        case NpcType::Boss:
        // A big crystal shares the boss drop.
        case NpcType::BigCrystal:
            dropId = levelData.BossDrop;
            return;
        default:
            dropId = 0;
            // A roadblock without a drop is normal and is not logged; other types reaching this
            // point are.
            if (vo.npcType != NpcType::StaticRoadblock)
                engine::Log::Error("怪物类型出错,类型为{}", static_cast<int>(vo.npcType));
            return;
    }
}

// Opens the pack and fits it to the running tasks: with a score task its own pack is added,
// without one the score items are taken out. What is left goes out as one DROP_ITEM.
void BattleProxy::DropItems(int dropId, const BattlePropertyVO& target) {
    DataTableProxy* tables = Tables();
    if (!tables) return;
    std::vector<DropItem> items = DropPack::OpenPack(*tables, dropId);
    const TaskPropertyVO* scoreTask = nullptr;
    if (TaskProxy* tasks = Tasks())
        for (TaskPropertyVO* task : tasks->GetReciveTasks())
            if (task && task->taskType == TaskType::integral) {
                // The first received score task decides; later ones add no pack.
                scoreTask = task;
                break;
            }
    if (scoreTask) {
        std::vector<DropItem> extra = DropPack::OpenPack(*tables, scoreTask->taskDrop);
        items.insert(items.end(), extra.begin(), extra.end());
    } else {
        // Score items drop only while a score task runs.
        std::erase_if(items, [](const DropItem& item) {
            return item.vo && item.vo->ItemType == ItemType::Integral;
        });
    }
    // Filtering may leave nothing, and then no notice is sent.
    if (!items.empty()) SendDrop(items, target.uid);
}

void BattleProxy::AddHp(const std::string& uid, int value) {
    AddHp(GetProperty(uid), value);
}

void BattleProxy::AddHp(BattlePropertyVO* vo, int value) {
    // At or above full health a heal does nothing.
    if (!vo || !(vo->hpMax.Value() > static_cast<float>(vo->hp))) return;
    // Unclamped on purpose: a heal may lift health above its maximum.
    vo->hp += value;
    // Heals of other entities change hp without a CHANGE_HP.
    if (IsPlayer(*vo)) SendNotification(CHANGE_HP, vo);
}

// Only the player's fury is changed here, so callers may pass any attacker's uid without checking
// it.
void BattleProxy::AddFury(const std::string& uid, float value) {
    if (uid != playerGUID) return;
    BattlePropertyVO* vo = GetProperty(uid);
    if (!vo) return;
    // Gains are ignored while the fury skill runs, but negative values pass, so fury can still be
    // drained.
    if (value >= 0 && vo->onSkill) return;
    // Held between 0 and 100: 95 plus 10 gives 100. The notice goes out even if the value did not
    // move.
    vo->fury = std::clamp(vo->fury + value, 0.0f, 100.0f);
    SendNotification(CHANGE_FURY, vo);
}

void BattleProxy::AddGold(const std::string& uid, int64_t value) {
    if (uid != playerGUID) return;
    BattlePropertyVO* vo = GetProperty(uid);
    if (!vo) return;
    vo->gold += value;
    SendNotification(CHANGE_GOLD, vo);
}

// Matches the targetType of the config row, not the record's own npcType, and includes dead
// records. The pointers remain the proxy's and last until ClearData.
std::vector<BattlePropertyVO*> BattleProxy::GetNpcPropertyWithAtkType(NpcType atkType) {
    std::vector<BattlePropertyVO*> result;
    DataTableProxy* tables = Tables();
    if (!tables) return result;
    for (auto& [uid, vo] : m_Properties) {
        const NpcConfigData* row =
            tables->GetVO<NpcConfigData>(GameConsts::DataTable::NPC, vo->npcId);
        if (row && row->targetType == atkType) result.push_back(vo.get());
    }
    return result;
}

int BattleProxy::GetAliveHostageCount() const {
    return static_cast<int>(GetAliveHostageDataVO().size());
}

std::vector<BattlePropertyVO*> BattleProxy::GetAliveHostageDataVO() const {
    std::vector<BattlePropertyVO*> result;
    for (const auto& [uid, vo] : m_Properties)
        if (vo->npcType == NpcType::Hostage && vo->hp > 0) result.push_back(vo.get());
    return result;
}

// ---- buffs

void BattleProxy::AddBuff(Entity* entity, int buffId, float duration, BattlePropertyVO* src) {
    BattlePropertyVO* vo = entity ? GetProperty(entity->GUID) : nullptr;
    if (!vo) return;
    AddBuffWithRow(entity, *vo, buffId, duration, src);
}

// The time comes from the receiver's own buffDuration. There is no source, so a death by this
// buff's ticks gives nobody fury.
void BattleProxy::AddDropItemBuff(Entity* entity, int buffId) {
    BattlePropertyVO* vo = entity ? GetProperty(entity->GUID) : nullptr;
    if (!vo) return;
    AddBuffWithRow(entity, *vo, buffId, vo->buffDuration.Value(), nullptr);
}

// Keeps one buff per group on a record: a second one of the group reuses the running object,
// otherwise a new one is made, started and announced. Callers pass a non-null entity.
void BattleProxy::AddBuffWithRow(Entity* entity, BattlePropertyVO& vo, int buffId, float duration,
                                 BattlePropertyVO* src) {
    DataTableProxy* tables = Tables();
    const BuffConfigData* row =
        tables ? tables->GetVO<BuffConfigData>(GameConsts::DataTable::Buff, buffId) : nullptr;
    if (!row) {
        engine::Log::Error("BattleProxy::AddBuff: no BuffConfig_C row {}", buffId);
        return;
    }
    engine::Transform* parent = entity->transform();
    auto running = vo.buffList.find(row->Group);
    if (running != vo.buffList.end() && running->second) {
        BuffDataVO& buff = *running->second;
        // Another row of the group swaps its change: the old one is undone, the new applied.
        buff.ApplyChange(-1);
        // From here the old row is gone, which is why its change had to be undone first.
        buff.id = buffId;
        buff.buffConfig = *row;
        buff.time = duration;
        buff.ApplyChange(+1);
        buff.Reset();
    } else {
        auto created = std::make_unique<BuffDataVO>(buffId, duration);
        BuffDataVO& buff = *created;
        buff.buffConfig = *row;
        buff.vo = &vo;
        buff.src = src;
        // Stored before it starts, because BuffStopCallback looks for the buff in this list. The
        // reference stays valid, since only the ownership moves.
        vo.buffList[row->Group] = std::move(created);
        buff.Start([this](BuffDataVO& b) { BuffStopCallback(b); },
                   [this](BuffDataVO& b) { BuffTriggerCallback(b); });
        engine::Trace::Event("battle", "buff add {} {}", buffId, vo.uid);
        SendNotification(ADD_BUFF, &buff);
        // The lasting effect is loaded for a new buff only; the opening effect further down also
        // plays when a running buff is renewed.
        if (row->DurationEffect > 0 && parent) {
            const EffectConfigData* effect =
                tables->GetVO<EffectConfigData>(GameConsts::DataTable::Effect, row->DurationEffect);
            if (effect) buff.LoadDurationEffect(effect->StrResPath, parent);
        }
    }
    if (row->OpenEffect > 0) LoadBuffEffect(row->OpenEffect, parent);
}

void BattleProxy::LoadBuffEffect(int effectId, engine::Transform* parent) {
    DataTableProxy* tables = Tables();
    AutoReleaseManager* loader = AutoReleaseManager::Instance();
    if (!tables || !loader || !parent) return;
    const EffectConfigData* effect =
        tables->GetVO<EffectConfigData>(GameConsts::DataTable::Effect, effectId);
    if (!effect) return;
    // The duration travels as the load's user data and is read back as a float in
    // OnBuffEffectLoaded, so both ends must keep that type.
    loader->LoadSceneObjectAsync(effect->StrResPath, parent, &BattleProxy::OnBuffEffectLoaded,
                                 effect->Duration);
}

void BattleProxy::OnBuffEffectLoaded(engine::SceneObject* go, const std::any& userdata) {
    if (!go) return;
    CommonUtils::QualityAutoFit(go);
    // The pointer form of any_cast gives null on another type instead of throwing; the effect then
    // gets 0 seconds.
    const float* seconds = std::any_cast<float>(&userdata);
    RecycleAfter(go, seconds ? *seconds : 0.0f);
}

void BattleProxy::RemoveBuff(const std::string& uid, int buffId) {
    RemoveBuff(GetProperty(uid), buffId);
}

// The id only leads to the group. Whatever buff of that group is running is stopped, even if it
// came from another row.
void BattleProxy::RemoveBuff(BattlePropertyVO* vo, int buffId) {
    if (!vo) return;
    DataTableProxy* tables = Tables();
    const BuffConfigData* row =
        tables ? tables->GetVO<BuffConfigData>(GameConsts::DataTable::Buff, buffId) : nullptr;
    if (!row) {
        engine::Log::Error("BattleProxy::RemoveBuff: no BuffConfig_C row {}", buffId);
        return;
    }
    auto running = vo->buffList.find(row->Group);
    if (running != vo->buffList.end() && running->second) running->second->Stop();
}

void BattleProxy::RemoveAllBuff(const std::string& uid) {
    RemoveAllBuff(GetProperty(uid));
}

void BattleProxy::RemoveAllBuff(BattlePropertyVO* vo) {
    if (!vo) return;
    // Stopping removes from the list, so the walk goes over the groups taken first.
    std::vector<int> groups;
    for (const auto& [group, buff] : vo->buffList) groups.push_back(group);
    for (int group : groups) {
        // Looked up again for each group, because an earlier stop may have changed the list.
        auto running = vo->buffList.find(group);
        if (running != vo->buffList.end() && running->second) running->second->Stop();
    }
}

// Applies one tick. Types 8 and 10 heal, 9 and 11 hurt; the first of each pair uses the value as
// it stands, the second as a percentage of full health.
void BattleProxy::BuffTriggerCallback(BuffDataVO& buffData) {
    BattlePropertyVO* target = buffData.vo;
    if (!target) return;
    const int v4 = buffData.buffConfig.BuffValue.Get(4);
    const auto share = [&] {
        // With full health 550 and a value of 3 this gives 16, the fraction being cut off.
        return static_cast<int>(static_cast<double>(target->hpMax.Value()) * v4 / 100.0);
    };
    switch (buffData.buffConfig.Type) {
        case 8:
            AddHp(target, v4);
            break;
        case 9:
            // The tick may kill the target and so stop this very buff, so buffData must not be
            // read after this call.
            TakeDamageByDot(target, buffData.src, v4);
            break;
        case 10:
            AddHp(target, share());
            break;
        case 11:
            TakeDamageByDot(target, buffData.src, share());
            break;
        default:
            break;
    }
}

// Takes a stopped buff out of its record: end effect first, then removal from the list, release
// and the notice. The buff has to outlive the notice, since listeners receive a pointer to it.
void BattleProxy::BuffStopCallback(BuffDataVO& buffData) {
    BattlePropertyVO* target = buffData.vo;
    if (!target) return;
    if (buffData.buffConfig.EndEffect > 0) {
        const std::string uid = target->uid;
        EntityManager* entities = EntityManager::Instance();
        // Found by uid among living entities, so the end effect is left out once the owner is
        // gone.
        Entity* entity =
            entities
                ? entities->FindEntity([&](Entity* e) { return e && e->IsAlive && e->GUID == uid; })
                : nullptr;
        if (entity) LoadBuffEffect(buffData.buffConfig.EndEffect, entity->transform());
    }
    auto running = target->buffList.find(buffData.buffConfig.Group);
    std::unique_ptr<BuffDataVO> owned;
    // Compares the object itself, so another buff now holding the group's place is not removed by
    // mistake.
    if (running != target->buffList.end() && running->second.get() == &buffData) {
        // Ownership is taken out before the erase, which would otherwise destroy the buff while it
        // is still in use.
        owned = std::move(running->second);
        target->buffList.erase(running);
    }
    buffData.Release();
    engine::Trace::Event("battle", "buff remove {} {}", buffData.id, target->uid);
    SendNotification(REMOVE_BUFF, &buffData);
    // `owned` ends the buff's life here, after every listener has seen it.
}

}  // namespace game
