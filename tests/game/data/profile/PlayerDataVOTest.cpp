/*
 * Pins down the saved form and the small rules of the player profile records. One sample profile
 * with nested lists is written to JSON, read back and compared, and variants of it drop a record
 * or a key to show how incomplete saves load. Other tests check the sign-in calendar and its clock
 * rule, the attribute formula and the starting profile shipped with the content. Key names and
 * their order are part of what is tested, so a renamed or moved field fails here.
 */
#include "engine/core/Clock.h"
#include "engine/core/Runtime.h"
#include "game/data/profile/AttributeParam.h"
#include "game/data/profile/PlayerDataConfig.h"
#include "game/data/profile/PlayerDataVO.h"
#include "game/data/records/TableReader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

using namespace game;

namespace {

// Fills records of nearly every kind with values unlike the defaults, so a field lost on the way
// shows up in a comparison. Gold is beyond 32 bits, diamond is negative, and the items and
// guidance ids are out of order, which catches narrowing and sorting.
PlayerDataVO Sample() {
    PlayerDataVO vo;
    vo.uid = "0123456789abcdef0123456789abcdef";
    vo.name = "hero";
    vo.health = 500;
    vo.speed = 3.5f;
    vo.weaponId = 1001;
    vo.gold = 1234567890123;
    vo.diamond = -5;
    vo.stamina = 7;
    vo.nextRefreshTimestamp = 638000000000000000;
    // In order: first sign-in tick 1, 2 days claimed, 14 once-only days, last claim tick 3.
    vo.signData = SignInData{1, 2, 14, 3};
    vo.bagAdLimitData = BagAdLimitData{2, 3};
    vo.weapons = {{1001, 3, 2, 1, false}, {1003, 1, 1, 1, true}};
    vo.furyStones = {{1, 1}};
    vo.talents = {{1, 2}, {2, 1}};
    vo.items = {{6002, 4}, {6001, 1}};
    ChestData chest;
    chest.id = 5001;
    chest.amount = 2;
    chest.timestamp = 99;
    vo.chests = {chest};
    vo.challenge = {{LevelType::Boss, 3, 2, -1, true}, {LevelType::Occupy, 1, 1, 0, false}};
    vo.dailyTask = {{1, DailyTaskStatus::NotReceived, 2}};
    vo.dailyTaskReward = {{20, 21, 10, true, false}};
    vo.shopLimitData = {{7, 1, 3, 42}};
    vo.shopSpecialLimitData = {{8, 2}};
    vo.completedGuidance = {3, 1, 2};
    return vo;
}

}  // namespace

// Keys come out in declaration order, not alphabetically. grantedOrderIds and owedResult are
// listed although the sample never sets them, so untouched fields are written too.
TEST(PlayerDataVO, SavedKeysFollowTheRecordOrder) {
    const engine::Json json = TableReader::WriteRecord(Sample());
    // The spelling is part of the save format, odd words included. After a rename the old key
    // would be skipped as unknown and the field would silently keep its construction value.
    const std::vector<std::string> expected = {"version",
                                               "uid",
                                               "name",
                                               "health",
                                               "speed",
                                               "weaponId",
                                               "furyStoneId",
                                               "level",
                                               "exp",
                                               "gold",
                                               "remouldPoint",
                                               "diamond",
                                               "stamina",
                                               "stage",
                                               "chapter",
                                               "nextStage",
                                               "nextChapter",
                                               "dropRandomNum",
                                               "playerOccScore",
                                               "todyLoadedFistFloatingBox",
                                               "nextRefreshTimestamp",
                                               "vipExpiredTimestamp",
                                               "lastStaminaRecoverTimestamp",
                                               "targetDailyTaskScore",
                                               "currDailyTaskScore",
                                               "vipEveryDayRewardIsReceived",
                                               "isReceivedFirstPay",
                                               "isGuideShopFirstBox",
                                               "isGuideShopSecondBox",
                                               "isPurchaseUser",
                                               "signData",
                                               "bagAdLimitData",
                                               "weapons",
                                               "furyStones",
                                               "talents",
                                               "items",
                                               "chests",
                                               "challenge",
                                               "dailyTask",
                                               "dailyTaskReward",
                                               "shopLimitData",
                                               "shopSpecialLimitData",
                                               "completedGuidance",
                                               "grantedOrderIds",
                                               "owedResult"};
    // Collects keys in iteration order; comparing the vectors checks names, count and order at
    // once.
    std::vector<std::string> keys;
    for (auto it = json.begin(); it != json.end(); ++it) keys.push_back(it.key());
    EXPECT_EQ(keys, expected);
    EXPECT_EQ(json["chests"][0].dump(), R"({"id":5001,"amount":2,"timestamp":99})");
    // Comparing the dumped text also fixes the key order inside nested records, and shows that
    // enums are stored as numbers: Boss is 3.
    EXPECT_EQ(json["challenge"][0].dump(),
              R"({"LevelType":3,"remainingTimes":3,"difficultyLevel":2,)"
              R"("theFirstBonusWasReceived":-1,"enteredLevel":true})");
    EXPECT_EQ(json["signData"].dump(),
              R"({"fistSignInTimeTick":1,"accumulatedRecivedDays":2,"unRepeatingDays":14,)"
              R"("lastReceivedTimeTick":3})");
    // NotReceived is stored as 1, so reordering that enum would change the meaning of existing
    // saves.
    EXPECT_EQ(json["dailyTask"][0]["taskStatus"], 1);
    EXPECT_EQ(json["gold"], 1234567890123);
}

