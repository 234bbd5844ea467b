// The VIP supply, a gift pack and the floating box, visited from home by taps after start-up,
// and what the profile keeps of them.

#include "engine/core/Clock.h"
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

// The runs start at this moment through --clock, and StartTicks parses the same text, so expiry
// times are measured from the run's own start and not from the machine's clock.
constexpr const char* Clock = "2026-12-29 10:00:00";
// The VIP and gift visits and the baseline run of Unvisited share this length, so that the visit
// is what sets their saved profiles apart.
constexpr const char* Seconds = "150";
constexpr int64_t kDay = engine::DateTime::TicksPerDay;
constexpr int64_t kMinute = engine::DateTime::TicksPerSecond * 60;

// A missing field reads as -1, which the checks of gains still catch: absent from both profiles,
// 50 diamonds more would compare -1 with 49.
int64_t Field(const engine::Json& profile, const char* name) {
    return profile.contains(name) ? profile[name].get<int64_t>() : -1;
}

// Adds up the entries that carry the id, so an item split over two entries of 2 and 3 counts as 5;
// a profile without items gives 0.
int64_t Items(const engine::Json& profile, int id) {
    int64_t n = 0;
    for (const engine::Json& item : profile.value("items", engine::Json::array()))
        if (item.value("id", 0) == id) n += item.value("amount", int64_t{0});
    return n;
}

int64_t StartTicks() {
    engine::DateTime start;
    // EXPECT_TRUE and not ASSERT_TRUE, since a plain ASSERT can only stand in a function that
    // returns void.
    EXPECT_TRUE(engine::DateTime::Parse(Clock, start));
    return start.ToTicks();
}

// The same new player, home after the same first stage, without a visit.
engine::Json Unvisited() {
    e2e::TempFolder data;
    GameRun run = RunGame({"--visits", "none", "--seconds", Seconds, "--clock", Clock, "--data-dir",
                           data.path().string()});
    EXPECT_EQ(run.exitCode, 0) << run.output;
    return e2e::SavedProfile(data.path());
}

void WriteStageFive(const fs::path& data) {
    e2e::WriteProfile(data, [](engine::Json& profile) {
        profile["chapter"] = 1;
        profile["stage"] = 5;
    });
}

}  // namespace

// The trace proves the order of the visit, then the saved profile proves what it was worth. Gains
// are taken against Unvisited, so whatever the first stage pays out cancels itself.
TEST(RewardScreens, TheVipVisitBuysASupplyFliesItsKeysAndClaimsTheDaysReward) {
    e2e::TempFolder data;
    GameRun run =
        RunGame({"--visits", "vip", "--seconds", Seconds, "--clock", Clock, "--data-dir",
                 data.path().string(), "--trace", "level,window,notify,sdk,shop,pilot,input"});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    // The collect effect is listed twice on purpose: one opening has to follow the purchase and
    // another the tap of step 5.
    ExpectInOrder(run, {{"level", "end 1-1 win"},
                        {"pilot", "visit vip start"},
                        {"window", "open VipPay"},
                        {"sdk", "call googleplay com.brushfalcon.zorpsupply7"},
                        {"shop", "grant 10001"},
                        {"window", "open CollectEffect"},
                        {"pilot", "visit vip step 5 tap"},
                        {"window", "open CollectEffect"},
                        {"window", "close VipPay"},
                        {"pilot", "visit vip done"}});
    EXPECT_EQ(run.Find("pilot", "stuck"), -1) << run.output;

    const engine::Json before = Unvisited();
    const engine::Json after = e2e::SavedProfile(data.path());
    const int64_t term = Field(after, "vipExpiredTimestamp") - StartTicks();
    // The purchase falls somewhere inside the run, so the term counted from the start is seven
    // days plus the time until then: bought 60 seconds in, it is 7 days and 1 minute. The run
    // lasts 150 seconds, so 5 minutes are room enough.
    EXPECT_GE(term, 7 * kDay) << after.dump();
    EXPECT_LE(term, 7 * kDay + 5 * kMinute) << "seven days from the purchase";
    EXPECT_EQ(Items(after, 6001), Items(before, 6001) + 1);
    EXPECT_EQ(Items(after, 6002), Items(before, 6002) + 1);
    EXPECT_TRUE(after.value("vipEveryDayRewardIsReceived", false));
    EXPECT_EQ(Field(after, "diamond"), Field(before, "diamond") + 50);
    EXPECT_EQ(Field(after, "gold"), Field(before, "gold") + 1000);
}

TEST(RewardScreens, ACancelledVipPurchaseLeavesThePopupAsItWasWithoutVip) {
    e2e::TempFolder data;
    // The simulated answers lie beside the profile folder and not in it, which is why this run
    // saves one level deeper.
    const fs::path sim = data.path() / "sim.json";
    // The stream is a temporary: it is flushed and closed at the end of this statement, before the
    // game reads the file.
    std::ofstream(sim)
        << R"({"publisher": {"purchase": {"default": {"result": "error", "code": 1}}}})";
    GameRun run = RunGame({"--visits", "vip", "--seconds", Seconds, "--clock", Clock, "--data-dir",
                           (data.path() / "profile").string(), "--platform-sim", sim.string(),
                           "--trace", "window,sdk,shop,pilot"});
    // A visit that gets stuck does not fail the run: the exit code stays 0, and the stuck line in
    // the trace is what tells.
    ASSERT_EQ(run.exitCode, 0) << run.output;
    ExpectInOrder(run, {{"window", "open VipPay"},
                        {"sdk", "call googleplay com.brushfalcon.zorpsupply7"},
                        {"pilot", "visit vip stuck at 5"}});
    EXPECT_EQ(run.Count("shop", "grant"), 0) << run.output;
    const engine::Json after = e2e::SavedProfile(data.path() / "profile");
    EXPECT_LE(Field(after, "vipExpiredTimestamp"), StartTicks()) << "no VIP";
}

