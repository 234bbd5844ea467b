// The shop visited from home after the first stage, by taps: a diamond pack from the store,
// stamina for diamonds, the guided first chest and a video offer, and what the profile keeps.

#include "engine/json/JsonUtil.h"
#include "tests/e2e/GameProcess.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

using e2e::ExpectInOrder;
using e2e::GameRun;
using e2e::RunGame;
namespace fs = std::filesystem;

namespace {

// The visited and the unvisited run share this clock and the length below, so what differs between
// their profiles comes from the visit.
constexpr const char* Clock = "2026-12-29 10:00:00";
constexpr const char* Seconds = "150";

// Asks contains first because a const Json cannot add a missing key. A missing field gives -1, so
// stamina absent from the later profile fails the check for a gain of 10.
int64_t Field(const engine::Json& profile, const char* name) {
    return profile.contains(name) ? profile[name].get<int64_t>() : -1;
}

// The first row for the commodity decides. The result is -1 when no row matches or the row has no
// limitTimes, which keeps a recorded 0 apart from no record.
int Uses(const engine::Json& profile, int commodity) {
    for (const engine::Json& limit : profile.value("shopLimitData", engine::Json::array()))
        if (limit.value("commodityId", 0) == commodity) return limit.value("limitTimes", -1);
    return -1;
}

// The same player, home after the same first stage, without the visit.
engine::Json Unvisited() {
    e2e::TempFolder data;
    GameRun run = RunGame({"--visits", "none", "--seconds", Seconds, "--clock", Clock, "--data-dir",
                           data.path().string()});
    // EXPECT, since gtest's ASSERT macros do not compile in a function that returns a value.
    EXPECT_EQ(run.exitCode, 0) << run.output;
    return e2e::SavedProfile(data.path());
}

}  // namespace

TEST(ShopVisit, APackStaminaTheGuidedChestAndAVideoOfferAreBoughtByTaps) {
    e2e::TempFolder data;
    GameRun run =
        RunGame({"--visits", "shop", "--seconds", Seconds, "--clock", Clock, "--data-dir",
                 data.path().string(), "--trace", "level,window,notify,sdk,shop,pilot,input"});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    ExpectInOrder(run, {{"level", "end 1-1 win"},
                        {"notify", "QUICKJUMP_RESPONSETODOCKER Diamond"},
                        {"window", "open Shop"},
                        {"sdk", "call googleplay com.brushfalcon.80d"},
                        {"shop", "grant 10301"},
                        {"window", "open CollectEffect"},
                        {"window", "open ShopCommonItem"},
                        {"window", "close ShopCommonItem"},
                        {"sdk", "ad ShowRewardedVideo"},
                        {"window", "open ShopPackageItem"},
                        {"notify", "OpenPackCommand"},
                        {"window", "open OpenPack"},
                        {"window", "close OpenPack"},
                        {"pilot", "visit shop done"}});
    EXPECT_EQ(run.Find("pilot", "stuck"), -1) << run.output;
    EXPECT_GE(run.Count("input", "tap "), 8) << run.output;

    const engine::Json before = Unvisited();
    const engine::Json after = e2e::SavedProfile(data.path());
    // The pack's 80 less the stamina's 60; the chest may add a few of its own.
    const int64_t diamonds = Field(after, "diamond") - Field(before, "diamond");
    // With nothing from the chest the gain is 80 - 60 = 20, and up to 40 more are allowed. Without
    // the stamina purchase it would be 80, above the upper bound of 60.
    EXPECT_GE(diamonds, 20) << after.dump();
    EXPECT_LE(diamonds, 20 + 40) << after.dump();
    EXPECT_GE(Field(after, "stamina"), Field(before, "stamina") + 10);
    // The false defaults make a missing flag fail these two checks.
    EXPECT_TRUE(after.value("isGuideShopFirstBox", false));
    EXPECT_TRUE(after.value("isPurchaseUser", false));
    EXPECT_EQ(Uses(after, 10701), 2) << after.dump();
}

TEST(ShopVisit, AStoreThatCancelsEveryPurchaseGrantsNothing) {
    e2e::TempFolder data;
    const fs::path sim = data.path() / "sim.json";
    {
        // The inner block closes the stream, so the file is complete before the game reads it.
        std::ofstream out(sim);
        out << R"({"publisher": {"purchase": {"default": {"result": "error", "code": 1}}}})";
    }
    // The shop category has to be traced, or a count of zero grants would prove nothing.
    GameRun run = RunGame({"--visits", "shop", "--seconds", Seconds, "--clock", Clock, "--data-dir",
                           (data.path() / "profile").string(), "--platform-sim", sim.string(),
                           "--trace", "window,sdk,shop"});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    // Shows that the purchase did reach the store, so zero grants cannot come from a visit that
    // never got there.
    EXPECT_GE(run.Find("sdk", "call googleplay com.brushfalcon.80d"), 0) << run.output;
    EXPECT_EQ(run.Count("shop", "grant"), 0) << run.output;
    const engine::Json after = e2e::SavedProfile(data.path() / "profile");
    // Defaults to true, so a profile without the flag fails here.
    EXPECT_FALSE(after.value("isPurchaseUser", true)) << after.dump();
}
