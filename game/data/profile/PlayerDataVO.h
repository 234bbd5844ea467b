#pragma once

#include "game/data/profile/BagAdLimitData.h"
#include "game/data/profile/ChallengeData.h"
#include "game/data/profile/ChestData.h"
#include "game/data/profile/DailyTaskData.h"
#include "game/data/profile/DailyTaskReward.h"
#include "game/data/profile/FuryStoneData.h"
#include "game/data/profile/OwedResultData.h"
#include "game/data/profile/ShopLimitData.h"
#include "game/data/profile/ShopSpecialLimitData.h"
#include "game/data/profile/SignInData.h"
#include "game/data/profile/TalentData.h"
#include "game/data/profile/WeaponData.h"
#include "game/data/records/BaseVO.h"
#include "game/data/records/RecordFields.h"
#include "game/data/records/TableReader.h"
#include "game/data/tables/ItemData.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace game {

// The whole saved state of a player. The field order is the order of the saved JSON keys, so
// it is the save format: add fields only at the end. Times are local ticks.
class PlayerDataVO : public BaseVO {
public:
    int32_t version = 1;  // never read
    std::string uid;      // 32 lower-case hex digits; also the player entity's id
    std::string name;
    int32_t health = 0;
    float speed = 0;
    int32_t weaponId = 0;  // equipped weapon, "SkillConfig_C" row
    int32_t furyStoneId = 1;
    int32_t level = 1;
    int32_t exp = 0;  // inside the current level
    int64_t gold = 0;
    int64_t remouldPoint = 0;
    int64_t diamond = 0;
    int32_t stamina = 0;
    int32_t stage = 1;  // current stage id (the "Chapter_C" row's Check_level)
    int32_t chapter = 1;
    int32_t nextStage = 0;  // promoted to on the next return home; 0 when none is pending
    int32_t nextChapter = 0;
    int32_t dropRandomNum = 0;  // 0..98, drawn once; mod 3 picks the attenuated drop group
    int32_t playerOccScore = 0;
    bool todyLoadedFistFloatingBox = false;
    int64_t nextRefreshTimestamp = 0;
    int64_t vipExpiredTimestamp = 0;  // 0 when VIP was never bought
    int64_t lastStaminaRecoverTimestamp = 0;
    int32_t targetDailyTaskScore = 0;
    int32_t currDailyTaskScore = 0;
    bool vipEveryDayRewardIsReceived = false;
    bool isReceivedFirstPay = false;
    bool isGuideShopFirstBox = false;
    bool isGuideShopSecondBox = false;
    bool isPurchaseUser = false;
    SignInData signData;
    std::optional<BagAdLimitData> bagAdLimitData;  // absent: every bag-video operation is a no-op
    std::vector<WeaponData> weapons;               // in order of acquisition
    std::vector<FuryStoneData> furyStones;
    std::vector<TalentData> talents;
    std::vector<ItemData> items;    // bag order
    std::vector<ChestData> chests;  // bag order
    std::vector<ChallengeData> challenge;
    std::vector<DailyTaskData> dailyTask;
    std::vector<DailyTaskReward> dailyTaskReward;
    std::vector<ShopLimitData> shopLimitData;
    std::vector<ShopSpecialLimitData> shopSpecialLimitData;
    std::vector<int32_t> completedGuidance;
    std::vector<std::string> grantedOrderIds;  // store orders already granted, the last 1,000
    OwedResultData owedResult;                 // the last level's gold until it is paid

    std::string Key() const override { return uid; }

    // Deep copy through the saved JSON form.
    PlayerDataVO Clone() const;

    bool operator==(const PlayerDataVO&) const = default;
};

}  // namespace game

GAME_RECORD(game::PlayerDataVO, version, uid, name, health, speed, weaponId, furyStoneId, level,
            exp, gold, remouldPoint, diamond, stamina, stage, chapter, nextStage, nextChapter,
            dropRandomNum, playerOccScore, todyLoadedFistFloatingBox, nextRefreshTimestamp,
            vipExpiredTimestamp, lastStaminaRecoverTimestamp, targetDailyTaskScore,
            currDailyTaskScore, vipEveryDayRewardIsReceived, isReceivedFirstPay,
            isGuideShopFirstBox, isGuideShopSecondBox, isPurchaseUser, signData, bagAdLimitData,
            weapons, furyStones, talents, items, chests, challenge, dailyTask, dailyTaskReward,
            shopLimitData, shopSpecialLimitData, completedGuidance, grantedOrderIds, owedResult)

namespace game {

// The bag's video record may be absent from a profile: written as null, read back as absent.
template <>
bool TableReader::ReadValue<std::optional<BagAdLimitData>>(const engine::Json& j,
                                                           std::optional<BagAdLimitData>& out,
                                                           std::string& error);
template <>
engine::Json TableReader::WriteValue<std::optional<BagAdLimitData>>(
    const std::optional<BagAdLimitData>& v);

}  // namespace game
