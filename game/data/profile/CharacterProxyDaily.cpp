// CharacterProxy: daily tasks, sign-in, challenges, VIP, shop limits and the zombie-craze
// schedule.
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Saturating.h"
#include "game/data/profile/CharacterProxy.h"
#include "game/data/profile/GlobalDataProxy.h"
#include "game/data/tables/ChallengeAttribute.h"
#include "game/data/tables/ChapterProxy.h"
#include "game/data/tables/DataTableProxy.h"
#include "game/data/tables/GameConsts.h"

#include <algorithm>
#include <cmath>

namespace game {

using engine::DateTime;

namespace {

// The list getters return references, so without a player they need an empty vector that outlives
// the call; a temporary would leave the caller with a dangling reference.
const std::vector<DailyTaskData> kNoTasks;
const std::vector<DailyTaskReward> kNoRewards;

}  // namespace

// ---- daily tasks

const std::vector<DailyTaskData>& CharacterProxy::DailyTask() const {
    return playerVO ? playerVO->dailyTask : kNoTasks;
}

const std::vector<game::DailyTaskReward>& CharacterProxy::DailyTaskReward() const {
    return playerVO ? playerVO->dailyTaskReward : kNoRewards;
}

int32_t CharacterProxy::TargetDailyTaskScore() const {
    return playerVO ? playerVO->targetDailyTaskScore : 0;
}

int32_t CharacterProxy::CurrDailyTaskScore() const {
    return playerVO ? playerVO->currDailyTaskScore : 0;
}

// Moves each task of the given type one step per call. Tasks with another type or no table row are
// passed over, whereas an unreached task returns from the method, so the tasks after it get no
// step and the closing notification is not sent.
void CharacterProxy::OnDailyTaskCurrScoreChange(DailyTaskType dailyTaskType) {
    if (!playerVO || !dataProxy) return;
    for (size_t i = 0; i < playerVO->dailyTask.size(); ++i) {
        DailyTaskData& task = playerVO->dailyTask[i];
        const DailyTaskConfigData* row =
            dataProxy->GetVO<DailyTaskConfigData>(GameConsts::DataTable::DailyTaskList, task.Id);
        if (!row || row->TaskType != dailyTaskType) continue;
        // A task the player's progress has not reached ends the whole pass, as the game does.
        if (!CurStageIndexGreaterThenTargetStageIndex(row->ChapterLimit, row->StageIndexLimit))
            return;
        // The cap keeps later events from pushing a finished task past its target: with TaskNum 3,
        // a value of 2 becomes 3 and the next event leaves it at 3. A negative TaskNum is read as
        // 0 because std::clamp needs an upper bound that is not below the lower one.
        task.currentValue = std::clamp(task.currentValue + 1, 0, std::max(row->TaskNum, 0));
        SavePlayerData(false);
        // This also holds on each later event for a finished task; SwitchDailyTaskStatus then
        // ignores the call, since the status is no longer below the requested one.
        if (task.currentValue >= row->TaskNum)
            SwitchDailyTaskStatus(task.Id, DailyTaskStatus::NotReceived);
    }
    SendNotification("REFRESH_DAILYTASK_REDPOT");
}

// Equality counts as reached. For a limit of chapter 3, index 5, a player in chapter 3 at position
// 5 passes, one at position 4 does not, and one in chapter 4 passes at any position. What is
// compared is the result of GetStageIndex, not curStage itself.
bool CharacterProxy::CurStageIndexGreaterThenTargetStageIndex(int targetChapter,
                                                              int targetStageIndex) const {
    int curChapter = 0;
    int curStage = 0;
    GetCurChapterAndStage(curChapter, curStage);
    const int position = chapterProxy ? chapterProxy->GetStageIndex(curChapter, curStage) : 0;
    return targetChapter < curChapter ||
           (targetChapter == curChapter && position >= targetStageIndex);
}

void CharacterProxy::GetCurChapterAndStage(int& curChapter, int& curStage) const {
    if (!playerVO) {
        curChapter = 0;
        curStage = 0;
        return;
    }
    // A nextChapter of 0 means no next stage is recorded, so the current one is used. Chapter and
    // stage are always taken from the same pair; mixing the two pairs could name a stage that the
    // chapter does not have.
    if (playerVO->nextChapter != 0) {
        curChapter = playerVO->nextChapter;
        curStage = playerVO->nextStage;
    } else {
        curChapter = playerVO->chapter;
        curStage = playerVO->stage;
    }
}

void CharacterProxy::SwitchDailyTaskStatus(int dailyTaskId, DailyTaskStatus taskStatus) {
    if (!playerVO) return;
    for (DailyTaskData& task : playerVO->dailyTask) {
        // Status can only rise, which relies on the order of the DailyTaskStatus values. A second
        // request for Received finds the status equal and stops here, so the task's score is paid
        // once.
        if (task.Id != dailyTaskId || task.taskStatus >= taskStatus) continue;
        // The status is written before the score is paid, so a listener of the score notification
        // that comes back here finds the task already claimed.
        task.taskStatus = taskStatus;
        SavePlayerData(false);
        if (taskStatus == DailyTaskStatus::Received) ReceivedDailyTaskReward(task.Id);
    }
}

void CharacterProxy::ReceivedDailyTaskReward(int taskId) {
    const DailyTaskConfigData* row = dataProxy ? dataProxy->GetVO<DailyTaskConfigData>(
                                                     GameConsts::DataTable::DailyTaskList, taskId)
                                               : nullptr;
    if (!row) {
        engine::Log::Error("CharacterProxy::ReceivedDailyTaskReward: no daily task row {}", taskId);
        return;
    }
    AddDailyTaskScore(row->TaskRewardNum);
}

void CharacterProxy::AddDailyTaskScore(int score) {
    if (!playerVO) return;
    // The sum is taken in 64 bits so that it cannot overflow before the clamp. With 90 points, a
    // target of 100 and a score of 20, the result is 100; the excess 10 is lost. A target of 0 or
    // less holds the score at 0.
    const int64_t sum = static_cast<int64_t>(playerVO->currDailyTaskScore) + score;
    playerVO->currDailyTaskScore = static_cast<int32_t>(
        std::clamp<int64_t>(sum, 0, std::max(playerVO->targetDailyTaskScore, 0)));
    SendNotification(DAILYTASKCURRVALUECHANGE);
    SavePlayerData(false);
}

// ---- sign-in

SignInData* CharacterProxy::SignInDataVo() const {
    return playerVO ? &playerVO->signData : nullptr;
}

int32_t CharacterProxy::UnRepeatingDays() const {
    return playerVO ? playerVO->signData.unRepeatingDays : 0;
}

void CharacterProxy::RefreshSignReawrd() {
    if (!playerVO) return;
    SignInData& sign = playerVO->signData;
    // This counts claims, not calendar days. Both weapon searches below start from it, so it has
    // to move by exactly one per claim.
    ++sign.accumulatedRecivedDays;
    // One day after the previous claim's time, so missed days can be claimed one by one.
    sign.lastReceivedTimeTick =
        engine::Saturating::Add(sign.lastReceivedTimeTick, DateTime::TicksPerDay);
    SavePlayerData(false);
}

// Returns how many claims lie before the next weapon reward: 0 means the next claim itself, and -1
// means none was found. Both outputs are cleared first, so they read 0 whenever the result is -1.
int CharacterProxy::GetNextRewardData(int& itemId, int& dayIndex) const {
    itemId = 0;
    dayIndex = 0;
    if (!playerVO || !dataProxy) return -1;
    const DataTable<SignInRewardCongfig>* table =
        dataProxy->GetTable<SignInRewardCongfig>(GameConsts::DataTable::SignIn);
    if (!table) return -1;
    std::vector<SignInRewardCongfig> all;
    for (const auto& [id, row] : *table) all.push_back(row);
    const SignInData& sign = playerVO->signData;
    if (sign.IsInUnRepeatingDays()) {
        // The first unRepeatingDays rows are cut off before the weekly search, with a negative
        // count read as 0. If the table has no rows beyond them, week stays empty and the search
        // returns -1.
        const size_t once = static_cast<size_t>(std::max(sign.unRepeatingDays, 0));
        std::vector<SignInRewardCongfig> week;
        if (once < all.size()) week.assign(all.begin() + static_cast<long>(once), all.end());
        return GetNextWeaponRewardDays(week, itemId, dayIndex);
    }
    return GetNextWeaponRewardDaysNotRepeat(all, itemId, dayIndex);
}

// Looks at seven consecutive slots from the claim count, wrapping within the week. With 9 claims
// and a weapon in row 4, the start slot is 9 % 7 = 2, so k = 2 is returned and dayIndex is 11: the
// running day number, not the row.
int CharacterProxy::GetNextWeaponRewardDays(const std::vector<SignInRewardCongfig>& rewardList,
                                            int& itemId, int& dayIndex) const {
    itemId = 0;
    dayIndex = 0;
    const bool anyWeapon =
        std::any_of(rewardList.begin(), rewardList.end(),
                    [this](const auto& row) { return IsWeaponItem(row.ItemId); });
    if (!anyWeapon || !playerVO) return -1;
    const int d = playerVO->signData.accumulatedRecivedDays;
    // The week repeats every 7 rows; a shorter week has no row at some slots, which then
    // count as no weapon.
    for (int k = 0; k < 7; ++k) {
        const size_t index = static_cast<size_t>((d + k) % 7);
        if (index >= rewardList.size()) continue;
        itemId = rewardList[index].ItemId;
        if (IsWeaponItem(itemId)) {
            dayIndex = d + k;
            return k;
        }
    }
    // The loop stores each candidate in itemId before testing it, so a non-weapon id may be left
    // over. A weapon past the seventh row passes the anyWeapon test yet is not reached by the
    // loop, and ends up here.
    itemId = 0;
    return -1;
}

int CharacterProxy::GetNextWeaponRewardDaysNotRepeat(
    const std::vector<SignInRewardCongfig>& rewardList2, int& itemId, int& dayIndex) const {
    itemId = 0;
    dayIndex = 0;
    if (!playerVO) return -1;
    // A negative count would turn into a huge index once cast to size_t, so the search starts no
    // lower than row 0.
    const int d = std::max(playerVO->signData.accumulatedRecivedDays, 0);
    // No wrap here: the bounds check below ends the loop when the list runs out. With 3 claims and
    // a weapon in row 5, k = 2 is returned and dayIndex is 5, which in this variant is the row
    // itself.
    for (int k = 0;; ++k) {
        const size_t index = static_cast<size_t>(d + k);
        if (index >= rewardList2.size()) return -1;
        if (IsWeaponItem(rewardList2[index].ItemId)) {
            itemId = rewardList2[index].ItemId;
            dayIndex = static_cast<int>(index);
            return k;
        }
    }
}

std::pair<int, int> CharacterProxy::SignRewardStartAndEnd() const {
    std::pair<int, int> range{0, 0};
    if (playerVO) playerVO->signData.GetSignRewardStartAndEnd(range.first, range.second);
    return range;
}

// ---- challenges

std::optional<int> CharacterProxy::ChallengeDifficulty(LevelType type) const {
    // An empty optional tells a missing record apart from a record whose difficulty is 0.
    const ChallengeData* entry = GetChallengeDataWithType(type);
    if (!entry) return std::nullopt;
    return entry->difficultyLevel;
}

// The pointer leads into the player record itself, so edits through it change the data that the
// next save works on. The first entry of a type wins.
ChallengeData* CharacterProxy::GetChallengeDataWithType(LevelType type) const {
    if (!playerVO) return nullptr;
    for (ChallengeData& entry : playerVO->challenge)
        if (entry.LevelType == type) return &entry;
    return nullptr;
}

void CharacterProxy::SetChallengeData(LevelType levelType) {
    ChallengeData* entry = GetChallengeDataWithType(levelType);
    if (!entry || !dataProxy) {
        engine::Log::Error("CharacterProxy::SetChallengeData: no challenge record of type {}",
                           static_cast<int>(levelType));
        return;
    }
    // The next row is looked up before the record is touched, so at the top difficulty the entered
    // flag and the bonus state are kept as well.
    const ChallengeAttribute* next =
        dataProxy->GetChallengeDataWithType(levelType, entry->difficultyLevel + 1);
    if (!next) return;  // the highest difficulty stays
    // Clearing the flag lets SetChallengeEnter register the first entry at the new difficulty; it
    // returns early, without saving, while the flag is set.
    entry->enteredLevel = false;
    entry->difficultyLevel = next->difficultyLevel;
    entry->theFirstBonusWasReceived = -1;
    SavePlayerData(false);
}

void CharacterProxy::SetChallengeEnter(LevelType levelType) {
    ChallengeData* entry = GetChallengeDataWithType(levelType);
    if (!entry || entry->enteredLevel) return;
    entry->enteredLevel = true;
    SavePlayerData(false);
}

// ---- VIP

void CharacterProxy::PlayerAddVip(int vipDays, const std::vector<ItemData>& reward) {
    if (!playerVO) return;
    // Must be read before the expiry moves, because the maximum may be higher afterwards and a
    // full stock would then no longer look full.
    const bool wasFull = playerVO->stamina >= MaxStamina();
    // Days are added to whichever is later, now or the current expiry. With 3 days left, buying 7
    // gives 10; after expiry, 7 days count from now and the lapsed time is not charged.
    const int64_t start = std::max(Now(), playerVO->vipExpiredTimestamp);
    playerVO->vipExpiredTimestamp = engine::Saturating::Add(
        start, engine::Saturating::Mul<int64_t>(vipDays, DateTime::TicksPerDay));
    SendNotification(UPDATE_STAMINA);
    if (wasFull && playerVO->stamina < MaxStamina()) {
        // Nothing was counting while the stock was full: recovery to the raised maximum starts
        // now, with a running tick, instead of at the next spend or load.
        playerVO->lastStaminaRecoverTimestamp = Now();
        RefreshStaminaRecover(true);
    }
    PlayerAddEvertyItem(reward, false);
    SavePlayerData(false);
}

int64_t CharacterProxy::GetVipRemainingTime() const {
    if (!playerVO) return 0;
    // The result is in ticks, and an expiry in the past gives 0 rather than a negative time.
    return std::max<int64_t>(engine::Saturating::Sub(playerVO->vipExpiredTimestamp, Now()), 0);
}

bool CharacterProxy::VipEveryDayRewardIsReceived() const {
    return playerVO && playerVO->vipEveryDayRewardIsReceived;
}

int64_t CharacterProxy::VipEveryDayGold() const {
    int curChapter = 0;
    int curStage = 0;
    GetCurChapterAndStage(curChapter, curStage);
    const ChapterData* stage =
        chapterProxy ? chapterProxy->GetStageData(curChapter, curStage) : nullptr;
    if (!stage) {
        engine::Log::Error("CharacterProxy::VipEveryDayGold: no stage {} in chapter {}", curStage,
                           curChapter);
        return 0;
    }
    const ConstantConfigDataVO* constants = globalProxy ? globalProxy->ConstantCfgData() : nullptr;
    // Without the constants the rate is 0, and the clamp below then yields the minimum of 1000.
    const float rate = constants ? constants->vipEveryDayGoldRate : 0.0f;
    // Single precision as the game computes it; at least 1000, at most the int32 range.
    float gold = std::ceil(static_cast<float>(stage->StandardGod) * rate);
    // With a rate of 0.5, a standard of 3001 gives 1500.5, rounded up to 1501, while 800 gives 400
    // and is raised to 1000. Since a found stage never yields less than 1000, a result of 0 can
    // only mean that no stage was found.
    gold = std::clamp(gold, 1000.0f, 2147483648.0f);
    return static_cast<int64_t>(gold);
}

void CharacterProxy::VipEveryDayReward(std::vector<ItemData> reward) {
    if (!playerVO || VIPIsExpired() || playerVO->vipEveryDayRewardIsReceived) return;
    const int64_t gold = VipEveryDayGold();
    // Returning before the flag is set leaves the day's reward unclaimed, so a later call can
    // still pay it out.
    if (gold == 0) return;
    // The list is a by-value parameter, so adding the gold does not alter the caller's reward
    // table.
    reward.push_back(ItemData{GameConsts::ItemID::Gold, gold});
    PlayerAddEvertyItem(reward, false);
    playerVO->vipEveryDayRewardIsReceived = true;
    SavePlayerData(false);
}

// ---- bag videos, shop limits and purchase flags

BagAdLimitData* CharacterProxy::bagAdLimitDataVo() const {
    // Null covers both a missing player and a player without a limit record; callers need one
    // check for the two cases.
    return playerVO && playerVO->bagAdLimitData ? &*playerVO->bagAdLimitData : nullptr;
}

void CharacterProxy::OnUpdateBagAdLimitData(int times) {
    BagAdLimitData* limit = bagAdLimitDataVo();
    if (!limit) return;
    limit->limitTimes = static_cast<int16_t>(limit->limitTimes + times);
    SavePlayerData(false);
}

std::vector<game::ShopLimitData>* CharacterProxy::ShopLimitData() const {
    return playerVO ? &playerVO->shopLimitData : nullptr;
}

std::vector<game::ShopSpecialLimitData>* CharacterProxy::ShopSpecialLimitData() const {
    return playerVO ? &playerVO->shopSpecialLimitData : nullptr;
}

void CharacterProxy::AddShopLimitData(int commodityId, uint16_t limitTimes) {
    if (!playerVO) return;
    // The game logs this on every new limit, at error level.
    engine::Log::Error("Commodity ID = {} went through the wrong storage logic", commodityId);
    // Both count fields start out equal to limitTimes, and the entry is stamped with the current
    // time.
    playerVO->shopLimitData.push_back(
        game::ShopLimitData{commodityId, limitTimes, limitTimes, Now()});
    SavePlayerData(false);
}

void CharacterProxy::OnSetFirstPay() {
    if (!playerVO) return;
    playerVO->isReceivedFirstPay = true;
    SavePlayerData(false);
}

void CharacterProxy::SetGuideShopFirstBox() {
    if (!playerVO) return;
    playerVO->isGuideShopFirstBox = true;
    SavePlayerData(false);
}

void CharacterProxy::SetGuideShopSecondBox() {
    if (!playerVO) return;
    playerVO->isGuideShopSecondBox = true;
    SavePlayerData(false);
}

void CharacterProxy::OnPurchaseUser() {
    if (!playerVO) return;
    playerVO->isPurchaseUser = true;
    SavePlayerData(false);
}

bool CharacterProxy::IsReceivedFirstPay() const {
    return playerVO && playerVO->isReceivedFirstPay;
}
bool CharacterProxy::IsGuideShopFirstBox() const {
    return playerVO && playerVO->isGuideShopFirstBox;
}
bool CharacterProxy::IsGuideShopSecondBox() const {
    return playerVO && playerVO->isGuideShopSecondBox;
}
bool CharacterProxy::IsPurchaseUser() const {
    return playerVO && playerVO->isPurchaseUser;
}

// ---- zombie-craze schedule

void CharacterProxy::SetZombieCrazeData() {
    const ConstantConfigDataVO* constants = globalProxy ? globalProxy->ConstantCfgData() : nullptr;
    if (!constants || constants->zombieCrazeData.empty()) return;
    const std::vector<int>& gaps = constants->zombieCrazeData;
    // Indexing the list this way relies on Range leaving out its upper bound. By the same rule
    // direction becomes 0 or 1, the two cases SetNextZomBie tells apart.
    zombieCrazeRandom =
        gaps[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(gaps.size())))];
    direction = engine::Random::Range(0, 2);
    SetNextZombieCrazeLevel();
}

