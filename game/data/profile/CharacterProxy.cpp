/*
 * Loads or creates the player profile, applies the daily reset and runs stamina recovery against
 * the wall clock. Registration looks up the other proxies first, because loading uses them for
 * repair, challenge counts and feature unlocks. Profiles are owned by m_Characters; playerVO is a
 * borrowed pointer into that map and may be null, which is why methods test it before use. Changes
 * are made in memory and marked by saveFlag, then a repeating task or an immediate save writes the
 * whole profile. Stamina has a task of its own, which ends at the maximum and is started again
 * once the stock drops below it.
 */
#include "game/data/profile/CharacterProxy.h"

#include "engine/core/Clock.h"
#include "engine/core/Guid.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Saturating.h"
#include "engine/core/Trace.h"
#include "engine/mvc/Facade.h"
#include "framework/kit/TimerManager.h"
#include "game/data/profile/GlobalDataProxy.h"
#include "game/data/profile/PlayerDataConfig.h"
#include "game/data/profile/ProfileRepair.h"
#include "game/data/profile/UIEffectRequestProxy.h"
#include "game/data/save/PersistentDataProxy.h"
#include "game/data/tables/ChapterProxy.h"
#include "game/data/tables/DataTableProxy.h"
#include "game/data/tables/GameConsts.h"
#include "game/data/tables/GuideDataVO.h"

#include <algorithm>

