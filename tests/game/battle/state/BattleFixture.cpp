/*
 * Builds a whole battle environment from small JSON tables and records the notifications sent in
 * it. SetUp resets the engine, makes a private save folder and fills the table texts with
 * defaults; Start hands those texts to newly registered proxies, so a change made between the two
 * calls takes effect. The accessors and Spawn look proxies up in the facade and therefore work
 * only after Start. Ids link the tables to one another, so a row cannot be renumbered alone.
 */
#include "BattleFixture.h"

#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "game/battle/state/CrystalProxy.h"
#include "game/battle/state/OccupyProxy.h"
#include "game/data/profile/CharacterProxy.h"
#include "game/data/profile/GlobalDataProxy.h"
#include "game/data/profile/PlayerDataConfig.h"
#include "game/data/profile/UIEffectRequestProxy.h"
#include "game/data/save/PersistentDataProxy.h"
#include "game/data/tables/ChapterProxy.h"
#include "game/data/tables/ConstantConfig.h"
#include "game/data/tables/DataTableProxy.h"

#include <fmt/format.h>

#include <unistd.h>

namespace battletest {

namespace {

// 3001 to 3003 differ in hpBarCount alone (4, 1 and 0), so tests can compare several bars, one and
// none on otherwise equal npcs.
const char* kNpcs = R"({
  "1001": {"npcType": 1, "hpMax": 100, "targetType": 0},
  "1002": {"npcType": 1, "hpMax": 100, "npcSkill": 2},
  "3001": {"npcType": 3, "hpMax": 1000, "hpBarCount": 4},
  "3002": {"npcType": 3, "hpMax": 1000, "hpBarCount": 1},
  "3003": {"npcType": 3, "hpMax": 1000, "hpBarCount": 0},
  "4001": {"npcType": 4, "hpMax": 3, "targetType": 4, "dieFx": 0}
})";

// Groups: 1 damage (two rows), 2 heal over time, 3 damage over time, 4 invincible, 5 speed,
// 6 percent damage, 7 percent heal.
const char* kBuffs = R"({
  "101": {"Group": 1, "Type": 2, "BuffValue": {"1": 5, "2": 200}},
  "102": {"Group": 1, "Type": 2, "BuffValue": {"1": 8, "2": 0}},
  "201": {"Group": 2, "Type": 8, "BuffValue": {"1": 0, "2": 1, "3": 5, "4": 1}},
  "202": {"Group": 2, "Type": 8, "BuffValue": {"1": 0, "2": 1, "3": 2, "4": 1}},
  "203": {"Group": 2, "Type": 8, "BuffValue": {"1": 0, "2": 1, "3": 4, "4": 1}},
  "301": {"Group": 3, "Type": 9, "BuffValue": {"1": 0, "2": 1, "3": 0, "4": 40}},
  "401": {"Group": 4, "Type": 12},
  "501": {"Group": 5, "Type": 3, "BuffValue": {"1": 1, "2": 500}},
  "601": {"Group": 6, "Type": 11, "BuffValue": {"1": 1, "2": 1, "3": 0, "4": 10}},
  "701": {"Group": 7, "Type": 10, "BuffValue": {"1": 0, "2": 1, "3": 1, "4": 20}}
})";

// The chapter row names 20 and 21 as its integralReward items.
const char* kItems = R"({
  "20": {"ItemType": 1, "Show": 1},
  "21": {"ItemType": 5, "Show": 1},
  "61": {"ItemType": 6, "Show": 1}
})";

// 11 gold and a score item; 12 a score item; 13 diamonds. Chance packs roll sub-packs (31-33),
// each one weighted pick of a pool.
const char* kDropPacks = R"({
  "11": {"Type": 1, "Content": {"1": {"1": 31, "2": 32}, "2": {"1": 100, "2": 100}}},
  "12": {"Type": 1, "Content": {"1": {"1": 32}, "2": {"1": 100}}},
  "13": {"Type": 1, "Content": {"1": {"1": 33}, "2": {"1": 100}}},
  "31": {"Type": 2, "Content": {"1": {"1": 21}, "2": {"1": 1}}},
  "32": {"Type": 2, "Content": {"1": {"1": 22}, "2": {"1": 1}}},
  "33": {"Type": 2, "Content": {"1": {"1": 23}, "2": {"1": 1}}}
})";

