/*
 * Feeds a small set of JSON tables and player data to the game's data proxies, with each test
 * working in its own temporary folder. SetUp prepares the folder, clock, random seed and texts but
 * registers nothing, so a test can edit the texts before it calls Start. Start hands them over,
 * attaches a counting listener and registers the proxies. Kill drops what is in memory while the
 * folder stays, so a later Start runs over the files already written.
 */
#include "ProfileFixture.h"

#include <unistd.h>

namespace profiletest {

namespace {

// 7002 repeats the rewards of 7001 but has no count under key 2, and 7003 carries a fixed reward
// although its ItemType is 2, not 13. The uneven rows are cases of their own, so keep them when
// adding items.
const char* kItems = R"({
  "20": {"ItemType": 1, "Show": 1},
  "21": {"ItemType": 5, "Show": 1},
  "22": {"ItemType": 2, "Show": 1},
  "26": {"ItemType": 1, "Show": 1},
  "41": {"ItemType": 7, "Show": 1},
  "1001": {"ItemType": 3},
  "1003": {"ItemType": 3},
  "2001": {"ItemType": 4},
  "3001": {"ItemType": 10, "Show": 5},
  "6001": {"ItemType": 9, "Show": 3},
  "6002": {"ItemType": 9, "Show": 2},
  "5001": {"ItemType": 8, "Show": 2, "EffectParams": {"1": 6001, "2": 3601}},
  "5002": {"ItemType": 8, "Show": 1},
  "7001": {"ItemType": 13, "FixReward": {"1": 20, "2": 6001}, "FixRewardCount": {"1": 500, "2": 1}},
  "7002": {"ItemType": 13, "FixReward": {"1": 20, "2": 6001}, "FixRewardCount": {"1": 500}},
  "7003": {"ItemType": 2, "FixReward": {"1": 22}, "FixRewardCount": {"1": 5}}
})";

const char* kPlayerLevels = R"({
  "1": {"TotalExp": 100, "RewardNum": 2},
  "2": {"TotalExp": 150, "RewardNum": 3},
  "3": {"TotalExp": 200, "RewardNum": 4},
  "4": {"TotalExp": 0, "RewardNum": 0}
})";

// Both weapons carry 1 in WeaponConsume and WeaponStar, the only outer key in kWeaponConsume and
// kWeaponStars, so they share the same rows there.
const char* kWeapons = R"({
  "1001": {"WeaponConsume": 1, "WeaponStar": 1},
  "1003": {"WeaponConsume": 1, "WeaponStar": 1}
})";

const char* kWeaponConsume = R"({
  "1": {"1": {"Level": 1, "Exp": 20}, "2": {"Level": 2, "Exp": 150}, "3": {"Level": 3, "Exp": 40}}
})";

const char* kWeaponStars = R"({
  "1": {"1": {"Level": 1, "CostWeaponNum": 1, "Exp": 10}, "2": {"Level": 2, "CostWeaponNum": 3, "Exp": 10}}
})";

const char* kTalents = R"({
  "1": {"TalentId": 1, "AttributeId": 11},
  "2": {"TalentId": 2, "AttributeId": 12}
})";

// The outer key is the AttributeId from kTalents. Talent 1 leads to 11, with 50 at level 1 and 80
// at level 2; talent 2 leads to 12, which has one level, so the starting player already holds its
// last row.
const char* kTalentAttributes = R"({
  "11": {"1": {"Level": 1, "AttributeType": 4, "AttributeNum": 50},
         "2": {"Level": 2, "AttributeType": 4, "AttributeNum": 80}},
  "12": {"1": {"Level": 1, "AttributeType": 5, "AttributeNum": 0.5}}
})";