TEST(RewardScreens, TheGiftVisitBuysTheFirstPurchaseGiftAndThePopupClosesItself) {
    e2e::TempFolder data;
    GameRun run = RunGame({"--visits", "gift", "--seconds", Seconds, "--clock", Clock, "--data-dir",
                           data.path().string(), "--trace", "level,window,notify,sdk,shop,pilot"});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    ExpectInOrder(run, {{"level", "end 1-1 win"},
                        {"window", "open Shop"},
                        {"notify", "OpenMainGiftWindowCommand 10201"},
                        {"window", "open MainGift"},
                        {"sdk", "call googleplay com.brushfalcon.pack1"},
                        {"shop", "grant 10201"},
                        {"notify", "OpenCollectEffectCommand"},
                        {"window", "close MainGift"},
                        {"window", "open CollectEffect"},
                        {"pilot", "visit gift done"}});
    // This is the line the pilot writes when it closes the gift itself, as in the floating box
    // test, so its absence shows that the popup went away through the purchase.
    EXPECT_EQ(run.Find("pilot", "answer PopWindowMainGift"), -1) << "bought before the table";

    const engine::Json before = Unvisited();
    const engine::Json after = e2e::SavedProfile(data.path());
    EXPECT_TRUE(after.value("isReceivedFirstPay", false)) << after.dump();
    EXPECT_EQ(Field(after, "diamond"), Field(before, "diamond") + 100);
    EXPECT_EQ(Items(after, 6001), Items(before, 6001) + 2);
}

// From the last stage of chapter 1 the box and the automatic gifts are unlocked: the arrival's
// gift is closed by the table, then the box is tapped twice and its reward taken by video.
TEST(RewardScreens, TheBoxIsTappedOnceAndItsRewardTakenByVideoAfterTheArrivalsGift) {
    e2e::TempFolder data;
    WriteStageFive(data.path());
    GameRun run =
        RunGame({"--visits", "floatingbox", "--seconds", "60", "--clock", Clock, "--data-dir",
                 data.path().string(), "--trace", "window,notify,sdk,event,pilot,input"});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    // The bar after lid:5 is part of the match: without it a line with lid:50 would pass too.
    ExpectInOrder(run, {{"notify", "LoadFloatingBoxCommand"},
                        {"event", "af_ads af_ads_flyboxstartlid:5|"},
                        {"notify", "OpenMainGiftWindowCommand"},
                        {"window", "open MainGift"},
                        {"pilot", "answer PopWindowMainGift point"},
                        {"window", "close MainGift"},
                        {"pilot", "visit floatingbox step 3 point"},
                        {"input", "tap 208,374"},
                        {"notify", "GetFloatingBoxRewardCommand"},
                        {"event", "af_ads af_ads_flyboxclicklid:5|af_ads_flyboxclickiid:"},
                        {"window", "open OpenFloatingBox"},
                        {"sdk", "ad ShowRewardedVideo"},
                        {"window", "close OpenFloatingBox"},
                        {"event", "af_ads af_ads_flyboxvideolid:5|"},
                        {"window", "open OpenPack"},
                        {"pilot", "visit floatingbox done"}});
    // The list above asks for an order, not for single occurrences, so the counts pin the box to
    // one reward, one click event and one window.
    EXPECT_EQ(run.Count("notify", "GetFloatingBoxRewardCommand"), 1) << run.output;
    EXPECT_EQ(run.Count("event", "af_ads_flyboxclicklid"), 1);
    EXPECT_EQ(run.Count("window", "open OpenFloatingBox"), 1);
    const engine::Json after = e2e::SavedProfile(data.path());
    // The key is spelled as the profile spells it; with the default of false, any other spelling
    // would fail here.
    EXPECT_TRUE(after.value("todyLoadedFistFloatingBox", false));

    // Started again the same day: the pause of start-up holds the next box back.
    GameRun again = RunGame({"--seconds", "20", "--clock", "2026-12-29 11:00:00", "--data-dir",
                             data.path().string(), "--trace", "window,notify"});
    ASSERT_EQ(again.exitCode, 0) << again.output;
    // Reaching this window shows that the run got far enough for the zero below to mean something.
    EXPECT_GE(again.Find("window", "open StandByView"), 0) << again.output;
    EXPECT_EQ(again.Count("notify", "LoadFloatingBoxCommand"), 0) << again.output;
    // The next day, past 04:00: the day's first box at once.
    GameRun nextDay = RunGame({"--seconds", "20", "--clock", "2026-12-30 04:30:00", "--data-dir",
                               data.path().string(), "--trace", "window,notify"});
    // This run goes on in the same folder, and its clock is the one argument that differs from the
    // run above, which showed no box.
    ASSERT_EQ(nextDay.exitCode, 0) << nextDay.output;
    EXPECT_EQ(nextDay.Count("notify", "LoadFloatingBoxCommand"), 1) << nextDay.output;
}