void CharacterProxy::SetNextZombieCrazeLevel() {
    if (!chapterProxy) return;
    int curChapter = 0;
    int curStage = 0;
    GetCurChapterAndStage(curChapter, curStage);
    // While no craze chapter is set yet, the gap is shortened by one stage and held at 0 or above:
    // a drawn gap of 4 is passed on as 3. The shortened value stays in zombieCrazeRandom.
    if (nextZombieCrazeChapter == 0) zombieCrazeRandom = std::max(zombieCrazeRandom - 1, 0);
    chapterProxy->GetNextStageIndex(curChapter, curStage, nextZombieCrazeChapter,
                                    nextZombieCrazeStage, zombieCrazeRandom);
}

// Picks the following gap from the list by the position of the current one. It leaves the
// scheduled chapter and stage alone; SetNextZombieCrazeLevel is what applies a gap to them.
void CharacterProxy::SetNextZomBie() {
    const ConstantConfigDataVO* constants = globalProxy ? globalProxy->ConstantCfgData() : nullptr;
    if (!constants) return;
    const std::vector<int>& gaps = constants->zombieCrazeData;
    const int n = static_cast<int>(gaps.size());
    if (n == 0) return;
    auto found = std::find(gaps.begin(), gaps.end(), zombieCrazeRandom);
    // A gap that is not in the list, as can happen after the shortening by one, gives p = n. The
    // formulas below then choose index 0 for direction 1 and n - 1 otherwise, so the index stays
    // within the list.
    const int p = static_cast<int>(found - gaps.begin());
    // With five gaps, direction 1 steps by two: 0, 2, 4, then back to 0. The other direction
    // mirrors the position, so 1 leads to 3 and 3 leads to 1; where the mirror would give 0 or
    // less, the last index is taken.
    int index = 0;
    if (direction == 1)
        index = p + 2 >= n ? 0 : p + 2;
    else
        index = n - p - 1 > 0 ? n - p - 1 : n - 1;
    zombieCrazeRandom = gaps[static_cast<size_t>(index)];
}

}  // namespace game
