// The level director's end of a level: the revive offer, analytics, the end story, the reward
// and its grant, the clearing of the level and the result window.
#include "engine/bt/BehaviorTreeRunner.h"
#include "engine/core/Log.h"
#include "engine/core/Saturating.h"
#include "engine/core/Time.h"
#include "engine/core/Trace.h"
#include "engine/scene/SceneObject.h"
#include "framework/app/ui/UIManager.h"
#include "framework/app/ui/UIWindow.h"
#include "framework/kit/AudioManager.h"
#include "framework/kit/SceneObjectPool.h"
#include "framework/kit/TimerManager.h"
#include "game/battle/combat/DamageableComponent.h"
#include "game/battle/combat/HandPoint.h"
#include "game/battle/combat/RangeAttackComponent.h"
#include "game/battle/director/LevelRewardRules.h"
#include "game/battle/director/SceneComponent.h"
#include "game/battle/objectives/PointerDataProxy.h"
#include "game/battle/state/BattlePropertyVO.h"
#include "game/battle/state/BattleProxy.h"
#include "game/battle/state/IPlotProxy.h"
#include "game/battle/state/OccupyProxy.h"
#include "game/battle/state/SceneProxy.h"
#include "game/battle/state/TaskPropertyVO.h"
#include "game/battle/state/TaskProxy.h"
#include "game/data/profile/ChallengeData.h"
#include "game/data/profile/CharacterProxy.h"
#include "game/data/profile/GlobalDataProxy.h"
#include "game/data/tables/ChallengeAttribute.h"
#include "game/data/tables/ChapterProxy.h"
#include "game/data/tables/DailyTaskConfigData.h"
#include "game/data/tables/DataTableProxy.h"
#include "game/data/tables/GameConsts.h"
#include "game/data/tables/ItemConfigData.h"
#include "game/data/ui/UIConfig.h"
#include "game/platform/InAppEventNames.h"
#include "game/platform/PlatformManager.h"

#include <fmt/format.h>

