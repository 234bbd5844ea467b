/*
 * Starts the real game as a child process with chosen arguments and judges the start-up by its
 * exit code and by the timeline it prints. What a run finds is prepared beforehand on disk: a
 * sealed profile in the data folder, a simulated publisher file, or a damaged copy of the app. A
 * run without --data-dir gets a fresh folder and so begins as a new player. Steps that must follow
 * one another go through ExpectInOrder, while Count and Find pin how often a line appears or that
 * it is absent.
 */
#include "engine/json/JsonUtil.h"
#include "game/data/save/PersistentDataProxy.h"
#include "tests/e2e/GameProcess.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

using e2e::ExpectInOrder;
using e2e::GameRun;
using e2e::RunGame;
namespace fs = std::filesystem;

namespace {

// A file that can't be opened or parsed gives an empty object instead of failing here, so a wrong
// path shows up only where the caller looks up a key.
engine::Json ReadContent(const std::string& path) {
    std::ifstream in(fs::path(GAME_CONTENT_DIR) / path);
    std::stringstream s;
    s << in.rdbuf();
    return engine::JsonUtil::Parse(s.str()).value_or(engine::Json::object());
}

// A saved profile past the first stage, written the way the game writes it.
void WriteReturningPlayer(const fs::path& dataDir, int stage) {
    // Begins from the content's own starting data and overrides three fields, so every other field
    // keeps a new player's value.
    engine::Json profile = ReadContent("Resources/PlayerData.json")["data"];
    profile["uid"] = "0123456789abcdef0123456789abcdef";
    profile["stage"] = stage;
    profile["chapter"] = 1;
    // The key comes from the same content files, because the launched game has to open what is
    // sealed here.
    const std::string key = ReadContent("Resources/ConstantData.json")["saveKey"];
    // The folder is set on the class, not on `store`, and only within the test process; the game
    // is told the same folder through --data-dir.
    game::PersistentDataProxy::SetPersistentDataPath(dataDir.string());
    game::PersistentDataProxy store(key, true);
    // A failed ASSERT leaves only this helper, so the calling test carries on to its run. ASSERT
    // also needs the function to return void.
    ASSERT_TRUE(store.WriteText("player", profile.dump()));
}

}  // namespace

TEST(GameStartup, NewPlayerGoesStraightIntoTheFirstStage) {
    GameRun run = RunGame({"--frames", "120"});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    // Other lines may fall between these steps; only their relative order is fixed.
    ExpectInOrder(run, {{"startup", "hook InitializeProxy"},
                        {"proxy", "PersistentDataProxy"},
                        {"proxy", "GlobalDataProxy"},
                        {"startup", "hook OnStart"},
                        {"window", "open Startup"},
                        {"startup", "Startup tables loaded 39"},
                        {"proxy", "DataTableProxy"},
                        {"proxy", "SceneProxy"},
                        {"proxy", "Game.UIEffectRequestProxy"},
                        {"proxy", "ChapterProxy"},
                        {"proxy", "CharacterProxy"},
                        {"proxy", "Game.ShopProxy"},
                        {"proxy", "Game.OccupyProxy"},
                        {"proxy", "Game.CrystalProxy"},
                        {"proxy", "GuideProxy"},
                        {"proxy", "Game.PlotProxy"},
                        {"proxy", "TaskProxy"},
                        {"proxy", "BattleProxy"},
                        {"proxy", "Game.PointerDataProxy"},
                        {"sdk", "call initSdk"},
                        {"notify", "LoadSceneCommand 1"},
                        {"level", "enter 1-1"},
                        {"event", "af_level af_level_start:1|"},
                        {"scene", "loaded Scene_Level01"},
                        {"notify", "RegistMediatorCommand Game.SceneMediator"},
                        {"level", "player loaded"},
                        {"notify", "SET_CLOUD_OPEN"},
                        {"level", "start 1-1"}});
    EXPECT_EQ(run.Count("notify", "OpenMainViewCommand"), 0);
    // The new profile is made once and written by the first save tick.
    EXPECT_EQ(run.Count("profile", "created chapter=1 stage=1"), 1) << run.output;
    // A lower bound, since the number of saves within 120 frames is not pinned.
    EXPECT_GE(run.Count("profile", "saved"), 1);
    // The first stage's player has loaded: its "SET_CLOUD_OPEN" closes the window.
    EXPECT_EQ(run.Count("window", "close Startup"), 1);
    EXPECT_EQ(run.Count("startup", "Startup bar full"), 1);
}