// Reached through the sub-packs: pack 11 rolls 31 and 32, which lead to pools 21 and 22, so it
// yields 10 of type 1 and 1 of type 61. Each sub-pack has a single pool to pick from, so the pick
// cannot vary.
const char* kDropPools = R"({
  "21": {"Type": 1, "Content": {"1": 10}},
  "22": {"Type": 61, "Content": {"1": 1}},
  "23": {"Type": 5, "Content": {"1": 5}}
})";

// Check_level 101 matches the stage in kPlayerData and the missionID in SetLevelType. Rewards and
// counts pair by key: 100 of item 20, 5 of 21, then 300 of 20 again, so an item id can occur
// twice.
const char* kChapters = R"({
  "1": {"1": {"Check_level": 101, "Level_Num": 1, "CommonDrop": 11, "EliteDrop": 13,
              "BossDrop": 13, "integralReward": {"1": 20, "2": 21, "3": 20},
              "integralRewardCount": {"1": 100, "2": 5, "3": 300}}}
})";

// The outer key is the LevelType and the inner one the difficultyLevel of the challenge entries in
// kPlayerData. The row for 5 names no drops.
const char* kDifficulty = R"({
  "3": {"1": {"difficultyLevel": 1, "missionID": 3001, "CommonDrop": 13, "BossDrop": 13}},
  "5": {"1": {"difficultyLevel": 1, "missionID": 5001}}
})";

const char* kPlayerData = R"({"data": {
  "name": "", "health": 5, "speed": 4.0, "weaponId": 1001, "gold": 0, "diamond": 0,
  "stamina": 10, "stage": 101, "chapter": 1,
  "challenge": [{"LevelType": 3, "difficultyLevel": 1}, {"LevelType": 5, "difficultyLevel": 1}]
}})";

}  // namespace

void BattleFixture::SetUp() {
    engine::Runtime::Get().Reset();
    engine::Log::ClearCaptured();
    // A fixed seed makes the random draws the same in every run.
    engine::Random::Seed(11);
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    // Process id, suite and test name together keep tests that run in parallel out of each other's
    // saves.
    folder = std::filesystem::temp_directory_path() /
             fmt::format("battle-{}-{}-{}", ::getpid(), info->test_suite_name(), info->name());
    // Clears what an interrupted run with the same process id may have left.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    game::PersistentDataProxy::SetPersistentDataPath(folder.string());
    // A fixed starting time, so results do not depend on the machine's date.
    engine::Clock::SetLocalTicks(639'000'000'000'000'000);
    constantDataText = R"({"saveKey": "0123456789abcdef", "constantCfgData": {
      "goldLevelCfg": {"passTime": 60, "hintTime": 10, "tipsTime": 5, "hpParcent": 0.1, "drop": 13},
      "resuceLevelCfg": {"passTime": 60, "hintTime": 10, "tipsTime": 5},
      "challengeData": [{"levelType": 3, "count": 3}]}})";
    tableTexts = {
        {"NpcConfig_C", kNpcs},
        {"BuffConfig_C", kBuffs},
        {"EffectConfig_C", "{}"},
        {"Item_C", kItems},
        {"DropsPack_Hybrid_C", kDropPacks},
        {"DropsPool_C", kDropPools},
        {"Chapter_C", kChapters},
        {"Difficulty_C", kDifficulty},
        {"Language_C", R"({"50011": {"CN": "时间快到了", "EN": "Time is nearly up"}})"},
    };
}

