#pragma once

#include "engine/mvc/Proxy.h"
#include "framework/kit/TimerTask.h"
#include "game/data/profile/PlayerDataTranscript.h"
#include "game/data/profile/PlayerDataVO.h"
#include "game/data/profile/WeaponDataParam.h"
#include "game/data/records/IntMap.h"
#include "game/data/tables/DailyTaskConfigData.h"
#include "game/data/tables/ItemData.h"
#include "game/data/tables/LevelType.h"
#include "game/data/tables/ProfileQueries.h"
#include "game/data/tables/PropertyType.h"
#include "game/data/tables/SignInRewardCongfig.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace game {

class ChapterProxy;
class DataTableProxy;
class GlobalDataProxy;
class PersistentDataProxy;
class UIEffectRequestProxy;

// The only owner of the player profile. Loads or creates it at registration, refreshes it at
// the 04:00 boundary, keeps the stamina clock, and changes it only through the operations
// below. Every change asks for a save; deferred saves are coalesced on a one-second tick.
class CharacterProxy : public engine::Proxy, public ProfileQueries {
public:
    static constexpr const char* NAME = "CharacterProxy";
    static constexpr const char* PersistentKey = "player";

    static constexpr const char* CHARACTER_CHANGE_NAME = "CHARACTER_CHANGE_NAME";
    static constexpr const char* CHARACTER_CHANGE_HEALTH = "CHARACTER_CHANGE_HEALTH";
    static constexpr const char* UPDATE_GOLD = "UPDATE_GOLD";
    static constexpr const char* UPDATE_DIAMOND = "UPDATE_DIAMOND";
    static constexpr const char* UPDATA_DIAMOND_RAW = "UPDATE_DIAMOND_RAW";
    static constexpr const char* UPDATE_STAMINA = "UPDATE_STAMINA";
    static constexpr const char* UPDATE_LEVEL = "UPDATE_LEVEL";
    static constexpr const char* LEVELUP = "LEVELUP";
    static constexpr const char* EXPADD = "EXPADD";
    static constexpr const char* UPDATE_REMOULDPOINT = "UPDATE_REMOULDPOINT";
    static constexpr const char* UPDATE_ITEM = "UPDATE_ITEM";
    static constexpr const char* BUYVIP_GETITEM = "BUYVIP_GETITEM";
    static constexpr const char* GET_NEW_WEAPON = "GET_NEW_WEAPON";
    static constexpr const char* DAILYTASKCURRVALUECHANGE = "DAILYTASKCURRVALUECHANGE";

    CharacterProxy() : Proxy(NAME) {}

    // ---- life cycle and saving
    void OnRegister() override;
    void OnRemove() override;
    void LoadPlayerData();
    void InitPlayerData();
    void InitSignInDataVo();
    void InitFuncUnlockState();
    void SavePlayerData(bool immediately);
    bool ImmediatelySave();
    void UpdatePlayerDataVOWithTime();

    // ---- a level's result, saved whole
    // The level end keeps its gold as owed, in the same write as its items and progress.
    void OweLevelResult(int stage, int64_t gold, bool videoOffered);
    // The result window pays `gold` (once or three times the owed) and clears it in one write.
    void PayOwedResult(int64_t gold);
    // A start that finds a result owed pays the plain gold, once.
    void SettleOwedResult();
    // A won main stage: the stage the home screen promotes to next; false on the last stage.
    bool SetNextStageAfterWin();
    void SetNextRefreshTimeStamp();
    void RefreshBagAdLimitData();
    void RefreshChallengeData();
    void RefreshDailyTask();
    void RefreshShopLimit();
    void RefreshFistFloatingBox();
    void RefreshVipDaliyReward();

    // The live profile. The screens named in its record write a few fields directly.
    PlayerDataVO* player() const { return playerVO; }
    std::string PlayerGUID() const;
    int Stage() const;
    int Chapter() const;
    int NextStage() const;
    int NextChapter() const;
    int Hp() const;
    float Speed() const;
    int DorpRandomNum() const;
    int PlayerOccData() const;