// The first stage starts on the real level state: a development build reports no error but
// the classes that later issues add, and dies and drops show on the "battle" timeline only.
TEST(GameStartup, TheFirstStageStartsWithoutErrorsInADevelopmentBuild) {
    GameRun run = RunGame({"--frames", "300", "--dev"});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    for (const e2e::TraceLine& line : run.Category("log")) {
        // rfind with position 0 matches only at the start of the text, so a line that merely
        // mentions "error " further on is skipped.
        if (line.details.rfind("error ", 0) != 0) continue;
        EXPECT_NE(line.details.find("Cannot find class type"), std::string::npos) << line.details;
    }
    // Passes with no "battle" lines at all; what it forbids is a line beginning with anything but
    // these four prefixes.
    for (const e2e::TraceLine& line : run.Category("battle"))
        EXPECT_TRUE(line.details.rfind("die ", 0) == 0 ||
                    line.details.rfind("player die", 0) == 0 ||
                    line.details.rfind("drop ", 0) == 0 || line.details.rfind("buff ", 0) == 0)
            << line.details;
}

TEST(GameStartup, ReturningPlayerGoesHome) {
    e2e::TempFolder data;
    WriteReturningPlayer(data.path(), 2);
    GameRun run = RunGame({"--frames", "90", "--dev", "--data-dir", data.path().string()});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(run.Count("profile", "created"), 0);
    ExpectInOrder(run, {{"profile", "loaded chapter=1 stage=2"},
                        {"notify", "OpenMainViewCommand 2"},
                        {"notify", "PreloadSceneCommand 2"},
                        {"window", "open MainBanner"},
                        {"window", "open MainDocker"},
                        {"window", "open StandByView"},
                        {"notify", "SET_CLOUD_OPEN"},
                        {"window", "close Startup"}});
    // Checked as a second sequence from the same command, so the scene's loading may interleave
    // with the windows above in either order.
    ExpectInOrder(run, {{"notify", "PreloadSceneCommand 2"},
                        {"scene", "loaded Scene_Level02_Login"},
                        {"notify", "SCENE_PRELOAD_OVER Scene_Level02_Login"}});
    EXPECT_EQ(run.Count("log", "StandByWindow"), 0) << run.output;
    EXPECT_EQ(run.Count("notify", "SET_CLOUD_OPEN"), 1);
    // Stricter than the first stage's test, which tolerates this message.
    EXPECT_EQ(run.Count("log", "Cannot find class type"), 0) << run.output;
    EXPECT_EQ(run.Count("notify", "LoadSceneCommand"), 0);
    EXPECT_EQ(run.Count("event", "af_level"), 0);
}