// Stage ids are chapter * 100 + position; a few stages unlock functions.
const char* kChapters = R"({
  "1": {"1": {"Check_level": 101, "Level_Num": 1, "FuncUnlock": {"1": 2}, "StandardGod": 1500},
        "2": {"Check_level": 102, "Level_Num": 2, "StandardGod": 5000},
        "3": {"Check_level": 103, "Level_Num": 3, "FuncUnlock": {"1": 3}},
        "4": {"Check_level": 104, "Level_Num": 4},
        "5": {"Check_level": 105, "Level_Num": 5, "FuncUnlock": {"1": 1}}},
  "2": {"1": {"Check_level": 201, "Level_Num": 1},
        "2": {"Check_level": 202, "Level_Num": 2, "FuncUnlock": {"1": 4}},
        "3": {"Check_level": 203, "Level_Num": 3},
        "4": {"Check_level": 204, "Level_Num": 4, "FuncUnlock": {"1": 7}},
        "5": {"Check_level": 205, "Level_Num": 5}}
})";

// These FuncUnlock numbers (6, 8, 9) do not overlap those in kChapters (1, 2, 3, 4, 7), so each
// function here has a single source.
const char* kGuidance = R"({
  "1": {"FuncUnlock": {"1": 6}},
  "2": {"FuncUnlock": {"1": 9, "2": 8}}
})";

const char* kDifficulty = R"({
  "3": {"1": {"difficultyLevel": 1, "missionID": 3001}, "2": {"difficultyLevel": 2, "missionID": 3002}}
})";

// 1 sign-in, 2 stamina purchases (twice), 3 the same gated at chapter 3, 4 weapon upgrades.
const char* kDailyTasks = R"({
  "1": {"TaskType": 1, "TaskNum": 1, "TaskRewardNum": 10, "ChapterLimit": 1, "StageIndexLimit": 1},
  "2": {"TaskType": 4, "TaskNum": 2, "TaskRewardNum": 30, "ChapterLimit": 1, "StageIndexLimit": 1},
  "3": {"TaskType": 4, "TaskNum": 2, "TaskRewardNum": 30, "ChapterLimit": 3, "StageIndexLimit": 1},
  "4": {"TaskType": 3, "TaskNum": 3, "TaskRewardNum": 20, "ChapterLimit": 1, "StageIndexLimit": 1}
})";

// 1 always rolls its first slot; 2 picks pools by weight 30 : 70; 3 diamonds; 4 a weapon;
// 5 names a missing sub-pack; 6 is of no known type; 7 ends in a pool with a gap; 8 has no weight.
const char* kDropPacks = R"({
  "1": {"Type": 1, "Content": {"1": {"1": 3, "2": 4}, "2": {"1": 100, "2": 0}}},
  "2": {"Type": 2, "Content": {"1": {"1": 11, "2": 12}, "2": {"1": 30, "2": 70}}},
  "3": {"Type": 2, "Content": {"1": {"1": 13}, "2": {"1": 1}}},
  "4": {"Type": 2, "Content": {"1": {"1": 14}, "2": {"1": 5}}},
  "5": {"Type": 1, "Content": {"1": {"1": 99}, "2": {"1": 100}}},
  "6": {"Type": 3, "Content": {"1": {"1": 13}, "2": {"1": 1}}},
  "7": {"Type": 2, "Content": {"1": {"1": 16}, "2": {"1": 1}}},
  "8": {"Type": 2, "Content": {"1": {"1": 13}, "2": {"1": 0}}}
})";

// Packs of type 2 name these ids in their first Content map, with the weight under the same key in
// the second: pack 2 gives pool 11 a weight of 30 and pool 12 a weight of 70. Pool 16 has keys 1
// and 3 but no 2, which is the gap pack 7 leads to.
const char* kDropPools = R"({
  "11": {"Type": 1, "Content": {"1": 100}},
  "12": {"Type": 41, "Content": {"1": 3}},
  "13": {"Type": 5, "Content": {"1": 50, "2": 100}},
  "14": {"Type": 3, "Content": {"1": 1003}},
  "16": {"Type": 1, "Content": {"1": 10, "3": 30}}
})";

}  // namespace