    // The profile kept under the key afterwards (the old one when `vo` is refused).
    PlayerDataVO* SetCharacterVO(std::unique_ptr<PlayerDataVO> vo);
    PlayerDataVO* GetCharacterVO(const std::string& key) const;
    bool RemoveCharacterVO(const std::string& key, std::unique_ptr<PlayerDataVO>& vo);
    std::string GetName(const std::string& uid) const;
    void SetName(const std::string& uid, const std::string& name);

    // True while a deferred or failed save waits to be written.
    bool SaveFlag() const { return saveFlag; }

    // ---- currencies, experience and level-up
    int64_t Gold() const;
    void PlayerAddGold(int64_t count);
    int64_t Diamond() const;
    void PlayerAddDiamond(int64_t count, bool eff);
    int64_t Remould() const;
    void AddRemould(int64_t count);
    int32_t Level() const;
    int32_t Exp() const;
    float GetPlayerExpProgress() const;
    float GetPlayerExpProgress(float exp, int level) const;
    void PlayerAddExp(int exp);
    void LevelUpSendNotification(int level, int reward);
    void SetPTSValua();
    const PlayerDataTranscript& PlayerDTS() const { return playerDTS; }

    // ---- stamina clock
    int32_t Stamina() const;
    bool VIPIsExpired() const;
    int32_t MaxStamina() const;
    void PlayerAddStamina(int count, bool restTimer);
    void RefreshStaminaRecover(bool resetTimer);
    bool StaminaTick();
    void PlayerAddStaminaFromItem(int64_t count);
    bool HasStaminaTick() const;

    // ---- weapons
    const std::vector<WeaponData>& Weapons() const;
    int32_t WeaponId() const;
    void SetPlayerWeapon(int weaponId);
    WeaponData* GetPlayerWeapon(int weaponId) const;
    void WeaponUpGrades(int weaponId, int upgradesLevel);
    void WeaponUpStar(int weaponId);
    bool AddWeaponToBag(int weaponId, WeaponDataParam& param, int count);
    WeaponDataParam AddWeapon(int weaponId, int count);
    std::vector<WeaponDataParam> AddWeapon(const IntMap<int>& addWeaponData);

    // ---- talents
    const std::vector<TalentData>& Talents() const;
    TalentData* GetCharacterTalentData(int talentId) const;
    TalentData* GetPlayerTalent(int id) const { return GetCharacterTalentData(id); }
    void TalentUpgrade(int talentId, int64_t consumeCount, int Exp);
    float GetTalentAttribute(PropertyType attrType) const;

    // ---- items and chests
    const std::vector<ItemData>& Items() const;
    const std::vector<ChestData>& Chests() const;
    void AddItem(int itemId, int64_t num);
    int64_t GetItemCount(int itemId) const;
    bool DetectionItemAmount(int itemId, int64_t amount) const;
    void ReduceItems(int itemId, int amount);
    void AddChest(int chestId, int64_t num);
    void PlayerAddEvertyItem(const std::vector<ItemData>& items, bool diamondEff);
    WeaponDataParam PlayerAddEvertyItem(const ItemData& item);
    int32_t FuryStoneId() const;
    // Bag order: "Item_C" Show ascending, then id.
    bool SortList(const ItemData& a, const ItemData& b) const;

    // ---- daily tasks
    const std::vector<DailyTaskData>& DailyTask() const;
    const std::vector<game::DailyTaskReward>& DailyTaskReward() const;
    int32_t TargetDailyTaskScore() const;
    int32_t CurrDailyTaskScore() const;
    void OnDailyTaskCurrScoreChange(DailyTaskType dailyTaskType);
    bool CurStageIndexGreaterThenTargetStageIndex(int targetChapter, int targetStageIndex) const;
    void GetCurChapterAndStage(int& curChapter, int& curStage) const;
    void SwitchDailyTaskStatus(int dailyTaskId, DailyTaskStatus taskStatus);
    void ReceivedDailyTaskReward(int taskId);
    void AddDailyTaskScore(int score);

