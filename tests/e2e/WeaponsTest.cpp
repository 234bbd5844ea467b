// The weapon screens walked by the autopilot: a new player's first upgrades after stage 1-1, and
// browsing, star-ups and an equip from a profile with two weapons and spare copies.
#include "tests/e2e/GameProcess.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

using e2e::ExpectInOrder;
using e2e::GameRun;
using e2e::RunGame;
using e2e::SavedProfile;
namespace fs = std::filesystem;

namespace {

constexpr const char* Clock = "2026-12-29 10:00:00";

engine::Json WeaponOf(const engine::Json& profile, int id) {
    for (const engine::Json& w : profile.value("weapons", engine::Json::array()))
        if (w.value("id", 0) == id) return w;
    return engine::Json::object();
}

int64_t Items(const engine::Json& profile, int id) {
    for (const engine::Json& item : profile.value("items", engine::Json::array()))
        if (item.value("id", 0) == id) return item.value("amount", int64_t{0});
    return 0;
}

float TimeOf(const GameRun& run, const std::string& category, const std::string& fragment) {
    const int i = run.Find(category, fragment);
    return i < 0 ? -1 : run.trace[i].time;
}

}  // namespace

// After 1-1 the Weapon tab opens: the equipped weapon's card, its upgrade screen, one upgrade
// paid, the next one's materials bought for diamonds in the pop-up and that upgrade paid, a
// third press and a star-up without copies that only tip, back, home.
TEST(Weapons, ANewPlayerUpgradesTheRifleTwiceAfterTheFirstStage) {
    e2e::TempFolder plain;
    GameRun reference =
        RunGame({"--stages", "1", "--clock", Clock, "--data-dir", plain.path().string()});
    ASSERT_EQ(reference.exitCode, 0) << reference.output;
    const engine::Json before = SavedProfile(plain.path());
    ASSERT_EQ(Items(before, 5001), 2) << before.dump();

    e2e::TempFolder data;
    GameRun run = RunGame({"--stages", "1", "--visits", "weapons", "--clock", Clock, "--trace",
                           "all", "--data-dir", data.path().string()});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    ExpectInOrder(run, {{"level", "end 1-1 win"},
                        {"pilot", "visit weapons start"},
                        {"window", "open WeaponDetails"},
                        {"window", "open Weapon"},
                        {"window", "open UpgradePop"},
                        {"pilot", "answer PopWindowMaterial tap"},
                        {"event", "af_materialinfo af_count:"},
                        {"window", "close Weapon"},
                        {"pilot", "visit weapons done"}});
    EXPECT_EQ(run.Count("pilot", "stuck"), 0) << run.output;
    const engine::Json after = SavedProfile(data.path());
    EXPECT_EQ(WeaponOf(after, 1001).value("level", 0), 3) << after.dump();
    // Level 1 costs 100 gold and 2 materials, level 2 200 gold and 2 (bought at 5 diamonds each).
    EXPECT_EQ(after.value("gold", int64_t{0}), before.value("gold", int64_t{0}) - 300);
    EXPECT_EQ(Items(after, 5001), 0);
    EXPECT_EQ(after.value("diamond", int64_t{0}), before.value("diamond", int64_t{0}) - 10);
}

// Two weapons with a spare copy each: the arrow goes to the shotgun, which stars up; a swipe
// back to the rifle, which stars up too, three seconds of lock each; then the shotgun is equipped.
TEST(Weapons, BrowsingStarUpsAndAnEquipFromAWrittenProfile) {
    e2e::TempFolder data;
    GameRun first =
        RunGame({"--stages", "1", "--clock", Clock, "--data-dir", data.path().string()});
    ASSERT_EQ(first.exitCode, 0) << first.output;
    engine::Json profile = SavedProfile(data.path());
    ASSERT_TRUE(profile.contains("weapons")) << profile.dump();
    profile["weaponId"] = 1001;
    profile["weapons"] = engine::Json::parse(R"([
        {"id": 1001, "level": 1, "count": 2, "grade": 1, "isNew": false},
        {"id": 1002, "level": 1, "count": 2, "grade": 1, "isNew": false}])");
    e2e::WriteProfile(data.path(), profile);

    e2e::TempFolder visits;
    const std::string list = "WeaponDetailsWindow/Panel/Bg2/WeaponList/Viewport/Content/";
    std::ofstream(visits.path() / "90-browse.visit")
        << "tap MainDocker/Docker/Weapon\n"
           "open WeaponDetailsWindow\n"
           "tap "
        << list
        << "WeaponItem_1001\n"
           "tap "
        << list
        << "WeaponItem_1001/BtnGup/IntensifyBtn\n"
           "open WeaponWindow\n"
           "wait 1.5\n"
           "tap WeaponWindow/Panel/CutArrow/Right\n"
           "wait 1.5\n"
           "tap WeaponWindow/Panel/BtnGroup/Equipment\n"
           "wait 4\n"
           "swipe WeaponWindow/Panel/PropertyGup 300 0\n"
           "wait 1.5\n"
           "tap WeaponWindow/Panel/BtnGroup/Equipment\n"
           "wait 4\n"
           "tap WeaponWindow/Panel/BackBtn\n"
           "closed WeaponWindow\n"
           "tap "
        << list
        << "WeaponItem_1002\n"
           "tap "
        << list
        << "WeaponItem_1002/BtnGup/EquipBtn\n"
           "wait 2\n"
           "tap MainDocker/Docker/Combat\n"
           "open StandBy\n";
    GameRun run = RunGame({"--visits", "browse", "--visits-dir", visits.path().string(), "--clock",
                           Clock, "--trace", "all", "--data-dir", data.path().string()});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_GE(run.Find("pilot", "visit browse done"), 0) << run.output;
    EXPECT_EQ(run.Count("notify", "STARTUPWEAPON_UPSTAR"), 2) << run.output;
    EXPECT_EQ(run.Count("notify", "ENDWITHWEAPON_UPSTART"), 2);
    const float start = TimeOf(run, "notify", "STARTUPWEAPON_UPSTAR");
    const float end = TimeOf(run, "notify", "ENDWITHWEAPON_UPSTART");
    EXPECT_GE(end - start, 3.0f);
    EXPECT_LT(end - start, 3.5f);
    const engine::Json after = SavedProfile(data.path());
    for (int id : {1001, 1002}) {
        SCOPED_TRACE(id);
        EXPECT_EQ(WeaponOf(after, id).value("grade", 0), 2) << after.dump();
        EXPECT_EQ(WeaponOf(after, id).value("count", 0), 1);
    }
    EXPECT_EQ(after.value("weaponId", 0), 1002);
}
