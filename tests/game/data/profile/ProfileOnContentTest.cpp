/*
 * Runs the profile code over the tables and settings found under GAME_CONTENT_DIR. SetUp puts
 * their texts into the fixture, and Start builds the running profile from them, so a change to
 * those texts must come before Start. One test plays a day, restarts under a later clock and
 * compares the two profiles. The others stop the profile, write an edited save through a store of
 * their own and start again, then judge the result by the profile's fields, the trace lines and
 * the files left in the folder.
 */
#include "tests/game/data/ProfileFixture.h"

#include "engine/core/Trace.h"
#include "engine/json/JsonUtil.h"
#include "game/data/records/TableReader.h"
#include "game/data/tables/DropPack.h"
#include "game/data/tables/ItemConfigData.h"
#include "game/data/tables/WeaponDataVO.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <sstream>

using namespace game;
using namespace profiletest;
namespace fs = std::filesystem;

namespace {

// Reads the bytes unchanged, without newline translation. A path that cannot be opened gives an
// empty string, not an exception.
std::string ReadText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The profile over the game's own tables and settings, as the packaged app holds them.
class ProfileOnContentTest : public ProfileFixture {
protected:
    // The base set-up goes first, because the texts it may have put in place are replaced here.
    void SetUp() override {
        ProfileFixture::SetUp();
        const fs::path content(GAME_CONTENT_DIR);
        tableTexts.clear();
        // Tables are named by file stem: a file Item_C.json is found as "Item_C". The order of a
        // directory walk is unspecified, so nothing may depend on which table comes first. A
        // missing folder throws here.
        for (const auto& entry : fs::directory_iterator(content / "Assets/Main/Tables"))
            tableTexts.push_back({entry.path().stem().string(), ReadText(entry.path())});
        constantDataText = ReadText(content / "Resources/ConstantData.json");
        playerDataText = ReadText(content / "Resources/PlayerData.json");
    }
};

}  // namespace

TEST_F(ProfileOnContentTest, ANewPlayerPlaysThroughAFirstDay) {
    Start();
    // The message is built only when the expectation fails, so back() is reached only once
    // something has been captured.
    EXPECT_FALSE(engine::Log::Contains(engine::LogLevel::Error, ""))
        << engine::Log::Captured().back().text;
    EXPECT_EQ(vo().stage, 1);
    EXPECT_GT(character().NextZombieCrazeStage(), 0) << "a zombie craze is scheduled";
    for (const ChallengeData& c : vo().challenge) EXPECT_GT(c.remainingTimes, 0);
    EXPECT_EQ(vo().dailyTask[0].currentValue, 1) << "the sign-in task";

    // A day of play: a stage paid, a weapon upgraded, rewards from a pack, a sign-in claim.
    character().PlayerAddStamina(-5, false);
    character().WeaponUpGrades(vo().weaponId, 1);
    character().OnDailyTaskCurrScoreChange(DailyTaskType::WeaponUpgrade);
    // Opens the pack of each item row that names one, so a pack whose drop has no row behind it
    // stops the test here, before the null row is read. Only weapon drops go into the profile,
    // with the drop's item number as the weapon id; other kinds are just checked for their row.
    for (const auto& [id, item] : *tables().GetTable<ItemConfigData>("Item_C")) {
        if (item.OpenPack == 0) continue;
        for (const DropItem& drop : DropPack::OpenPack(tables(), item.OpenPack)) {
            ASSERT_NE(drop.vo, nullptr) << drop.ToString();
            if (drop.vo->ItemType == ItemType::WEAPON) character().AddWeapon(int(drop.item), 1);
        }
    }
    character().RefreshSignReawrd();
    int itemId = 0, day = 0;
    // The two outputs are not compared with anything; the call is made for the error check that
    // follows.
    character().GetNextRewardData(itemId, day);
    ASSERT_TRUE(tables().GetSignInReward());
    Run(1.1f);
    // A copy, not a reference, since the values before the restart are compared with those after
    // it.
    const PlayerDataVO saved = vo();
    EXPECT_FALSE(engine::Log::Contains(engine::LogLevel::Error, ""))
        << engine::Log::Captured().back().text;

    // The clock moves to another day before the restart, so that it is the load which meets the
    // new day.
    SetClock(2026, 12, 2, 9);
    Restart();
    EXPECT_EQ(vo().uid, saved.uid);
    EXPECT_EQ(vo().weapons, saved.weapons);
    // A count carried over from the day before and raised again would read 2 here.
    EXPECT_EQ(vo().dailyTask[0].currentValue, 1) << "a new day's sign-in";
    EXPECT_EQ(vo().currDailyTaskScore, 0);
    EXPECT_GE(vo().stamina, saved.stamina) << "stamina recovered overnight";
}