    // ---- sign-in
    SignInData* SignInDataVo() const;
    int32_t UnRepeatingDays() const;
    void RefreshSignReawrd();
    int GetNextRewardData(int& itemId, int& dayIndex) const;
    int GetNextWeaponRewardDays(const std::vector<SignInRewardCongfig>& rewardList, int& itemId,
                                int& dayIndex) const;
    int GetNextWeaponRewardDaysNotRepeat(const std::vector<SignInRewardCongfig>& rewardList2,
                                         int& itemId, int& dayIndex) const;

    // ---- challenges
    ChallengeData* GetChallengeDataWithType(LevelType type) const;
    void SetChallengeData(LevelType levelType);
    void SetChallengeEnter(LevelType levelType);

    // ---- VIP
    void PlayerAddVip(int vipDays, const std::vector<ItemData>& reward);
    // Remaining VIP term in ticks; 0 once it has ended.
    int64_t GetVipRemainingTime() const;
    bool VipEveryDayRewardIsReceived() const;
    void VipEveryDayReward(std::vector<ItemData> reward);
    // The gold of the day's VIP reward: the current stage's StandardGod times
    // vipEveryDayGoldRate, rounded up, within 1000 .. 2^31; 0 (logged) without a stage row.
    int64_t VipEveryDayGold() const;

    // ---- bag videos, shop limits and purchase flags
    BagAdLimitData* bagAdLimitDataVo() const;
    void OnUpdateBagAdLimitData(int times);
    std::vector<game::ShopLimitData>* ShopLimitData() const;
    std::vector<game::ShopSpecialLimitData>* ShopSpecialLimitData() const;
    void AddShopLimitData(int commodityId, uint16_t limitTimes);
    void OnSetFirstPay();
    void SetGuideShopFirstBox();
    void SetGuideShopSecondBox();
    void OnPurchaseUser();
    bool IsReceivedFirstPay() const;
    bool IsGuideShopFirstBox() const;
    bool IsGuideShopSecondBox() const;
    bool IsPurchaseUser() const;

    // ---- what the table lookups ask of the profile
    std::vector<std::pair<int, int>> TalentLevels() const override;
    std::optional<int> ChallengeDifficulty(LevelType type) const override;
    std::pair<int, int> SignRewardStartAndEnd() const override;

    // ---- zombie-craze schedule (not saved; drawn anew at each start)
    void SetZombieCrazeData();
    void SetNextZomBie();
    void SetNextZombieCrazeLevel();
    int32_t ZombieCrazeRandom() const { return zombieCrazeRandom; }
    int32_t NextZombieCrazeChapter() const { return nextZombieCrazeChapter; }
    int32_t NextZombieCrazeStage() const { return nextZombieCrazeStage; }
    int32_t Direction() const { return direction; }
    // Tests and the developer tools set the schedule by hand.
    void SetZombieCrazeState(int32_t gap, int32_t walkDirection) {
        zombieCrazeRandom = gap;
        direction = walkDirection;
    }

private:
    static int64_t Now();
    // The profile a new player starts from, before its uid and random draw.
    static PlayerDataVO NewPlayer();
    // False when the saved profile cannot be played even after repair.
    bool RepairLoaded(PlayerDataVO& vo) const;
    // Ticks of 04:00 local time on the day of `ticks`.
    static int64_t ResetTimeOfDay(int64_t ticks);
    void StartStaminaTick();
    void StopTimer(TimerHandle& handle);
    bool IsWeaponItem(int itemId) const;
    void SortItems();
    void SortChests();

    std::map<std::string, std::unique_ptr<PlayerDataVO>> m_Characters;
    PlayerDataVO* playerVO = nullptr;
    DataTableProxy* dataProxy = nullptr;
    ChapterProxy* chapterProxy = nullptr;
    PersistentDataProxy* saveProxy = nullptr;
    UIEffectRequestProxy* transcriptProxy = nullptr;
    GlobalDataProxy* globalProxy = nullptr;
    PlayerDataTranscript playerDTS;
    int32_t zombieCrazeRandom = 0;
    int32_t direction = 0;
    int32_t nextZombieCrazeChapter = 0;
    int32_t nextZombieCrazeStage = 0;
    TimerHandle staminaTimer;
    TimerHandle saveTask;
    bool saveFlag = false;
};

}  // namespace game