TEST(PlayerDataVO, RoundTripAndCloneKeepEverything) {
    const PlayerDataVO vo = Sample();
    // Goes through text and a fresh parse, as a real save does, so number formatting and escaping
    // are covered along with the mapping.
    const std::string text = TableReader::WriteRecord(vo).dump();
    PlayerDataVO back;
    std::string error;
    ASSERT_TRUE(TableReader::ReadRecord(engine::Json::parse(text), back, error)) << error;
    EXPECT_EQ(back, vo);
    // The clone must equal the source in every compared field, and the lookup key of a profile is
    // its uid.
    EXPECT_EQ(vo.Clone(), vo);
    EXPECT_EQ(vo.Key(), vo.uid);
}

// The optional record keeps its key with a null value, and null reads back as absent, not as a
// record of zeros.
TEST(PlayerDataVO, AbsentBagRecordIsWrittenAsNullAndReadBackAbsent) {
    PlayerDataVO vo = Sample();
    vo.bagAdLimitData.reset();
    const engine::Json json = TableReader::WriteRecord(vo);
    EXPECT_TRUE(json["bagAdLimitData"].is_null());
    PlayerDataVO back;
    std::string error;
    ASSERT_TRUE(TableReader::ReadRecord(json, back, error)) << error;
    EXPECT_EQ(back, vo);
}

// Reading overlays the given keys on a constructed object. Missing keys leave its values alone, so
// level, stage and chapter stay 1, and an unknown key is ignored without an error.
TEST(PlayerDataVO, MissingKeysKeepConstructionValues) {
    PlayerDataVO back;
    std::string error;
    ASSERT_TRUE(
        TableReader::ReadRecord(engine::Json::parse(R"({"uid":"x","unknown":5})"), back, error));
    EXPECT_EQ(back.uid, "x");
    EXPECT_EQ(back.version, 1);
    EXPECT_EQ(back.level, 1);
    EXPECT_EQ(back.stage, 1);
    EXPECT_EQ(back.chapter, 1);
    EXPECT_EQ(back.furyStoneId, 1);
    EXPECT_FALSE(back.bagAdLimitData);
}

// A clone copies id and counters but clears the last flag, so a copied weapon is not marked as new
// again.
TEST(PlayerDataVO, WeaponCloneIsNotNew) {
    const WeaponData weapon{1001, 4, 3, 2, true};
    EXPECT_EQ(weapon.Clone(), (WeaponData{1001, 4, 3, 2, false}));
}

TEST(SignInData, CalendarRangeOfTheSignInWindow) {
    struct Case {
        int claimed, start, end;
    };
    // The range starts at the multiple of 7 at or below the claimed days: 10 gives 7 and 25 gives
    // 21. It does not have a fixed length: the end lies 9 past the start for 3 and 10 claimed
    // days, 8 past it for 16, and 6 past it for 25.
    const Case cases[] = {{3, 0, 9}, {10, 7, 16}, {16, 14, 22}, {25, 21, 27}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.claimed);
        SignInData sign;
        sign.unRepeatingDays = 21;
        sign.accumulatedRecivedDays = c.claimed;
        // The results come back through references; -1 is not a valid index, so an output left
        // unwritten would be noticed.
        int start = -1, end = -1;
        sign.GetSignRewardStartAndEnd(start, end);
        EXPECT_EQ(start, c.start);
        EXPECT_EQ(end, c.end);
    }
}