namespace {

// The new player's save as the game wrote it, to edit.
engine::Json NewPlayerSave() {
    // Reads the typed record and writes it back as JSON, which gives the edits a full set of named
    // fields. Without a readable save the result is an empty object, which has no "weapons" to
    // edit.
    game::PersistentDataProxy store("0123456789abcdef", true);
    std::optional<PlayerDataVO> saved = store.ReadFile<PlayerDataVO>("player");
    return saved ? TableReader::WriteRecord(*saved) : engine::Json::object();
}

// Replaces the player's save on disk. Call it between Kill and Start, so that no running profile
// writes over it. A failed ASSERT leaves only this helper; the calling test goes on.
void WriteSave(const engine::Json& json) {
    game::PersistentDataProxy store("0123456789abcdef", true);
    ASSERT_TRUE(store.WriteText("player", json.dump()));
}

}  // namespace

// Saves edited by hand or by a hostile user: each loads into a profile that can play, the bad
// field takes the new player's value with one "repaired" line, and the good field beside it
// stays. Balances at their limits then take more without overflowing (the sanitizers watch).
TEST_F(ProfileOnContentTest, EditedSavesLoadIntoAPlayableProfileAndKeepTheirGoodFields) {
    // This first run exists to get a new player's save on disk; it is ended before the file is
    // read and edited.
    Start();
    Run(1.1f);
    Kill();
    const engine::Json base = NewPlayerSave();
    ASSERT_TRUE(base.contains("weapons")) << base.dump();
    const int64_t future = Ticks(2201, 1, 1, 0);
    // The edit changes the save in place. The repaired text is only the start of the expected
    // line, so a case whose new value cannot be foretold, such as a uid, ends at the arrow or
    // before it.
    struct Case {
        const char* name;
        std::function<void(engine::Json&)> edit;
        const char* repaired;  // "" for none
    };
    // The uid case makes 10 << 20 = 10485760 characters, and its line gives that size where the
    // other lines give the old value.
    const Case cases[] = {
        {"an empty object", [](engine::Json& j) { j = engine::Json::object(); }, "uid \"\" -> "},
        {"a weapon without a row", [](engine::Json& j) { j["weaponId"] = 777; },
         "weaponId 777 -> 1001"},
        {"stage 999999", [](engine::Json& j) { j["stage"] = 999999; }, "stage 999999 -> 1"},
        {"stage 0", [](engine::Json& j) { j["stage"] = 0; }, "stage 0 -> 1"},
        {"stage -1", [](engine::Json& j) { j["stage"] = -1; }, "stage -1 -> 1"},
        {"a next stage without a row",
         [](engine::Json& j) {
             // The pair names stage 4242 of chapter 1; the repair puts the stage back to 0.
             j["nextStage"] = 4242;
             j["nextChapter"] = 1;
         },
         "nextStage 4242 -> 0"},
        {"stamina -1000000", [](engine::Json& j) { j["stamina"] = -1000000; },
         "stamina -1000000 -> 20"},
        {"a recovery time far in the future",
         [future](engine::Json& j) { j["lastStaminaRecoverTimestamp"] = future; },
         "lastStaminaRecoverTimestamp "},
        {"a recovery tick of INT64_MIN",
         [](engine::Json& j) {
             // Subtracting this value from a positive clock overflows 64 bits, so it must be
             // caught before any elapsed time is worked out.
             j["lastStaminaRecoverTimestamp"] = std::numeric_limits<int64_t>::min();
         },
         "lastStaminaRecoverTimestamp -9223372036854775808 -> "},
        {"speed 0", [](engine::Json& j) { j["speed"] = 0; }, "speed 0 -> 5"},
        {"speed 1e38", [](engine::Json& j) { j["speed"] = 1e38; }, "speed 1e+38 -> 5"},
        {"no weapons", [](engine::Json& j) { j["weapons"] = engine::Json::array(); },
         "weapons none -> 1 of the new player"},
        {"a weapon level out of range", [](engine::Json& j) { j["weapons"][0]["level"] = 100000; },
         "weapons.level 100000 -> 1"},
        {"health 2147483647", [](engine::Json& j) { j["health"] = 2147483647; },
         "health 2147483647 -> 5"},
        {"gold at the limit",
         [](engine::Json& j) { j["gold"] = std::numeric_limits<int64_t>::max(); },
         "gold 9223372036854775807 -> 500"},
        {"a 10 MB uid", [](engine::Json& j) { j["uid"] = std::string(10 << 20, 'a'); },
         "uid (10485760 bytes) -> "},
        {"an item without a row",
         [](engine::Json& j) {
             // The outer braces make an array of one element, the inner pairs the object in it.
             j["items"] = {{{"id", 99999}, {"amount", 3}}};
         },
         "items.id 99999 -> dropped"},
        {"a good save", [](engine::Json&) {}, ""},
    };
    std::vector<std::string> lines;
    engine::Trace::Enable("profile");
    engine::Trace::SetSink(
        [&lines](const std::string&, const std::string& details) { lines.push_back(details); });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh copy for each case, so edits do not add up.
        engine::Json save = base;
        // Set before the edit, so that a case which replaces the whole object loses it again;
        // keepsDiamonds notes whether it is still there to check.
        save["diamond"] = 777;
        c.edit(save);
        const bool keepsDiamonds = save.contains("diamond");
        WriteSave(save);
        // Cleared right before Start, so the lines counted below come from this load alone.
        lines.clear();
        Start();
        ASSERT_NE(character().player(), nullptr);
        int repairedLines = 0;
        for (const std::string& line : lines)
            if (line.rfind("repaired ", 0) == 0) ++repairedLines;
        // An expected repair must appear exactly once, and further repairs beside it are allowed.
        // A case that expects none allows no repaired line at all.
        if (*c.repaired) {
            const std::string wanted = std::string("repaired ") + c.repaired;
            // rfind from position 0 can match only at the start of the line, which makes it a
            // prefix test.
            EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                                    [&](const std::string& l) { return l.rfind(wanted, 0) == 0; }),
                      1)
                << wanted;
        } else {
            EXPECT_EQ(repairedLines, 0);
        }
        EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                                [](const std::string& l) { return l.rfind("loaded ", 0) == 0; }),
                  1)
            << "loaded, not created";
        // Playable: a mounted weapon with its row, a stage of the tables, sane numbers.
        const PlayerDataVO& p = vo();
        EXPECT_TRUE(std::any_of(p.weapons.begin(), p.weapons.end(),
                                [&](const WeaponData& w) { return w.id == p.weaponId; }));
        EXPECT_NE(tables().GetVO<WeaponDataVO>("SkillConfig_C", p.weaponId), nullptr);
        auto* chapters = engine::Facade::Instance().RetrieveProxy<ChapterProxy>(ChapterProxy::NAME);
        EXPECT_NE(chapters->GetStageData(p.chapter, p.stage), nullptr);
        EXPECT_GE(p.stamina, 0);
        EXPECT_GT(p.health, 0);
        EXPECT_GE(p.speed, 0.1f);
        EXPECT_LE(p.speed, 100.0f);
        EXPECT_FALSE(p.uid.empty());
        EXPECT_LE(p.uid.size(), 64u);
        if (keepsDiamonds) {
            EXPECT_EQ(p.diamond, 777) << "the good field beside it";
        }
        // Balances at their limits take more without overflowing.
        character().PlayerAddGold(std::numeric_limits<int64_t>::max());
        // With the new player's 500 gold the first sum already passes the 64-bit range; this
        // second one starts from the limit itself. Both must stop at the maximum.
        character().PlayerAddGold(std::numeric_limits<int64_t>::max());
        EXPECT_EQ(character().Gold(), std::numeric_limits<int64_t>::max());
        character().PlayerAddDiamond(std::numeric_limits<int64_t>::min(), false);
        // The first call takes 777 diamonds to the minimum plus 777, which still fits. Only this
        // second one would pass the lower limit, and it must stop there.
        character().PlayerAddDiamond(std::numeric_limits<int64_t>::min(), false);
        EXPECT_EQ(character().Diamond(), std::numeric_limits<int64_t>::min());
        // Time passes with the balances at their limits, then the profile is ended so that the
        // next case can write its save.
        Run(1.1f);
        Kill();
    }
    engine::Trace::SetSink(nullptr);
    engine::Trace::Enable("profile", false);
}