std::vector<game::TableText> Tables() {
    // Fourteen once-only days with a weapon on day 6, then a week with a weapon on its fourth.
    std::string signIn = "{";
    for (int i = 0; i < 21; ++i) {
        // The index is zero-based while Id is i + 1, so the weapons land on Ids 7 and 18. Id 18 is
        // the fourth entry after the first 14, which matches unRepeatingDays in the player data.
        const bool weapon = i == 6 || i == 17;
        // Doubled braces print as single ones, and the comma comes before every entry but the
        // first, so the JSON has no trailing comma.
        signIn += fmt::format("{}\"{}\": {{\"Id\": {}, \"ItemId\": {}, \"ItemCount\": 1}}",
                              i ? "," : "", i + 1, i + 1, weapon ? 1003 : 20);
    }
    signIn += "}";
    return {
        {"Item_C", kItems},
        {"Player_Level_C", kPlayerLevels},
        {"SkillConfig_C", kWeapons},
        {"WeaponBullet_C", "{}"},
        {"WeaponAttribute_C", "{}"},
        {"WeaponStarAttribute_C", "{}"},
        {"WeaponConsume_C", kWeaponConsume},
        {"TalentConsume_C", "{}"},
        {"WeaponStarLevelCost_C", kWeaponStars},
        {"Talent_C", kTalents},
        {"TalentAttribute_C", kTalentAttributes},
        {"Chapter_C", kChapters},
        {"Guidance_C", kGuidance},
        {"Difficulty_C", kDifficulty},
        {"DailyTaskList_C", kDailyTasks},
        {"SignIn_C", signIn},
        {"DropsPack_Hybrid_C", kDropPacks},
        {"DropsPool_C", kDropPools},
    };
}

// The saveKey here is the same text RegisterProfileProxies passes to PersistentDataProxy; change
// both together.
std::string ConstantDataText() {
    return R"({"saveKey": "0123456789abcdef", "constantCfgData": {
      "vipOpenPackTimeRate": 0.5, "vipEveryDayGoldRate": 0.5,
      "challengeData": [{"levelType": 3, "count": 3}],
      "zombieCrazeData": [3, 5, 8, 4]}})";
}

// The player starts at the first stage with weapon 1001 only, so 1003 is new when it drops. Daily
// task 3 is left out of the list because its row asks for chapter 3, and challenge LevelType 4 has
// no row in kDifficulty.
std::string PlayerDataText() {
    return R"({"data": {
      "name": "", "health": 500, "speed": 4.0, "weaponId": 1001, "gold": 100, "diamond": 50,
      "stamina": 10, "stage": 101, "chapter": 1, "targetDailyTaskScore": 100,
      "signData": {"unRepeatingDays": 14},
      "bagAdLimitData": {"limitTimes": 0, "limitMaxTimes": 3},
      "weapons": [{"id": 1001, "level": 1, "count": 1, "grade": 1, "isNew": false}],
      "talents": [{"id": 1, "level": 1}, {"id": 2, "level": 1}],
      "challenge": [{"LevelType": 3, "difficultyLevel": 1}, {"LevelType": 4, "difficultyLevel": 1}],
      "dailyTask": [{"Id": 1}, {"Id": 2}, {"Id": 4}],
      "dailyTaskReward": [{"score": 20, "id": 21, "amount": 10}, {"score": 100, "id": 20, "amount": 500}]
    }})";
}

int64_t Ticks(int year, int month, int day, int hour, int minute, int second) {
    engine::DateTime dt;
    dt.year = year;
    dt.month = month;
    dt.day = day;
    dt.hour = hour;
    dt.minute = minute;
    dt.second = second;
    return dt.ToTicks();
}