namespace game {

namespace {

constexpr int RescueTask = 7;
constexpr int KillNpcTask = 1;

// Builds a compact trace string: 50 of id 1 and 2 of id 7 give "1x50,7x2". The separator depends
// on the text so far, so an empty list stays an empty string.
std::string RewardText(const std::vector<ItemData>& items) {
    std::string text;
    for (const ItemData& e : items)
        text += fmt::format("{}{}x{}", text.empty() ? "" : ",", e.id, e.amount);
    return text;
}

// These names go into analytics events and error logs, so renaming one changes the reported data.
const char* LevelTypeName(LevelType type) {
    switch (type) {
        case LevelType::TreasureChest:
            return "TreasureChest";
        case LevelType::Boss:
            return "Boss";
        case LevelType::Occupy:
            return "Occupy";
        case LevelType::Rescue:
            return "Rescue";
        case LevelType::MainLevel:
            return "MainLevel";
        default:
            return "Test";
    }
}

}  // namespace

void SceneComponent::OnBattleEnd(bool isLose, bool playerRealDie, bool earlyExitBattle) {
    // FinishLevelEnd sets status 2, so a second battle end for the same level stops here. The null
    // test also covers the methods below, several of which use sceneProxy unchecked.
    if (!sceneProxy || sceneProxy->LevelStatus() == 2) return;
    // While an offer is open nothing of the level is torn down. The end comes through here again
    // with playerRealDie set if the revive is declined.
    if (OfferRevive(playerRealDie)) return;
    // The revive window ends its countdown with a real death while it is still open.
    if (UIManager* ui = UIManager::Instance();
        playerRealDie && ui && ui->GetWindow(UIConfig::Revive.name))
        engine::Trace::Event("level", "revive declined");
    // An offer still waiting for its delay is dropped, or its window would open over the result.
    if (reviveTimer.Get()) {
        if (TimerTask* t = reviveTimer.Get()) t->Stop();
        reviveTimer = {};
    }
    SendNotification("CLOSEALLWINDOW");
    SendNotification(SET_PURSEBUTTON_ACTIVE, false);
    OnLevelLoseCallBack(isLose, earlyExitBattle);
}

// The main level has the fixed difficulty 1. For a challenge it is the difficulty of its current
// row, or 0 if there is none.
int SceneComponent::CurrentDifficulty() const {
    if (levelData.levelType == LevelType::MainLevel) return 1;
    const ChallengeAttribute* row =
        dataProxy ? dataProxy->GetChallengeDataWithType(levelData.levelType) : nullptr;
    return row ? row->difficultyLevel : 0;
}

// Reports main levels only. It has to run before LevelReward, because ClearNpc empties the records
// and scene data that hold the weapon, the health and the craze state read here.
void SceneComponent::TrackLevelEnd(bool isLose) {
    if (levelData.levelType != LevelType::MainLevel) return;
    Entity* player = Player();
    BattlePropertyVO* vo = player && battleProxy ? battleProxy->GetProperty(player->GUID) : nullptr;
    EventValues values;
    values.Add(InAppEventNames::LEVEL_STAGEID, charProxy ? charProxy->Stage() : 0);
    // Without globalProxy the start counts as 0, and the reported time is then the time since the
    // program started.
    const float started = globalProxy ? globalProxy->levelStartTime : 0.0f;
    values.Add(InAppEventNames::LEVEL_TIME,
               fmt::format("{}", engine::Time::realtimeSinceStartup() - started));
    values.Add(InAppEventNames::LEVEL_ISREVIVE, sceneProxy->isUseREVIVE ? "True" : "False");
    values.Add(InAppEventNames::LEVEL_ISZOMBIE, sceneProxy->ZombieCrazeState());
    values.Add(InAppEventNames::LEVEL_USEWEAPON, vo ? vo->weaponId : 0);
    if (isLose) {
        values.Add(InAppEventNames::LEVEL_FAILURE, LoseReason());
    } else {
        values.Add(InAppEventNames::LEVEL_CURHP, vo ? std::to_string(vo->hp) : std::string("0"));
    }
    if (PlatformManager* platform = PlatformManager::instance())
        platform->trackRichEvent(InAppEventNames::LEVEL, std::move(values));
}

// With a rescue task and the player still alive, the loss must have come from the hostages.
// Otherwise the craze state decides: 1 gives "ZombieCrazeDie", any other value "PlayerDie". A
// player with no record is treated as not alive.
std::string SceneComponent::LoseReason() {
    Entity* player = Player();
    BattlePropertyVO* vo = player && battleProxy ? battleProxy->GetProperty(player->GUID) : nullptr;
    if (taskProxy && taskProxy->GetTaskWithType(RescueTask) && vo && vo->hp > 0)
        return "HostageDie";
    return sceneProxy && sceneProxy->ZombieCrazeState() == 1 ? "ZombieCrazeDie" : "PlayerDie";
}

// Runs the end in a fixed order: report, stop the player's damage and the script, settle the
// reward, record the progress, close the level. A loss is paid at once, while a win may wait for a
// dialogue or a delay, so the method can return before the reward is paid.
void SceneComponent::OnLevelLoseCallBack(bool isLose, bool earlyExitBattle) {
    // Left alive by the pause window's quit button, the level has no result of its own to
    // report.
    if (earlyExitBattle && PlayerRecord().hp > 0)
        engine::Trace::Event("level", "quit {}", Label());
    else
        engine::Trace::Event("level", "end {} {}", Label(),
                             isLose ? "lose " + LoseReason() : std::string("win"));
    TrackLevelEnd(isLose);
    // A behavior tree still waiting to be loaded must not start in a level that has ended.
    if (TimerTask* t = bTreeLoader.Get()) t->Stop();
    bTreeLoader = {};
    if (Entity* player = Player()) {
        // Got or added first, so no damage intake remains.
        DamageableComponent* intake = player->GetComponent<DamageableComponent>();
        if (!intake) intake = player->AddComponent<DamageableComponent>();
        intake->Destroy();
    }
    if (bTree) {
        bTree->DisableBehavior();
        bTree->restartWhenComplete = false;
    }
    const bool mainLevel = levelData.levelType == LevelType::MainLevel;
    if (isLose) {
        // The player's record and the reward are taken before LevelReward is called, since that
        // call clears the data both are built from.
        finishData = LevelFinishData{sceneProxy->levelData(), PlayerRecord(), true,
                                     GetReward(true, CurrentDifficulty(), earlyExitBattle)};
        LevelReward(finishData);
    } else {
        // Victory is called only if at least one hostage is still alive.
        if (battleProxy && battleProxy->GetAliveHostageCount() > 0) sceneProxy->Victory();
        const ChapterData* stage =
            chapterProxy && charProxy
                ? chapterProxy->GetStageData(charProxy->Chapter(), charProxy->Stage())
                : nullptr;
        if (stage && plotProxy) {
            plotProxy->ShowPlotStoryllustrationWindow(stage->EndIllustration);
            plotProxy->ShowPlotStoryTitleWindow(stage->EndTitle);
        }
        // OnDelayLevelReward and its payment step both refuse while this is true, so it is cleared
        // before either can run.
        rewardPaid = false;
        if (stage && stage->EndDialogue != 0 && mainLevel && plotProxy) {
            WaitForEndDialogue(stage->EndDialogue);
        } else {
            OnDelayLevelReward(false);
        }
    }
    if (engine::SceneObject* effect = zombieCrazyUIEffect.Get()) SceneObjectPool::Recycle(effect);
    zombieCrazyUIEffect = {};
    if (!mainLevel && taskProxy && taskProxy->AllTaskIsComplate()) {
        // Read before SetChallengeData below, so the event carries the saved difficulty as it was
        // before this success is recorded.
        const ChallengeData* record =
            charProxy ? charProxy->GetChallengeDataWithType(levelData.levelType) : nullptr;
        EventValues values;
        values.Add("af_challengetype", LevelTypeName(levelData.levelType));
        values.Add("af_challengediff", record ? record->difficultyLevel : 0);
        if (PlatformManager* platform = PlatformManager::instance())
            platform->trackRichEvent("af_challengesuccess", std::move(values));
        if (charProxy) charProxy->SetChallengeData(levelData.levelType);
        FinishLevelEnd();
        return;
    }
    if (!isLose) {
        if (charProxy) charProxy->OnDailyTaskCurrScoreChange(DailyTaskType::PassMainLevel);
        if (globalProxy)
            globalProxy->SetCurrentMainWindowWinNum(globalProxy->CurrentMainWindowWinNum() + 1);
    }
    FinishLevelEnd();
}

// Status 2 is what closes the level to further battle ends. sceneProxy is not tested here;
// OnBattleEnd has done so before the end sequence starts.
void SceneComponent::FinishLevelEnd() {
    sceneProxy->SwitchLevelStatus(2);
    // The next level starts from no pointer settings and no target in view.
    if (pointerProxy) pointerProxy->ClearData();
}

// The caller has already checked plotProxy. The reward is reached by the end of the dialogue or by
// the fallback timer, whichever comes first.
void SceneComponent::WaitForEndDialogue(int dialogue) {
    UIManager* ui = UIManager::Instance();
    const UIWindow* open = ui ? ui->GetWindow(UIConfig::Plot.name) : nullptr;
    // A dialogue window already open sends no second "PLOT_COMPLETE": reward now.
    if (open && open->IsOpen) {
        OnDelayLevelReward(false);
        return;
    }
    plotProxy->ShowPlotDialogWindow(dialogue, PlotDialogType::End);
    // Nor does a dialogue that cannot open: the reward still comes.
    if (TimerManager* timers = TimerManager::Instance()) {
        const Life life = CurrentLife();
        // If the dialogue has already brought the reward, this late call meets rewardPaid or
        // rewardScheduled and does nothing.
        timers->AddOneShotTask(EndDialogueFallback, [life] {
            if (auto* s = dynamic_cast<SceneComponent*>(Serving(life)))
                s->OnDelayLevelReward(false);
        });
    }
}

void SceneComponent::OnDelayLevelReward(bool isLose) {
    // Two flags are needed: rewardScheduled covers the wait, rewardPaid the time after payment.
    // Together they let the dialogue and the fallback both call in while only one reward is paid.
    if (rewardPaid || rewardScheduled) return;
    rewardScheduled = true;
    const bool mainLevel = levelData.levelType == LevelType::MainLevel;
    float delay = 0;
    if (mainLevel) {
        const ChapterData* stage =
            chapterProxy && charProxy
                ? chapterProxy->GetStageData(charProxy->Chapter(), charProxy->Stage())
                : nullptr;
        delay = stage ? stage->EndWaitTime : 0.0f;
    } else if (const ChallengeAttribute* row =
                   dataProxy ? dataProxy->GetChallengeDataWithType(levelData.levelType) : nullptr) {
        delay = row->EndWaitTime;
    }
    // Taken now, before a challenge success raises the difficulty.
    const int diff = CurrentDifficulty();
    const Life life = CurrentLife();
    // Serves both the delayed and the immediate path. The record and the reward are built when
    // this runs, not when it is scheduled, so gold picked up during the wait still counts. Only
    // the difficulty is fixed beforehand.
    auto pay = [life, isLose, diff] {
        auto* s = dynamic_cast<SceneComponent*>(Serving(life));
        if (!s || s->rewardPaid) return;
        s->finishData = LevelFinishData{s->sceneProxy->levelData(), s->PlayerRecord(), isLose,
                                        s->GetReward(isLose, diff, false)};
        s->LevelReward(s->finishData);
    };
    // With no delay or no timer manager the payment runs inside this call, so the level is already
    // cleared when OnLevelLoseCallBack continues.
    TimerManager* timers = TimerManager::Instance();
    if (timers && delay > 0)
        timers->AddOneShotTask(delay, pay);
    else
        pay();
}

// Returns a copy, which outlasts the clearing of battleProxy. If the player entity is gone, the
// record is looked up by the stored player uid instead, and if that fails too a default record is
// returned, so callers need no null test.
BattlePropertyVO SceneComponent::PlayerRecord() const {
    Entity* player = Player();
    const BattlePropertyVO* vo =
        player && battleProxy ? battleProxy->GetProperty(player->GUID) : nullptr;
    if (!vo && battleProxy) vo = battleProxy->GetProperty(battleProxy->PlayerUid());
    return vo ? *vo : BattlePropertyVO{};
}

// ---- the reward

std::vector<ItemData> SceneComponent::GetReward(bool isLose, int oriDiff, bool earlyExit) {
    // Gold is worked out separately and joined at the end, so the item steps do not have to deal
    // with it. An absent item reward becomes an empty list, because a rescue reward may still be
    // added to it.
    std::optional<ItemData> gold = GetGoldReward(isLose, oriDiff);
    std::vector<ItemData> list = GetItemReward(isLose, oriDiff).value_or(std::vector<ItemData>{});
    GetTaskReward(list, isLose, earlyExit, oriDiff);
    return LevelRewardRules::WithGoldLast(std::move(list), gold);
}

int64_t SceneComponent::PickedGold() const {
    return PlayerRecord().gold;
}

// Without charProxy the lookup uses chapter 0, stage 0. A missing row is logged here, so callers
// only have to test for null.
const ChapterData* SceneComponent::RewardStageRow() const {
    const int chapter = charProxy ? charProxy->Chapter() : 0;
    const int stage = charProxy ? charProxy->Stage() : 0;
    const ChapterData* row = chapterProxy ? chapterProxy->GetStageData(chapter, stage) : nullptr;
    if (!row) engine::Log::Error("关卡数据读取错误 章节 : {0}  关卡: {1}", chapter, stage);
    return row;
}

std::optional<ItemData> SceneComponent::GetGoldReward(bool isLose, int oriDiff) {
    if (levelData.levelType != LevelType::MainLevel) return ChallengeGoldReward(isLose, oriDiff);
    const ChapterData* row = RewardStageRow();
    if (!row) return std::nullopt;
    return LevelRewardRules::MainGold(isLose, PickedGold(), row->GoldCount);
}

bool SceneComponent::VipActive() const {
    return charProxy && !charProxy->VIPIsExpired();
}

// Uses the difficulty passed in, not the saved one, which may have risen since the level was
// played. VIP status picks the base amount, and only boss levels add a share for the damage done.
std::optional<ItemData> SceneComponent::ChallengeGoldReward(bool isLose, int diff) {
    const ChallengeAttribute* row =
        dataProxy ? dataProxy->GetChallengeDataWithType(levelData.levelType, diff) : nullptr;
    if (!row) {
        engine::Log::Error("关卡数据读取错误 关卡類型{}  難度 {}",
                           LevelTypeName(levelData.levelType), diff);
        return std::nullopt;
    }
    const int64_t base = VipActive() ? row->VipGoldCount : row->GoldCount;
    const int64_t share = levelData.levelType == LevelType::Boss ? BossLevelGoldReward(base) : 0;
    return LevelRewardRules::ChallengeGold(levelData.levelType, isLose, base, PickedGold(), share);
}

// While the boss is still in its group the share follows its remaining health. Once it is gone the
// task decides: for a count of 300, task status 2 gives 300 and any other status 0. Without a kill
// task there is no share.
int64_t SceneComponent::BossLevelGoldReward(int64_t count) {
    TaskPropertyVO* task = taskProxy ? taskProxy->GetTaskWithType(KillNpcTask) : nullptr;
    if (!task) return 0;
    Entity* boss = nullptr;
    if (sceneProxy && battleProxy && sceneProxy->GetGroupNpc(task->group, task->alias_Id, boss) &&
        boss)
        if (const BattlePropertyVO* vo = battleProxy->GetProperty(boss->GUID))
            return LevelRewardRules::BossShare(vo->hp, vo->hpMax.Value(), count);
    return task->status == 2 ? count : 0;
}

std::optional<std::vector<ItemData>> SceneComponent::GetItemReward(bool isLose, int diff) {
    if (levelData.levelType != LevelType::MainLevel) return ChallengeItemReward(isLose, diff);
    const ChapterData* row = RewardStageRow();
    if (!row) return std::nullopt;
    ChallengeAttribute none;
    ChallengeData noRecord;
    std::vector<ItemData> list =
        sceneProxy->TreasureBoxItemReward(none, noRecord, false).value_or(std::vector<ItemData>{});
    if (isLose || row->ItemID.empty()) return std::nullopt;
    // The amount is looked up under the same key as the item id, so both maps must use matching
    // keys.
    for (const auto& [key, id] : row->ItemID)
        LevelRewardRules::AddToFirstOrAppend(list, id, row->ItemNum.Get(key));
    return list;
}

std::optional<std::vector<ItemData>> SceneComponent::ChallengeItemReward(bool isLose, int oriDiff) {
    const ChallengeAttribute* row =
        dataProxy ? dataProxy->GetChallengeDataWithType(levelData.levelType, oriDiff) : nullptr;
    ChallengeData* record =
        charProxy ? charProxy->GetChallengeDataWithType(levelData.levelType) : nullptr;
    if (!row) {
        engine::Log::Error("关卡数据读取错误 关卡 : TreasureChest");
        return std::nullopt;
    }
    // Ids and amounts switch together, since a VIP id must be paired with the amount from the VIP
    // map.
    const IntMap<int>& ids = VipActive() ? row->VipItemID : row->ItemID;
    const IntMap<int64_t>& nums = VipActive() ? row->VipItemNum : row->ItemNum;
    // Pairs the maps by key: id 30 and amount 2, both under key 1, become the entry {30, 2}.
    auto listed = [&] {
        std::vector<ItemData> out;
        for (const auto& [key, id] : ids) out.push_back({id, nums.Get(key)});
        return out;
    };
    switch (levelData.levelType) {
        case LevelType::Boss:
            // Boss items are paid on a loss as well, unlike those of the Occupy and Rescue levels
            // below.
            return ids.empty() ? std::nullopt : std::optional(listed());
        case LevelType::Occupy:
        case LevelType::Rescue:
            return isLose || ids.empty() ? std::nullopt : std::optional(listed());
        case LevelType::TreasureChest: {
            // The box reward depends on the player's saved challenge record, so without one
            // nothing is paid.
            if (!record) return std::nullopt;
            return sceneProxy->TreasureBoxItemReward(*row, *record, true);
        }
        default:
            return std::nullopt;
    }
}

// Adds the rescue payment to the item list of a challenge level. Main levels are left out even if
// they had a rescue task.
void SceneComponent::GetTaskReward(std::vector<ItemData>& list, bool isLose, bool earlyExit,
                                   int oriDiff) {
    if (levelData.levelType == LevelType::MainLevel) return;
    for (const ItemData& e : GetResuceReward(isLose, earlyExit, oriDiff))
        LevelRewardRules::AddToFirstOrAppend(list, e.id, e.amount);
}

// Pays by the number of hostages still alive. Winning is not required, but an early exit pays
// nothing. The count must be taken before ClearNpc empties battleProxy.
std::vector<ItemData> SceneComponent::GetResuceReward(bool isLose, bool earlyExit, int oriDiff) {
    if (earlyExit || !taskProxy || !taskProxy->GetTaskWithType(RescueTask) || !battleProxy)
        return {};
    const int survivors = static_cast<int>(battleProxy->GetAliveHostageDataVO().size());
    // The difficulty just played, captured at the end (the saved one may have moved on).
    const ChallengeAttribute* row =
        dataProxy ? dataProxy->GetChallengeDataWithType(LevelType::Rescue, oriDiff) : nullptr;
    (void)isLose;
    if (!row || row->ResuceReward.empty()) return {};
    const bool vip = VipActive();
    int missing = 0;
    // The call reports through missing how many survivors the table has no payment for. The list
    // is returned all the same, and the gap is only logged.
    std::vector<ItemData> out = LevelRewardRules::RescueEntries(
        vip ? row->VipResuceReward : row->ResuceReward,
        vip ? row->VipResuceRewardNum : row->ResuceRewardNum, survivors, missing);
    if (missing > 0)
        engine::Log::Error(
            "SceneComponent::GetResuceReward: difficulty {} pays {} survivors "
            "fewer than the {} alive",
            oriDiff, missing, survivors);
    return out;
}

// Changes the amounts through the pointers, so the granted items and the list shown in the result
// window stay equal.
void SceneComponent::DropAttenuation(std::vector<ItemData*>& items) {
    const ConstantConfigDataVO* cfg = globalProxy ? globalProxy->ConstantCfgData() : nullptr;
    if (!cfg || !charProxy || !dataProxy) return;
    const int n = charProxy->DorpRandomNum();
    for (ItemData* e : items) {
        const auto* row = dataProxy->GetVO<ItemConfigData>(GameConsts::DataTable::Item, e->id);
        // The player's stored number picks one of three item classes: with n = 7, 7 % 3 is 1, and
        // only items whose Attenuation is 1 are reduced.
        if (row && row->Attenuation == n % 3)
            e->amount = LevelRewardRules::Attenuated(e->amount, cfg->itemAttenuationRate);
    }
}

// Pays, saves, clears the level and opens the result window, in that order. The flag is set first
// so that a waiting payment finds the work done. The reference is needed because attenuation edits
// the amounts the window will show.
void SceneComponent::LevelReward(LevelFinishData& data) {
    rewardPaid = true;
    if (AudioManager* audio = AudioManager::Instance()) audio->StopMain();
    // Points into data.itemIDs, so that vector must not grow or shrink while grant is in use. Both
    // gold ids are left out: gold is not handed over here but recorded as owed in SaveLevelEnd.
    std::vector<ItemData*> grant;
    for (ItemData& e : data.itemIDs)
        if (e.id != LevelRewardRules::Gold && e.id != LevelRewardRules::GoldPicture)
            grant.push_back(&e);
    DropAttenuation(grant);
    engine::Trace::Event("level", "reward {}", RewardText(data.itemIDs));
    if (charProxy) {
        std::vector<ItemData> granted;
        for (const ItemData* e : grant) granted.push_back(*e);
        charProxy->PlayerAddEvertyItem(granted, false);
        SaveLevelEnd(data);
    }
    // The script stops before the data it works on is cleared.
    StopBehaviorTree();
    ClearNpc();
    if (UIManager* ui = UIManager::Instance()) {
        ui->CloseWindow(UIConfig::HUD);
        ui->CloseWindow(UIConfig::Joystick);
        engine::Trace::Event("level", "result {}", UIConfig::BattleResult.name);
        // The window opens after the clearing and can do so because data carries its own copy of
        // the player's record and the reward.
        ui->OpenWindow(UIConfig::BattleResult, data);
    }
}

void SceneComponent::SaveLevelEnd(const LevelFinishData& data) {
    // One durable write holds the whole level: its items, the stage a win leads to and the gold
    // the result window still owes. A kill before it loses the level whole, after it nothing.
    // At once also because a revive countdown's end ends the level at time scale 0, where
    // coalesced saves wait.
    const bool mainLevel = levelData.levelType == LevelType::MainLevel;
    // The stage moves on only for a main level that was won with the player alive.
    if (mainLevel && !data.isLose && data.battlePropertyVO.hp > 0)
        charProxy->SetNextStageAfterWin();
    int64_t gold = 0;
    // Several gold entries are summed, so 100 and 50 make 150, and the sum saturates instead of
    // overflowing. GoldPicture entries are not counted.
    for (const ItemData& e : data.itemIDs)
        if (e.id == LevelRewardRules::Gold) gold = engine::Saturating::Add(gold, e.amount);
    charProxy->OweLevelResult(levelData.missionID, gold, mainLevel);
    // Must stay last: items, next stage and owed gold all have to be set before this one write.
    charProxy->SavePlayerData(true);
}

// Clears what the level created, each holder being reset after its content is released, so a
// repeated call finds nothing to release twice. The scene data goes before the battle records, and
// the player entity itself is not destroyed.
void SceneComponent::ClearNpc() {
    // The skill entity may have died already, so IsAlive is tested before it is destroyed.
    if (Entity* skill = skillEntity.Get(); skill && skill->IsAlive) skill->Destroy();
    skillEntity = {};
    if (TimerTask* t = skillTimer.Get()) t->Stop();
    skillTimer = {};
    if (engine::SceneObject* o = cameraEffect.Get()) SceneObjectPool::Recycle(o);
    if (engine::SceneObject* o = skillEffect.Get()) SceneObjectPool::Recycle(o);
    cameraEffect = {};
    skillEffect = {};
    if (sceneProxy) sceneProxy->ClearData();
    placedItems.clear();
    // The next stage may place a point of the same row; the script asks by row.
    if (occupyProxy) occupyProxy->ClearData();
    // The player lives on until the level is left, but its weapon reads the player's record,
    // which goes with the records now: the weapon stops firing first.
    if (Entity* player = Player())
        if (auto* hand = player->GetComponent<HandPoint>())
            if (Entity* weapon = hand->weaponEntity.Get())
                if (auto* fire = weapon->GetComponent<RangeAttackComponent>()) fire->Destroy();
    // Records are gone after this, so figures needed later must have been copied before, as
    // LevelFinishData does.
    if (battleProxy) battleProxy->ClearData();
}

}  // namespace game