// A save whose weapons cannot be mounted, not even the new player's, cannot be repaired: it is
// kept aside as damaged and a new player starts.
TEST_F(ProfileOnContentTest, ASaveNoWeaponCanBeMountedInIsSetAside) {
    Start();
    Run(1.1f);
    Kill();
    engine::Json save = NewPlayerSave();
    // Weapon 777 has no row, as in the cases above, while the other fields hold ordinary values.
    save["weapons"] = {{{"id", 777}, {"level", 1}, {"count", 1}, {"grade", 1}, {"isNew", false}}};
    WriteSave(save);
    // The new player's settings get the same weapon, which leaves the repair nothing to fall back
    // on. This has to happen before Start reads the text.
    engine::Json start = engine::JsonUtil::Parse(playerDataText).value();
    start["data"]["weapons"] = save["weapons"];
    playerDataText = start.dump();
    Start();
    ASSERT_NE(character().player(), nullptr);
    // The uid tells a new player from a repaired one, which would have kept the saved uid.
    EXPECT_NE(vo().uid, save["uid"].get<std::string>()) << "a new player";
    EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Error, "has no weapon to mount"));
    int kept = 0;
    // The name is matched only up to "bad-", because what follows varies.
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.path().filename().string().rfind("player.dat.bad-", 0) == 0) ++kept;
    EXPECT_EQ(kept, 1);
}