TEST(SignInData, ClaimStateFollowsTheClock) {
    engine::Runtime::Get().Reset();
    engine::Clock::SetLocalTicks(1000 * engine::DateTime::TicksPerDay);
    SignInData sign;
    sign.accumulatedRecivedDays = 5;
    // The stamp lies one second in the future, which is the state just after a claim: claiming is
    // blocked, and the count from before that claim is 5 - 1 = 4.
    sign.lastReceivedTimeTick = engine::Clock::LocalTicks() + engine::DateTime::TicksPerSecond;
    EXPECT_FALSE(sign.CanReceived());
    EXPECT_EQ(sign.OriAccumulatedRecivedDays(), 4) << "right after a claim";
    // Now equals the stamp exactly. The limit is inclusive, so claiming opens at this tick and no
    // day is subtracted any more.
    engine::Clock::AdvanceSeconds(1);
    EXPECT_TRUE(sign.CanReceived());
    EXPECT_EQ(sign.OriAccumulatedRecivedDays(), 5);
    EXPECT_EQ(sign.Index(), 5);
    // The comparison with the claimed days is strict: 5 claimed against 5 gives false, 6 against 5
    // gives true.
    sign.unRepeatingDays = 5;
    EXPECT_FALSE(sign.IsInUnRepeatingDays());
    sign.accumulatedRecivedDays = 6;
    EXPECT_TRUE(sign.IsInUnRepeatingDays());
}

// The flat bonus is added before the multiplier applies: (10 + 5) * (1 + 0.2) = 18, not 10 * 1.2 +
// 5 = 17.
TEST(AttributeParam, ValueIsBasicPlusPlusTimesOnePlusMultiplier) {
    AttributeParam attribute;
    attribute.basicValue = 10;
    attribute.valuePlus = 5;
    attribute.valueMul = 0.2f;
    EXPECT_FLOAT_EQ(attribute.Value(), 18);
    // Building from a float sets only the basic value. Both bonuses stay 0, so Value() returns the
    // number unchanged.
    const AttributeParam fromFloat(7.5f);
    EXPECT_EQ(fromFloat, (AttributeParam{7.5f}));
    EXPECT_FLOAT_EQ(fromFloat.Value(), 7.5f);
    EXPECT_EQ(fromFloat.valuePlus, 0);
    EXPECT_EQ(fromFloat.valueMul, 0);
}

// Guards the content file itself: an edit that breaks what the game expects of a new profile fails
// here.
TEST(PlayerDataConfig, ThePackedStartingProfileMaps) {
    std::ifstream in(std::filesystem::path(GAME_CONTENT_DIR) / "Resources" / "PlayerData.json");
    std::stringstream text;
    text << in.rdbuf();
    const auto config = PlayerDataConfig::FromText(text.str());
    ASSERT_TRUE(config);
    // Refers into config, which has to stay alive for the rest of the test.
    const PlayerDataVO& data = config->data;
    // The equipped weapon must be among the owned ones.
    EXPECT_TRUE(std::any_of(data.weapons.begin(), data.weapons.end(),
                            [&](const WeaponData& w) { return w.id == data.weaponId; }));
    EXPECT_FALSE(data.talents.empty());
    EXPECT_FALSE(data.dailyTask.empty());
    EXPECT_GT(data.targetDailyTaskScore, 0);
    EXPECT_GT(data.health, 0);
    // A new profile needs an entry for each of these four level types; the number printed on
    // failure names the missing one.
    for (LevelType type :
         {LevelType::TreasureChest, LevelType::Boss, LevelType::Occupy, LevelType::Rescue})
        EXPECT_TRUE(std::any_of(data.challenge.begin(), data.challenge.end(),
                                [&](const ChallengeData& c) { return c.LevelType == type; }))
            << static_cast<int>(type);
    // Well-formed JSON of the wrong shape and text that is not JSON both give an empty result, so
    // callers have to check it before use.
    EXPECT_FALSE(PlayerDataConfig::FromText("{\"data\": 5}"));
    EXPECT_FALSE(PlayerDataConfig::FromText("not json"));
}

// Removing the key imitates an older save. The list loads empty, and the fields around it, such as
// gold, are still read.
TEST(PlayerDataVO, ASaveFromBeforeTheOrderListLoadsWithNoGrantedOrders) {
    engine::Json json = TableReader::WriteRecord(Sample());
    json.erase("grantedOrderIds");
    std::string error;
    PlayerDataVO fresh;
    ASSERT_TRUE(TableReader::ReadRecord(json, fresh, error)) << error;
    EXPECT_TRUE(fresh.grantedOrderIds.empty());
    EXPECT_EQ(fresh.gold, Sample().gold);
}