void BattleFixture::TearDown() {
    // The lambda captures this and must not outlive the fixture.
    engine::Facade::Instance().RemoveListener(listener);
    engine::Runtime::Get().Reset();
    std::error_code ec;
    // With an error_code the removal does not throw on a file system error, so a failed cleanup
    // does not fail the test.
    std::filesystem::remove_all(folder, ec);
}

void BattleFixture::Start() {
    // Both texts are set before any proxy is built, so one that reads them while registering finds
    // them.
    game::ConstantConfig::SetAssetText(constantDataText);
    game::PlayerDataConfig::SetAssetText(kPlayerData);
    engine::Facade& facade = engine::Facade::Instance();
    // On a second Start the earlier lambda would otherwise stay and count each notification twice.
    facade.RemoveListener(listener);
    listener = facade.AddListener([this](const engine::Notification& n) {
        // The count and the list of bodies grow together, so the latest body of a name is at index
        // count minus 1.
        ++sent[n.Name()];
        bodies[n.Name()].push_back(n.Body());
    });
    std::vector<game::TableText> texts;
    for (const auto& [name, text] : tableTexts) texts.push_back({name, text});
    // The listener is already in place, so anything sent while the proxies register is recorded
    // too. Save data and tables go in ahead of the battle proxies.
    facade.RegisterProxy(std::make_unique<game::PersistentDataProxy>("0123456789abcdef", true));
    facade.RegisterProxy(std::make_unique<game::GlobalDataProxy>());
    facade.RegisterProxy(std::make_unique<game::DataTableProxy>(texts));
    facade.RegisterProxy(std::make_unique<game::SceneProxy>());
    facade.RegisterProxy(std::make_unique<game::UIEffectRequestProxy>());
    facade.RegisterProxy(std::make_unique<game::ChapterProxy>());
    facade.RegisterProxy(std::make_unique<game::CharacterProxy>());
    facade.RegisterProxy(std::make_unique<game::OccupyProxy>());
    facade.RegisterProxy(std::make_unique<game::CrystalProxy>());
    facade.RegisterProxy(std::make_unique<FakeTaskProxy>());
    facade.RegisterProxy(std::make_unique<game::BattleProxy>(kPlayer));
    // Has to follow the registrations, because scene() dereferences the proxy it looks up.
    SetLevelType(game::LevelType::MainLevel);
}

// Replaces the whole level data. The mission stays 101 for every type, also for the challenge
// ones.
void BattleFixture::SetLevelType(game::LevelType type) {
    game::MissionConfigData level;
    level.missionID = 101;
    level.levelType = type;
    scene().SetLevelData(level);
}

// The entity starts at full health, as hp serves as hpMax too; a wounded one needs its hp lowered
// afterwards. npcId is only stored here, so hpMax does not come from the npc table row.
game::Entity* BattleFixture::Spawn(const std::string& uid, game::NpcType type, int64_t hp,
                                   int npcId) {
    game::Entity* e = game::Entity::Create(uid);
    auto vo = std::make_unique<game::BattlePropertyVO>();
    vo->uid = uid;
    vo->npcId = npcId;
    vo->npcType = type;
    vo->hp = hp;
    vo->hpMax = game::AttributeParam(static_cast<float>(hp));
    battle().SetProperty(std::move(vo));
    return e;
}

game::BattleProxy& BattleFixture::battle() const {
    return *engine::Facade::Instance().RetrieveProxy<game::BattleProxy>(game::BattleProxy::NAME);
}
game::SceneProxy& BattleFixture::scene() const {
    return *engine::Facade::Instance().RetrieveProxy<game::SceneProxy>(game::SceneProxy::NAME);
}
// Looked up under the base class name, and of the fake's type because that is what Start
// registered.
FakeTaskProxy& BattleFixture::tasks() const {
    return *engine::Facade::Instance().RetrieveProxy<FakeTaskProxy>(game::TaskProxy::NAME);
}

}  // namespace battletest