namespace game {

using engine::DateTime;

// Local time, not UTC, because the daily boundary is an hour of the player's own day. Stored
// timestamps are compared with this value, so they must come from the same clock.
int64_t CharacterProxy::Now() {
    return engine::Clock::LocalTicks();
}

// Replaces only the time of day, so the result may lie before or after `ticks`: 02:00 gives 04:00
// later that day, 23:00 gives 04:00 earlier that day. Callers shift it by a day where they need
// to.
int64_t CharacterProxy::ResetTimeOfDay(int64_t ticks) {
    DateTime day = DateTime::FromTicks(ticks);
    day.hour = GameConsts::DAILY_REST_TIME;
    day.minute = 0;
    day.second = 0;
    day.millisecond = 0;
    return day.ToTicks();
}

void CharacterProxy::OnRegister() {
    engine::Facade& facade = engine::Facade::Instance();
    dataProxy = facade.RetrieveProxy<DataTableProxy>("DataTableProxy");
    saveProxy = facade.RetrieveProxy<PersistentDataProxy>("PersistentDataProxy");
    transcriptProxy = facade.RetrieveProxy<UIEffectRequestProxy>(UIEffectRequestProxy::NAME);
    globalProxy = facade.RetrieveProxy<GlobalDataProxy>("GlobalDataProxy");
    chapterProxy = facade.RetrieveProxy<ChapterProxy>(ChapterProxy::NAME);
    // The pointers above must be set by now: loading reads the file through saveProxy, repairs it
    // with dataProxy and chapterProxy, and takes try counts from globalProxy.
    LoadPlayerData();
    SetZombieCrazeData();
}

void CharacterProxy::OnRemove() {
    dataProxy = nullptr;
    saveProxy = nullptr;
    StopTimer(saveTask);
    // The stamina tick looks the proxy up by name, but a removed proxy should not keep one.
    StopTimer(staminaTimer);
}

// Resetting the handle matters as much as stopping the task: SavePlayerData takes a set saveTask
// for a running one and would not start another.
void CharacterProxy::StopTimer(TimerHandle& handle) {
    if (TimerTask* task = handle.Get()) task->Stop();
    handle.Reset();
}

void CharacterProxy::LoadPlayerData() {
    std::optional<PlayerDataVO> saved;
    if (saveProxy && saveProxy->ExistFile(PersistentKey))
        saved = saveProxy->ReadFile<PlayerDataVO>(PersistentKey);
    if (saved && !RepairLoaded(*saved)) {
        engine::Log::Error(
            "CharacterProxy::LoadPlayerData: the saved profile has no weapon to mount; it is "
            "kept aside and a new player starts");
        // Must happen before the new player's first save, which writes under the same key.
        // Clearing `saved` then lets the flow fall through to the new-player branch.
        saveProxy->SetAside(PersistentKey, "no weapon to mount");
        saved.reset();
    }
    if (saved) {
        playerVO = SetCharacterVO(std::make_unique<PlayerDataVO>(std::move(*saved)));
        engine::Trace::Event("profile", "loaded chapter={} stage={} level={} gold={} diamonds={}",
                             playerVO->chapter, playerVO->stage, playerVO->level, playerVO->gold,
                             playerVO->diamond);
        // Adding the gold and clearing the debt reach the file in one write, so a later start that
        // reads it does not pay again.
        SettleOwedResult();
        UpdatePlayerDataVOWithTime();
        OnDailyTaskCurrScoreChange(DailyTaskType::DailySignIn);
        InitFuncUnlockState();
        return;
    }
    InitPlayerData();
    if (!playerVO) return;
    engine::Trace::Event("profile", "created chapter={} stage={}", playerVO->chapter,
                         playerVO->stage);
    // The first day's limits and tasks are filled unconditionally here, and the next boundary is
    // set after them, instead of going through the time check in UpdatePlayerDataVOWithTime.
    RefreshBagAdLimitData();
    RefreshStaminaRecover(true);
    RefreshChallengeData();
    RefreshDailyTask();
    playerVO->todyLoadedFistFloatingBox = false;
    SetNextRefreshTimeStamp();
    SavePlayerData(false);
    // Comes after RefreshDailyTask, which sets each task's currentValue to 0 and would wipe
    // progress recorded earlier.
    OnDailyTaskCurrScoreChange(DailyTaskType::DailySignIn);
    InitFuncUnlockState();
}

PlayerDataVO CharacterProxy::NewPlayer() {
    PlayerDataVO vo;
    if (std::optional<PlayerDataConfig> start = PlayerDataConfig::Load())
        vo = start->data.Clone();
    else
        engine::Log::Error(
            "CharacterProxy::InitPlayerData: no \"PlayerData\" settings; the new "
            "profile starts from defaults");
    // Recovery counts from this moment. A timestamp of 0 would make the elapsed time enormous, and
    // the first RefreshStaminaRecover would fill the stock at once.
    vo.lastStaminaRecoverTimestamp = Now();
    return vo;
}

bool CharacterProxy::RepairLoaded(PlayerDataVO& vo) const {
    PlayerDataVO fresh = NewPlayer();
    fresh.uid.clear();  // drawn by the repair only when the save's own is unusable
    ProfileRepair repair(fresh, dataProxy, chapterProxy);
    return repair.Repair(vo);
}

void CharacterProxy::SettleOwedResult() {
    if (!playerVO || !playerVO->owedResult.IsOwed()) return;
    // The result window never paid it: the plain gold, once.
    const OwedResultData owed = playerVO->owedResult;
    playerVO->gold = engine::Saturating::Add(playerVO->gold, owed.gold);
    playerVO->owedResult = OwedResultData{};
    engine::Trace::Event("profile", "settled {} gold={}", owed.stage, owed.gold);
    SavePlayerData(true);
}

void CharacterProxy::OweLevelResult(int stage, int64_t gold, bool videoOffered) {
    if (!playerVO) return;
    // Our choice: a result still owed from before is paid plainly rather than written over.
    SettleOwedResult();
    // With 500 still owed and a new result of 200, the 500 has just gone to the player's gold and
    // 200 becomes the new debt. Negative gold is stored as 0. This line asks for no save, so the
    // caller must do so once the level's other changes are in.
    playerVO->owedResult = OwedResultData{stage, std::max<int64_t>(gold, 0), videoOffered};
}

void CharacterProxy::PayOwedResult(int64_t gold) {
    if (!playerVO) return;
    // The amount is the caller's, not owedResult.gold, so that a multiplied reward can be paid.
    // The addition saturates, so a huge total stops at the type's limit instead of wrapping round.
    playerVO->gold = engine::Saturating::Add(playerVO->gold, gold);
    playerVO->owedResult = OwedResultData{};
    SavePlayerData(true);
}

bool CharacterProxy::SetNextStageAfterWin() {
    if (!playerVO || !chapterProxy) return false;
    int nextChapter = 0;
    int nextStage = 0;
    // A result of 0 or less means there is no following stage. The answer lands in locals first,
    // so the profile's next stage keeps its old value in that case.
    if (chapterProxy->GetNextStageIndex(playerVO->chapter, playerVO->stage, nextChapter, nextStage,
                                        1) <= 0)
        return false;
    // The home screen promotes it; the current stage stays as it is.
    playerVO->nextChapter = nextChapter;
    playerVO->nextStage = nextStage;
    return true;
}

void CharacterProxy::InitPlayerData() {
    auto vo = std::make_unique<PlayerDataVO>(NewPlayer());
    // The uid must be drawn before SetCharacterVO files the profile under Key(), because
    // ImmediatelySave looks it up by uid. Changing the uid of a stored profile would make that
    // lookup fail and stop its saves.
    vo->uid = engine::Guid::NewGuid();
    vo->dropRandomNum = engine::Random::Range(0, 99);
    playerVO = SetCharacterVO(std::move(vo));
    InitSignInDataVo();
}

void CharacterProxy::InitSignInDataVo() {
    if (!playerVO) return;
    const int64_t now = Now();
    int64_t start = ResetTimeOfDay(now);
    // Before 04:00 the player's day is still the previous one: at 02:00 on the 10th the start
    // becomes 04:00 on the 9th, while at 05:00 it stays 04:00 on the 10th.
    if (now < start) start -= DateTime::TicksPerDay;
    playerVO->signData.fistSignInTimeTick = start;
    playerVO->signData.lastReceivedTimeTick = start;
}

// Unlock states live in globalProxy and are worked out from the profile's progress on loading.
// This method only switches them on, so it can run again without locking anything.
void CharacterProxy::InitFuncUnlockState() {
    if (!playerVO || !globalProxy) return;
    auto unlockAll = [this](const IntMap<int>& keys) {
        // Keys 1..count, as the tables write item lists.
        for (int k = 1; k <= static_cast<int>(keys.size()); ++k)
            if (const int* key = keys.Find(k))
                globalProxy->SetFuncUnlockState(static_cast<FuncUnlock>(*key), true);
    };
    if (chapterProxy) {
        const int position = chapterProxy->GetStageIndex(playerVO->chapter, playerVO->stage);
        for (int c = 1; c <= playerVO->chapter; ++c) {
            const std::vector<ChapterData>* stages = chapterProxy->GetChapterData(c);
            if (!stages) continue;
            for (const ChapterData& row : *stages) {
                // Earlier chapters count in full, the current one up to the player's position. At
                // chapter 2, position 3, this takes all rows of chapter 1 and those of chapter 2
                // up to Level_Num 3. Stopping at the first larger number relies on rows in
                // ascending order.
                if (c == playerVO->chapter && row.Level_Num > position) break;
                unlockAll(row.FuncUnlock);
            }
        }
    }
    if (!dataProxy) return;
    for (int guideId : playerVO->completedGuidance)
        if (const GuideDataVO* guide =
                dataProxy->GetVO<GuideDataVO>(GameConsts::DataTable::Guidance, guideId))
            unlockAll(guide->FuncUnlock);
}

void CharacterProxy::SavePlayerData(bool immediately) {
    saveFlag = true;
    if (immediately) {
        ImmediatelySave();
        return;
    }
    // One task serves all deferred saves: ten changes between two ticks set the same flag and lead
    // to one write. It keeps running when nothing is due, as ImmediatelySave returns early while
    // saveFlag is clear.
    if (saveTask) return;
    // Scaled time on purpose: at time scale 0 the tick waits, and the pause save covers it.
    if (TimerManager* timers = TimerManager::Instance())
        saveTask = timers->AddRepeatTask(1, 1, 0, [] {
            // Looked up by name instead of capturing `this`, so a tick that outlives the proxy's
            // registration finds nothing and does no work.
            if (auto* self =
                    engine::Facade::Instance().RetrieveProxy<CharacterProxy>(CharacterProxy::NAME))
                self->ImmediatelySave();
            return false;
        });
}

// Every path returns false; whether the write succeeded shows in SaveFlag().
bool CharacterProxy::ImmediatelySave() {
    if (!saveFlag || !playerVO) return false;
    PlayerDataVO* vo = GetCharacterVO(playerVO->uid);
    if (!vo || !saveProxy) return false;
    // The flag stays set until the store has written the file, so a failed write is retried
    // by the next tick instead of passing for a success.
    // The store reports each reason once; a retry every second stays quiet.
    if (saveProxy->WriteFile(PersistentKey, *vo)) {
        saveFlag = false;
        engine::Trace::Event("profile", "saved");
    }
    return false;
}

void CharacterProxy::UpdatePlayerDataVOWithTime() {
    if (!playerVO) return;
    // Compares with one stored boundary and does not count days, so a player back after three days
    // gets a single refresh. The boundary must be moved inside this branch, or each later call
    // would reset the day's progress again.
    if (Now() >= playerVO->nextRefreshTimestamp) {
        RefreshBagAdLimitData();
        RefreshChallengeData();
        playerVO->vipEveryDayRewardIsReceived = false;
        RefreshDailyTask();
        SetNextRefreshTimeStamp();
        RefreshShopLimit();
        playerVO->todyLoadedFistFloatingBox = false;
        // Minutes are enough: the boundary is always a whole 04:00.
        engine::Trace::Event(
            "profile", "daily-refresh next={}",
            engine::DateTime::FromTicks(playerVO->nextRefreshTimestamp).ToString().substr(0, 16));
    }
    // Runs on every call, not just at the boundary, to credit the points that fell due while the
    // game was closed.
    RefreshStaminaRecover(true);
    SavePlayerData(false);
}

void CharacterProxy::SetNextRefreshTimeStamp() {
    if (!playerVO) return;
    const int64_t now = Now();
    int64_t next = ResetTimeOfDay(now);
    // Keeps the boundary strictly in the future: at 02:00 it is today's 04:00, but at exactly
    // 04:00 it is tomorrow's, so a refresh just done is not repeated.
    if (now >= next) next += DateTime::TicksPerDay;
    playerVO->nextRefreshTimestamp = next;
}

void CharacterProxy::RefreshBagAdLimitData() {
    if (!playerVO) return;
    if (playerVO->bagAdLimitData)
        playerVO->bagAdLimitData->limitTimes = playerVO->bagAdLimitData->limitMaxTimes;
    SavePlayerData(false);
}

void CharacterProxy::RefreshChallengeData() {
    if (!playerVO) return;
    for (ChallengeData& entry : playerVO->challenge) {
        const int count = globalProxy ? globalProxy->GetChallengeUpdateCount(entry.LevelType) : -1;
        // -1 is "no count configured"; as tries left it would read as a broken save.
        if (count < 0)
            engine::Log::Error(
                "CharacterProxy::RefreshChallengeData: no daily try count configured for "
                "challenge type {}; the player gets 0 tries",
                static_cast<int>(entry.LevelType));
        entry.remainingTimes = std::max(count, 0);
    }
}

// Like RefreshChallengeData, this asks for no save; the callers in this file do so afterwards.
void CharacterProxy::RefreshDailyTask() {
    if (!playerVO) return;
    for (DailyTaskData& task : playerVO->dailyTask) {
        task.taskStatus = DailyTaskStatus::Unfinished;
        task.currentValue = 0;
    }
    playerVO->currDailyTaskScore = 0;
    for (game::DailyTaskReward& reward : playerVO->dailyTaskReward) {
        reward.canReceived = false;
        reward.isReceived = false;
    }
}

void CharacterProxy::RefreshShopLimit() {
    if (!playerVO) return;
    const int64_t now = Now();
    // An entry whose timestamp still lies ahead keeps its remaining count. The timestamp itself is
    // not moved here.
    for (game::ShopLimitData& limit : playerVO->shopLimitData)
        if (limit.timestamp < now) limit.limitTimes = limit.limitMaxTimes;
    SavePlayerData(false);
}

void CharacterProxy::RefreshFistFloatingBox() {
    if (playerVO) playerVO->todyLoadedFistFloatingBox = false;
}

void CharacterProxy::RefreshVipDaliyReward() {
    if (playerVO) playerVO->vipEveryDayRewardIsReceived = false;
}

// This getter and those below fall back to an empty string or 0 without a profile, so callers
// cannot tell a missing profile from a real 0.
std::string CharacterProxy::PlayerGUID() const {
    return playerVO ? playerVO->uid : std::string();
}
int CharacterProxy::Stage() const {
    return playerVO ? playerVO->stage : 0;
}
int CharacterProxy::Chapter() const {
    return playerVO ? playerVO->chapter : 0;
}
int CharacterProxy::NextStage() const {
    return playerVO ? playerVO->nextStage : 0;
}
int CharacterProxy::NextChapter() const {
    return playerVO ? playerVO->nextChapter : 0;
}
int CharacterProxy::Hp() const {
    return playerVO ? playerVO->health : 0;
}
float CharacterProxy::Speed() const {
    return playerVO ? playerVO->speed : 0;
}
int CharacterProxy::DorpRandomNum() const {
    return playerVO ? playerVO->dropRandomNum : 0;
}
int CharacterProxy::PlayerOccData() const {
    return playerVO ? playerVO->playerOccScore : 0;
}

// Takes ownership in every case: a refused `vo` is destroyed on return, so callers must go on with
// the returned pointer. A known key is refused when the names match and replaced when they differ.
PlayerDataVO* CharacterProxy::SetCharacterVO(std::unique_ptr<PlayerDataVO> vo) {
    if (!vo) return nullptr;
    const std::string key = vo->Key();
    auto it = m_Characters.find(key);
    if (it == m_Characters.end())
        return m_Characters.emplace(key, std::move(vo)).first->second.get();
    if (it->second->name == vo->name) {
        engine::Log::Error("Duplicate vo: {}", key);
        return it->second.get();
    }
    // Must come before the move, which destroys the old profile and would leave playerVO dangling.
    // The new address stays valid, since moving a unique_ptr does not move the object.
    if (playerVO == it->second.get()) playerVO = vo.get();
    it->second = std::move(vo);
    return it->second.get();
}

PlayerDataVO* CharacterProxy::GetCharacterVO(const std::string& key) const {
    auto it = m_Characters.find(key);
    return it == m_Characters.end() ? nullptr : it->second.get();
}

bool CharacterProxy::RemoveCharacterVO(const std::string& key, std::unique_ptr<PlayerDataVO>& vo) {
    auto it = m_Characters.find(key);
    if (it == m_Characters.end()) return false;
    vo = std::move(it->second);
    m_Characters.erase(it);
    // Ownership has passed to the caller, who may destroy the profile at any time, so playerVO
    // must let go of it. For an unknown key `vo` is left untouched.
    if (playerVO == vo.get()) playerVO = nullptr;
    return true;
}

std::string CharacterProxy::GetName(const std::string& uid) const {
    const PlayerDataVO* vo = GetCharacterVO(uid);
    return vo ? vo->name : std::string();
}

void CharacterProxy::SetName(const std::string& uid, const std::string& name) {
    PlayerDataVO* vo = GetCharacterVO(uid);
    if (!vo) return;
    vo->name = name;
    SendNotification(CHARACTER_CHANGE_NAME, vo, uid);
}

// ---- stamina clock

int32_t CharacterProxy::Stamina() const {
    return playerVO ? playerVO->stamina : 0;
}

// The term is over at the exact expiry tick. A missing profile counts as expired, so MaxStamina
// falls back to the ordinary limit.
bool CharacterProxy::VIPIsExpired() const {
    return !playerVO || Now() >= playerVO->vipExpiredTimestamp;
}

int32_t CharacterProxy::MaxStamina() const {
    return VIPIsExpired() ? GameConsts::MAX_STAMINA : GameConsts::MAX_STAMINA_VIP;
}

// A tick that ends by itself does not clear staminaTimer, so a handle that still yields a task is
// not enough and IsStopped must be asked too.
bool CharacterProxy::HasStaminaTick() const {
    const TimerTask* task = staminaTimer.Get();
    return task && !task->IsStopped();
}

void CharacterProxy::RefreshStaminaRecover(bool resetTimer) {
    if (!playerVO || playerVO->stamina >= MaxStamina()) return;
    const int64_t now = Now();
    // Whole seconds, rounded towards zero. The saturating subtraction keeps an extreme stored
    // timestamp from overflowing.
    const int64_t elapsed = engine::Saturating::Sub(now, playerVO->lastStaminaRecoverTimestamp) /
                            DateTime::TicksPerSecond;
    if (elapsed < 0) {
        // The clock went back. Count from now, or a corrected clock would stall recovery for
        // as long as it had been ahead.
        playerVO->lastStaminaRecoverTimestamp = now;
        SavePlayerData(false);
    } else if (elapsed >= GameConsts::STAMINA_RECOVER_TIME) {
        // If a point took 300 seconds, 650 elapsed seconds would give 650 / 300 = 2 points. Narrow
        // keeps a very long absence within int, and PlayerAddStamina limits the stock and sees to
        // the tick, hence the return.
        PlayerAddStamina(
            engine::Saturating::Narrow<int>(elapsed / GameConsts::STAMINA_RECOVER_TIME),
            resetTimer);
        return;
    }
    // Below the maximum with no point due yet: without a tick the stock would only refill
    // after the next spend.
    if (!HasStaminaTick()) StartStaminaTick();
}

void CharacterProxy::PlayerAddStamina(int count, bool restTimer) {
    if (!playerVO) return;
    // Summed in 64 bits so that a large count cannot overflow. Spending 5 from a stock of 3 gives
    // -2, which is refused as a whole: no change, no notification, no save.
    const int64_t sum = static_cast<int64_t>(playerVO->stamina) + count;
    if (sum < 0) {
        engine::Log::Error("PlayerAddStamina: stamina would fall below zero, stamina = {}", sum);
        return;
    }
    const int32_t maximum = MaxStamina();
    const int64_t now = Now();
    if (count > 0) playerVO->lastStaminaRecoverTimestamp = now;
    // Spending a full stock starts the recovery count; a stock above the maximum is full too,
    // or the hours it spent there would come back as points at once.
    if (count < 0 && playerVO->stamina >= maximum) playerVO->lastStaminaRecoverTimestamp = now;
    playerVO->stamina = static_cast<int32_t>(std::clamp<int64_t>(sum, 0, maximum));
    SendNotification(UPDATE_STAMINA);
    if (playerVO->stamina < maximum) {
        if (playerVO->lastStaminaRecoverTimestamp == 0) playerVO->lastStaminaRecoverTimestamp = now;
        // With restTimer false a running tick is left alone. StaminaTick relies on this, because
        // it runs inside that very task; true replaces the tick with a new one.
        if (HasStaminaTick()) {
            if (!restTimer) {
                SavePlayerData(false);
                return;
            }
            StopTimer(staminaTimer);
        }
        StartStaminaTick();
    }
    SavePlayerData(false);
}

void CharacterProxy::StartStaminaTick() {
    TimerManager* timers = TimerManager::Instance();
    if (!timers) return;
    // Real time: stamina recovers while the game is paused too.
    staminaTimer = timers->AddRealtimeRepeatTask(1, 1, 0, [] {
        auto* self = engine::Facade::Instance().RetrieveProxy<CharacterProxy>(CharacterProxy::NAME);
        // Returning true ends the task, here when the proxy is gone or the stock is full.
        return !self || self->StaminaTick();
    });
}

bool CharacterProxy::StaminaTick() {
    RefreshStaminaRecover(false);
    // Asked after the refresh, so the tick that adds the last point also ends the task.
    return !playerVO || playerVO->stamina >= MaxStamina();
}

void CharacterProxy::PlayerAddStaminaFromItem(int64_t count) {
    if (!playerVO) return;
    const int64_t result = engine::Saturating::Add<int64_t>(playerVO->stamina, count);
    if (result < 0) {
        engine::Log::Error("PlayerAddStaminaFromItem: stamina would fall below zero, stamina = {}",
                           result);
        return;
    }
    // Unlike PlayerAddStamina, this may lift the stock above MaxStamina; only the int32 range
    // limits it. A running tick needs no handling, since its next turn finds the stock full and
    // ends it.
    playerVO->stamina = static_cast<int32_t>(std::min<int64_t>(result, INT32_MAX));
    SendNotification(UPDATE_STAMINA);
    SavePlayerData(false);
}

}  // namespace game