// Three pending orders cover three outcomes: the first copy of GPA.pending-1 is granted, its
// repeat is refused as a duplicate, and the unknown sku is refused.
TEST(GameStartup, PendingOrdersAreGrantedOnceAcrossStarts) {
    e2e::TempFolder data;
    WriteReturningPlayer(data.path(), 2);
    const fs::path sim = data.path() / "sim.json";
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before the game reads it.
    std::ofstream(sim) << R"({"publisher": {"pendingOrders": [
        {"sku": "com.brushfalcon.80d", "orderId": "GPA.pending-1", "isNormalPurchase": "0"},
        {"sku": "com.brushfalcon.80d", "orderId": "GPA.pending-1", "isNormalPurchase": "0"},
        {"sku": "com.other.gems", "orderId": "GPA.pending-2", "isNormalPurchase": "0"}]}})";
    // Both starts share these arguments, so the second meets the same pending orders with the save
    // the first left behind.
    const std::vector<std::string> args = {
        "--frames",       "120",       "--dev", "--data-dir", data.path().string(),
        "--platform-sim", sim.string()};
    GameRun first = RunGame(args);
    ASSERT_EQ(first.exitCode, 0) << first.output;
    ExpectInOrder(first, {{"window", "open MainBanner"}, {"window", "open MainDocker"}});
    EXPECT_EQ(first.Count("shop", "grant 10301 order GPA.pending-1"), 1) << first.output;
    EXPECT_EQ(first.Count("shop", "refuse duplicate GPA.pending-1"), 1) << first.output;
    EXPECT_EQ(first.Count("shop", "refuse unknown GPA.pending-2"), 1) << first.output;
    // Find returns an index, so 0 or more means the line is there.
    EXPECT_GE(first.Find("log", "OnPurchaseHandle Error purchaseId = com.other.gems"), 0);
    EXPECT_EQ(first.Count("notify", "OpenTipsCommand"), 1) << first.output;
    const std::string key = ReadContent("Resources/ConstantData.json")["saveKey"];
    game::PersistentDataProxy::SetPersistentDataPath(data.path().string());
    game::PersistentDataProxy store(key, true);
    std::optional<std::string> saved = store.ReadFile("player");
    ASSERT_TRUE(saved);
    // The order id has to be in the save itself, as the second start is a new process that shares
    // only the folder with the first.
    EXPECT_NE(saved->find("GPA.pending-1"), std::string::npos);

    GameRun second = RunGame(args);
    ASSERT_EQ(second.exitCode, 0) << second.output;
    EXPECT_EQ(second.Count("shop", "grant"), 0) << second.output;
    // Two refusals instead of one: the id is already saved, so even the first copy now counts as a
    // duplicate.
    EXPECT_EQ(second.Count("shop", "refuse duplicate GPA.pending-1"), 2) << second.output;
}

TEST(GameStartup, DeveloperTestingEntersTheTestLevel) {
    GameRun run = RunGame({"--frames", "90", "--dev", "--develop-testing"});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    ExpectInOrder(run, {{"notify", "LoadSceneCommand 90001 test"},
                        {"scene", "loaded Scene_LevelArt"},
                        {"notify", "RegistMediatorCommand Game.TestingMediator"},
                        {"level", "player loaded"},
                        {"notify", "SET_CLOUD_OPEN"}});
    EXPECT_EQ(run.Count("level", "start"), 0) << "no level flow in the test level";
    EXPECT_EQ(run.Count("notify", "OpenMainViewCommand"), 0);
}

TEST(GameStartup, ATablesBundleThatFailsToLoadFailsTheStartUpNamingIt) {
    e2e::TempFolder scratch;
    const fs::path app = scratch.path() / "app";
    // Works on a copy, so removing a bundle leaves the app the other tests run untouched.
    fs::copy(GAME_APP_DIR, app, fs::copy_options::recursive);
    // remove does not throw when the path is missing; if the bundle were renamed, the exit code
    // check below would be the one to fail.
    fs::remove(app / "StreamingAssets/Android/assets_main_tables");
    GameRun run = RunGame({"--frames", "90", "--dev", "--app-dir", app.string()});
    // EXPECT, not ASSERT, so the timeline is still checked when the code differs.
    EXPECT_EQ(run.exitCode, 3) << run.output;
    // One missing bundle brings the count to 0, against 39 in a normal start, and the stop message
    // must name it.
    ExpectInOrder(run,
                  {{"startup", "Startup tables failed to load: assets_main_tables"},
                   {"startup", "Startup tables loaded 0"},
                   {"startup", "stopped: the tables bundle assets_main_tables failed to load"}});
    EXPECT_EQ(run.Find("proxy", "DataTableProxy"), -1) << "nothing is played without tables";
    EXPECT_EQ(run.Count("notify", "OpenMainViewCommand"), 0);
}

TEST(GameStartup, DebugWindowOpensOnRequest) {
    GameRun run = RunGame({"--frames", "60", "--debug-window"});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_GE(run.Find("window", "open DebugWindow"), 0) << run.output;
}