void ProfileFixture::SetUp() {
    engine::Runtime::Get().Reset();
    // Writes() counts captured log lines, so lines left from before this test would be added to
    // its total.
    engine::Log::ClearCaptured();
    // Each ctest case runs as its own process, several at once: the folder carries the pid.
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    folder = std::filesystem::temp_directory_path() /
             fmt::format("profile-{}-{}-{}", ::getpid(), info->test_suite_name(), info->name());
    // A run that was cut short never reaches TearDown, and a process id can come round again, so
    // old saves may still lie here.
    std::filesystem::remove_all(folder);
    // A fixed seed makes the random draws repeat from run to run.
    engine::Random::Seed(7);
    std::filesystem::create_directories(folder);
    // The path is set here and not in Start, so Restart finds the files of the run before it.
    game::PersistentDataProxy::SetPersistentDataPath(folder.string());
    playerDataText = PlayerDataText();
    constantDataText = ConstantDataText();
    tableTexts = Tables();
    // Noon leaves twelve hours before the date changes, so short calls to Run stay within one day.
    SetClock(2026, 12, 1, 12);
}

void ProfileFixture::TearDown() {
    engine::Facade::Instance().RemoveListener(listener);
    engine::Runtime::Get().Reset();
    // With an error code, a folder that cannot be removed does not throw out of TearDown.
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
}

void ProfileFixture::Start() {
    game::ConstantConfig::SetAssetText(constantDataText);
    game::PlayerDataConfig::SetAssetText(playerDataText);
    engine::Facade& facade = engine::Facade::Instance();
    // Calling Start twice without Kill would otherwise leave two listeners, and each notification
    // would count double.
    engine::Facade::Instance().RemoveListener(listener);
    // Attached before the proxies are registered, so what they send during registration is counted
    // too. Call ClearSent after Start to count only later notifications.
    listener = facade.AddListener([this](const engine::Notification& n) {
        ++sent[n.Name()];
        bodies[n.Name()].push_back(n.Body());
    });
    RegisterProfileProxies(tableTexts);
}

void RegisterProfileProxies(const std::vector<game::TableText>& tableTexts) {
    engine::Facade& facade = engine::Facade::Instance();
    facade.RegisterProxy(std::make_unique<game::PersistentDataProxy>("0123456789abcdef", true));
    facade.RegisterProxy(std::make_unique<game::GlobalDataProxy>());
    facade.RegisterProxy(std::make_unique<game::DataTableProxy>(tableTexts));
    facade.RegisterProxy(std::make_unique<game::UIEffectRequestProxy>());
    facade.RegisterProxy(std::make_unique<game::ChapterProxy>());
    facade.RegisterProxy(std::make_unique<game::CharacterProxy>());
}

void ProfileFixture::Kill() {
    engine::Facade::Instance().RemoveListener(listener);
    listener = 0;
    // Runtime reset drops the facade's proxies without OnRemove and the timers with the world.
    engine::Runtime::Get().Reset();
    // Counts after a Restart cover the new run alone. The captured log is not cleared here, so
    // compare Writes() with a value taken beforehand.
    ClearSent();
}

// This and the accessors below dereference the lookup unchecked, so call them only after Start.
// Fetch the reference again after Restart, since the proxies are new objects.
game::CharacterProxy& ProfileFixture::character() const {
    return *engine::Facade::Instance().RetrieveProxy<game::CharacterProxy>("CharacterProxy");
}

game::UIEffectRequestProxy& ProfileFixture::effects() const {
    return *engine::Facade::Instance().RetrieveProxy<game::UIEffectRequestProxy>(
        game::UIEffectRequestProxy::NAME);
}

game::GlobalDataProxy& ProfileFixture::global() const {
    return *engine::Facade::Instance().RetrieveProxy<game::GlobalDataProxy>("GlobalDataProxy");
}

game::DataTableProxy& ProfileFixture::tables() const {
    return *engine::Facade::Instance().RetrieveProxy<game::DataTableProxy>("DataTableProxy");
}

}  // namespace profiletest
