#pragma once

#include "game/data/records/RecordFields.h"
#include "game/data/tables/ItemData.h"
#include "game/data/tables/LevelType.h"

#include <glm/vec2.hpp>

#include <cstdint>
#include <string>
#include <vector>

namespace game {

// Settings of the boss (gold) challenge level.
struct GoldChallengeCfgData {
    float passTime = 0;  // seconds
    float hintTime = 0;
    float tipsTime = 0;
    int maxNpcNum = 0;
    float hpParcent = 0;
    int drop = 0;
};

// Times of the treasure-chest challenge level, seconds.
struct TreasureBoxChallengeCfgData {
    float passTime = 0;
    float hintTime = 0;
    float tipsTime = 0;
};

// Times of the occupy and rescue challenge levels, seconds.
struct OccuptedChallengeCfgData {
    float passTime = 0;
    float hintTime = 0;
    float tipsTime = 0;
};

// Daily tries of one challenge level type.
struct ChallengeUpdateCount {
    LevelType levelType{};
    int count = 0;
};

// Settings of the flying reward effects.
struct CollectEffectCfgData {
    uint16_t createShopEffectNum = 0;  // icons for most targets
    bool isRandomTrans = false;        // scatter the icons' start
    glm::vec2 randomX{0, 0};           // min and max of the horizontal scatter
    glm::vec2 randomY{0, 0};
    float iconStartSizeRate = 0;
    float iconStartAlphaRate = 0;
    float iconEndSizeRate = 0;
    float iconEndAlphaRate = 0;
    float durationStartFly = 0;     // seconds before the flight
    float durationFlyToEndPos = 0;  // seconds of the flight
    float interval = 0;             // seconds between two icons
    float letterIconStartSizeRate = 0;
    float letterIconEndSizeRate = 0;
    uint16_t createCollectionCountWithWeaponUpgrade = 0;
};

// The constant configuration packed with the app ("ConstantData").
struct ConstantConfigDataVO {
    std::string SDKEnv;
    float vipOpenPackTimeRate = 0;
    float vipEveryDayGoldRate = 0;
    float itemAttenuationRate = 0;
    GoldChallengeCfgData goldLevelCfg;
    TreasureBoxChallengeCfgData treasureBoxLevelCfg;
    OccuptedChallengeCfgData occupyLevelCfg;
    OccuptedChallengeCfgData resuceLevelCfg;
    std::vector<ItemData> vipEveryDayReward;
    std::vector<ItemData> sevenDayReward;
    std::vector<ItemData> thirtyDayReward;
    std::vector<ChallengeUpdateCount> challengeData;
    std::vector<int> zombieCrazeData;    // candidate zombie-craze intervals
    uint16_t levelShowGiftNum = 0;       // wins between two level gift offers
    uint16_t levelShowGiftLimitNum = 0;  // extra wins before the first after a login gift
    std::vector<int> loginShowGiftIds;
    std::vector<int> levelShowGiftIds;
    CollectEffectCfgData collectEffectCfgData;
    std::vector<int> playerReviveAddBuffLest;  // buff ids given on revive
    std::string privacyPolicyUrl;              // the page the settings' privacy button opens
};

}  // namespace game

GAME_RECORD(game::GoldChallengeCfgData, passTime, hintTime, tipsTime, maxNpcNum, hpParcent, drop)
GAME_RECORD(game::TreasureBoxChallengeCfgData, passTime, hintTime, tipsTime)
GAME_RECORD(game::OccuptedChallengeCfgData, passTime, hintTime, tipsTime)
GAME_RECORD(game::ChallengeUpdateCount, levelType, count)
GAME_RECORD(game::CollectEffectCfgData, createShopEffectNum, isRandomTrans, randomX, randomY,
            iconStartSizeRate, iconStartAlphaRate, iconEndSizeRate, iconEndAlphaRate,
            durationStartFly, durationFlyToEndPos, interval, letterIconStartSizeRate,
            letterIconEndSizeRate, createCollectionCountWithWeaponUpgrade)
GAME_RECORD(game::ConstantConfigDataVO, SDKEnv, vipOpenPackTimeRate, vipEveryDayGoldRate,
            itemAttenuationRate, goldLevelCfg, treasureBoxLevelCfg, occupyLevelCfg, resuceLevelCfg,
            vipEveryDayReward, sevenDayReward, thirtyDayReward, challengeData, zombieCrazeData,
            levelShowGiftNum, levelShowGiftLimitNum, loginShowGiftIds, levelShowGiftIds,
            collectEffectCfgData, playerReviveAddBuffLest, privacyPolicyUrl)
