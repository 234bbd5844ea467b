#include "tests/e2e/GameProcess.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

using e2e::ExpectInOrder;
using e2e::GameRun;
using e2e::ReadFile;
using e2e::RunGame;
namespace fs = std::filesystem;

namespace {

void WriteFile(const fs::path& path, const std::string& text) {
    std::ofstream(path, std::ios::trunc) << text;
}

void Replace(const fs::path& path, const std::string& from, const std::string& to) {
    std::string text = ReadFile(path);
    const size_t at = text.find(from);
    ASSERT_NE(at, std::string::npos) << from << " in " << path;
    text.replace(at, from.size(), to);
    WriteFile(path, text);
}

}  // namespace

// A new player's default autopilot wins the first stage by the stick alone: the end, its
// analytics, the reward granted and saved at once, then the result window, each once.
TEST(LevelFlow, TheAutopilotWinsTheFirstStageAndIsPaidOnce) {
    e2e::TempFolder out;
    const std::string summaryPath = (out.path() / "summary.json").string();
    GameRun run = RunGame({"--seconds", "90", "--dev", "--summary-json", summaryPath});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    std::ifstream summaryFile(summaryPath);
    const auto summary = nlohmann::json::parse(summaryFile, nullptr, false);
    ASSERT_FALSE(summary.is_discarded());
    EXPECT_EQ(summary["lastLevel"], (nlohmann::json{{"stage", "1-1"}, {"result", "win"}}));
    ExpectInOrder(run, {{"level", "start 1-1"},
                        {"level", "spawn 10001 Front1"},
                        {"battle", "die 10001"},
                        {"notify", "LEVEL_RESULT false"},
                        {"level", "end 1-1 win"},
                        {"event", "af_level af_level_stageid:1"},
                        {"level", "reward "},
                        {"profile", "saved"},
                        {"level", "result BattleResult"},
                        // The player takes the video for three times the gold and goes home.
                        {"window", "open BattleResult"},
                        {"pilot", "result video"},
                        {"window", "close BattleResult"},
                        {"event", "af_ads af_ads_result:1"},
                        {"window", "open LoadingView"},
                        {"notify", "LoadSceneCommand 0"},
                        {"window", "open StandByView"}});
    EXPECT_EQ(run.Count("window", "open BattleResult"), 1);
    EXPECT_EQ(run.Count("level", "end 1-1"), 1);
    EXPECT_EQ(run.Count("level", "reward"), 1);
    EXPECT_EQ(run.Count("level", "result BattleResult"), 1);
    EXPECT_EQ(run.Count("notify", "LEVEL_RESULT false"), 1);
    EXPECT_EQ(run.Count("battle", "player die"), 0);
    EXPECT_GE(run.Count("battle", "die 1000"), 11) << "every enemy of the three waves";
    const int reward = run.Find("level", "reward ");
    ASSERT_GE(reward, 0);
    EXPECT_NE(run.trace[static_cast<size_t>(reward)].details.find("20x"), std::string::npos)
        << "gold is paid as item 20";
    for (const auto& line : run.Category("event")) {
        if (line.details.rfind("af_level af_level_stageid", 0) == 0) {
            EXPECT_NE(line.details.find("af_level_curhp:"), std::string::npos);
        }
    }
}

// A player who never moves is overrun: the stick goes, the revive offer runs out untouched, the
// loss with its reason, the reward and the save, once each, then the result window and home.
TEST(LevelFlow, AnIdlePlayerLosesTheFirstStageAndIsPaidOnce) {
    GameRun run = RunGame({"--seconds", "60", "--dev", "--autopilot", "idle"});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    ExpectInOrder(run, {{"notify", "LoadSceneCommand 1"},
                        {"level", "enter 1-1"},
                        {"scene", "loaded Scene_Level01"},
                        {"notify", "RegistMediatorCommand Game.SceneMediator"},
                        {"level", "player loaded"},
                        {"notify", "SET_CLOUD_OPEN"},
                        {"level", "start 1-1"},
                        {"level", "script Assets/Main/BehaviorTree/Level/Level01.asset started"},
                        {"notify", "CREATE_NPC_WITH_POINT Front1"},
                        {"level", "spawn 10001 Front1"},
                        {"battle", "player die"},
                        {"window", "close Joystick"},
                        {"level", "revive offered"},
                        {"window", "open Revive"},
                        // Nothing pressed: the countdown runs out on real time.
                        {"notify", "BATTLE_RESULT_REQUEST true False"},
                        {"level", "revive declined"},
                        {"level", "end 1-1 lose PlayerDie"},
                        {"event", "af_level af_level_stageid:1"},
                        {"level", "reward"},
                        {"profile", "saved"},
                        {"notify", "DESTROY_PLAYER"},
                        {"window", "close Revive"},
                        {"window", "open BattleResult"},
                        // The idle player stops playing, not answering the screens.
                        {"pilot", "result video"},
                        {"window", "close BattleResult"},
                        {"window", "open StandByView"}});
    EXPECT_EQ(run.Count("window", "close Startup"), 1);
    EXPECT_EQ(run.Count("level", "end 1-1"), 1);
    EXPECT_EQ(run.Count("level", "reward"), 1);
    EXPECT_EQ(run.Count("level", "revive offered"), 1);
    for (const auto& line : run.Category("event")) {
        if (line.details.rfind("af_level af_level_stageid", 0) == 0) {
            EXPECT_NE(line.details.find("af_level_failure:PlayerDie"), std::string::npos);
        }
    }
}

// A save that cannot be written (a folder stands where the temporary file goes) loses no reward
// silently: the error is on the timeline, the level still ends on its result window, and the run
// reports the unsaved profile.
TEST(LevelFlow, AnUnwritableSaveAtTheRewardStillReachesTheResultWindow) {
    e2e::TempFolder data;
    std::filesystem::create_directories(data.path() / "player.dat.tmp");
    std::ofstream(data.path() / "player.dat.tmp" / "keep") << "in the way";
    GameRun run = RunGame({"--seconds", "60", "--data-dir", data.path().string()});
    EXPECT_EQ(run.exitCode, 4) << run.output;
    ExpectInOrder(run, {{"profile", "error player not written"},
                        {"level", "end 1-1 win"},
                        {"level", "reward "},
                        {"level", "result BattleResult"},
                        {"window", "open BattleResult"}});
    EXPECT_EQ(run.Count("profile", "saved"), 0);
    EXPECT_EQ(run.Count("profile", "error"), 1) << "one line per reason, not per retry";
}

TEST(LevelFlow, ABrokenStageOpensTheCloudsAndGoesHomeWithNothingLeftLoaded) {
    struct Case {
        const char* name;
        std::function<void(const fs::path&)> change;
        const char* error;
        bool sceneLoaded;
    };
    const Case cases[] = {
        {"broken template",
         [](const fs::path& c) {
             Replace(c / "Assets/Main/Prefabs/Levels/Level01.prefab", R"("type": "LevelPoint")",
                     R"("type": "NoSuchComponent")");
         },
         "stage 1-1 template Assets/Main/Prefabs/Levels/Level01.prefab failed to load", true},
        {"missing scene",
         [](const fs::path& c) { fs::remove(c / "Assets/Main/Maps/Scene_Level01.scene"); },
         "stage 1-1 scene Scene_Level01 failed to load", false},
        {"a tree naming an unknown task",
         [](const fs::path& c) {
             Replace(c / "Assets/Main/BehaviorTree/Level/Level01.asset", "Game.NpcCountLessThan",
                     "Game.NoSuchTask");
         },
         "unknown task Game.NoSuchTask", true},
        {"no player spawn",
         [](const fs::path& c) {
             Replace(c / "Assets/Main/Prefabs/Levels/Level01.prefab", R"("name": "PlayerSpawn")",
                     R"("name": "Spawn")");
         },
         "no point PlayerSpawn in the template", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        e2e::TempFolder scratch;
        const fs::path app = e2e::PackChanged(scratch.path(), c.change);
        GameRun run = RunGame({"--seconds", "8", "--dev", "--app-dir", app.string()});
        EXPECT_EQ(run.exitCode, 5) << "a level abandoned\n" << run.output;
        ExpectInOrder(run, {{"notify", "LoadSceneCommand 1"},
                            {"log", c.error},
                            {"level", "abandoned"},
                            {"notify", "SET_CLOUD_OPEN"},
                            {"notify", "OpenMainViewCommand 1"}});
        EXPECT_EQ(run.Count("window", "close Startup"), 1) << "the clouds opened";
        if (c.sceneLoaded) {
            EXPECT_GE(run.Find("scene", "unloaded Scene_Level01"), 0) << run.output;
        }
        EXPECT_EQ(run.Count("notify", "CREATE_NPC_WITH_GROUP"), 0);
    }
}

// The first stage receives its kill-count task when its script starts.
TEST(LevelFlow, TheFirstStageReceivesItsTask) {
    GameRun run = RunGame({"--seconds", "6", "--dev"});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    ExpectInOrder(run, {{"level", "start 1-1"},
                        {"level", "script Assets/Main/BehaviorTree/Level/Level01.asset started"},
                        {"notify", "MISSIONSTATUSCHANGE 101"}});
    EXPECT_EQ(run.Count("notify", "MISSIONCOMPLATE"), 0);
}

// The player at the start of a stage whose objective stands at its spawn: the first stage's row
// plays another stage with the objective moved onto the player's spawn.
TEST(LevelFlow, AnObjectiveAtTheSpawnIsTakenAtTheStart) {
    struct Case {
        const char* name;
        const char* stage;  // "MissionConfig_C" row played as stage 1
        const char* point;  // moved onto the spawn
        std::vector<std::pair<std::string, std::string>> lines;
    };
    const Case cases[] = {
        {"occupy",
         "4",
         "Occupy1",
         {{"notify", "MISSIONSTATUSCHANGE 140"},
          {"notify", "ONPOINTBEOCCUPY"},
          {"notify", "MISSIONCOMPLATE 140"}}},
        {"rescue",
         "3",
         "Hostage1",
         {{"notify", "MISSIONSTATUSCHANGE 104"}, {"notify", "ONINTERACTION"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        e2e::TempFolder scratch;
        const fs::path app = e2e::PackChanged(scratch.path(), [&c](const fs::path& content) {
            const std::string n = std::string("0") + c.stage;
            const fs::path tables = content / "Assets/Main/Tables";
            Replace(tables / "MissionConfig_C.json", "Level01.scene", "Level" + n + ".scene");
            Replace(tables / "MissionConfig_C.json", "Level01.prefab", "Level" + n + ".prefab");
            Replace(tables / "MissionConfig_C.json", "Level01.asset", "Level" + n + ".asset");
            Replace(
                tables / "MissionConfig_C.json", R"("levelTask": {"1": 101})",
                std::string(R"("levelTask": {"1": )") + (c.stage[0] == '4' ? "140" : "104") + "}");
            // A point of 10 is taken in two score steps; the enemies the script sends slow it by
            // nothing (a limit of 0 of them counts), and the first stage's pilot walks on, so
            // the zone is wide.
            Replace(tables / "Occupy_C.json", R"("type": 1, "radius": 4.0, "upperLimit": 100)",
                    R"("type": 2, "radius": 14.0, "upperLimit": 10)");
            // The pilot walks on from the spawn: the hostages are reached from afar.
            for (int i = 0; i < 3; ++i)
                Replace(tables / "NpcConfig_C.json", R"("radius": 3,)", R"("radius": 30,)");
            const fs::path prefab = content / ("Assets/Main/Prefabs/Levels/Level" + n + ".prefab");
            const std::string text = ReadFile(prefab);
            const std::string spawn = R"("name": "PlayerSpawn")";
            const size_t s = text.find("\"position\"", text.find(spawn));
            const std::string at = text.substr(s, text.find(']', s) - s + 1);
            const size_t p =
                text.find("\"position\"", text.find(std::string(R"("name": ")") + c.point + "\""));
            std::string changed = text;
            changed.replace(p, text.find(']', p) - p + 1, at);
            WriteFile(prefab, changed);
        });
        GameRun run = RunGame({"--seconds", "20", "--dev", "--app-dir", app.string()});
        ASSERT_EQ(run.exitCode, 0) << run.output;
        std::vector<std::pair<std::string, std::string>> expected{{"level", "start 1-1"}};
        expected.insert(expected.end(), c.lines.begin(), c.lines.end());
        ExpectInOrder(run, expected);
    }
}

// A stage nobody wins (its script waits for fewer than no enemies) is given up after 600 s as a
// player gives up: the pause window's quit button, or, while the pause function is still locked,
// the runner's own step doing what that button does. The stage ends once, stalled, its result is
// answered and the run ends at home.
TEST(LevelFlow, AStageStillRunningAfterTenMinutesIsLeftAsThePauseWindowLeavesIt) {
    struct Case {
        const char* name;
        std::vector<std::string> flags;
        std::vector<std::pair<std::string, std::string>> way;
    };
    const Case cases[] = {
        {"pause unlocked",
         {"--dev", "--unlock-all-funcs"},
         {{"pilot", "pause"},
          {"window", "open Pause"},
          {"pilot", "pause quit"},
          {"window", "close Pause"}}},
        {"pause locked", {}, {{"level", "left by the runner: the pause button is locked"}}},
    };
    e2e::TempFolder scratch;
    const fs::path app = e2e::PackChanged(scratch.path(), [](const fs::path& content) {
        Replace(content / "Assets/Main/BehaviorTree/Level/Level01.asset", R"("count": 1)",
                R"("count": 0)");
    });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> args = {"--stages", "1", "--app-dir", app.string()};
        args.insert(args.end(), c.flags.begin(), c.flags.end());
        GameRun run = RunGame(args);
        EXPECT_EQ(run.exitCode, 5) << "a stage stalled\n" << run.output;
        std::vector<std::pair<std::string, std::string>> expected = {{"level", "start 1-1"},
                                                                     {"level", "end 1-1 stalled"}};
        expected.insert(expected.end(), c.way.begin(), c.way.end());
        expected.insert(expected.end(), {{"notify", "BATTLE_RESULT_REQUEST false False"},
                                         {"level", "quit 1-1"},
                                         {"window", "open BattleResult"},
                                         {"window", "close BattleResult"},
                                         {"window", "open StandByView"},
                                         {"startup", "end "}});
        ExpectInOrder(run, expected);
        EXPECT_EQ(run.Count("level", "end 1-1"), 1);
        const int start = run.Find("level", "start 1-1");
        const int stalled = run.Find("level", "end 1-1 stalled");
        ASSERT_GE(start, 0);
        ASSERT_GE(stalled, 0);
        EXPECT_NEAR(run.trace[static_cast<size_t>(stalled)].time -
                        run.trace[static_cast<size_t>(start)].time,
                    600.0f, 0.1f);
        // Home, not the end of the clock: the run stops once the start button is back.
        EXPECT_LT(run.trace.back().time, 700.0f);
    }
}

// With every function unlocked the player pauses each level once: the level freezes, the music
// goes off and on again (the toggle's sound once, on the way on), and the level resumes.
TEST(LevelFlow, ThePlayerPausesTheLevelOnceAndResumes) {
    GameRun run = RunGame(
        {"--seconds", "8", "--dev", "--unlock-all-funcs", "--trace", "window,pilot,audio,level"});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    ExpectInOrder(run, {{"level", "start 1-1"},
                        {"pilot", "pause"},
                        {"window", "open Pause"},
                        {"audio", "pause bgm_story"},
                        {"pilot", "pause music off"},
                        {"pilot", "pause music on"},
                        {"audio", "oneshot toggle_on"},
                        {"pilot", "pause resume"},
                        {"window", "close Pause"}});
    EXPECT_EQ(run.Count("window", "open Pause"), 1);
    EXPECT_EQ(run.Count("audio", "oneshot toggle_on"), 1);
    // Frozen while open: the taps come at one game time.
    const int opened = run.Find("window", "open Pause");
    const int closed = run.Find("window", "close Pause");
    ASSERT_GE(closed, 0);
    EXPECT_EQ(run.trace[static_cast<size_t>(opened)].time,
              run.trace[static_cast<size_t>(closed)].time);
    EXPECT_GT(run.trace.back().time, run.trace[static_cast<size_t>(closed)].time)
        << "the level goes on after the pause";
    // Switching the music back on while paused leaves the level's music paused: it comes back
    // with the continue button, as the window closes.
    const int resumed = run.Find("pilot", "pause resume", opened);
    const int unpaused = run.Find("audio", "unpause", opened);
    ASSERT_GE(resumed, 0);
    EXPECT_GT(unpaused, resumed) << "unpaused while the pause window was still up";
    EXPECT_LT(unpaused, closed);
}

// Every stage of the tables: the main stages through the start button, then each challenge
// entered from home by its id. Here the tables hold one main stage and no challenge has its
// scene, so each challenge ends at once with the error named and the run goes on to the next,
// ending at home after the last.
TEST(Stages, AllStagesEntersEachChallengeFromHomeAndAMissingOneEndsCleanly) {
    e2e::TempFolder scratch;
    const fs::path app = e2e::PackChanged(scratch.path(), [](const fs::path& content) {
        const fs::path table = content / "Assets/Main/Tables/MissionConfig_C.json";
        std::string text = ReadFile(table);
        for (int stage = 2; stage <= 10; ++stage) {
            const std::string row = "\"missionID\": " + std::to_string(stage) + ",";
            const size_t at = text.find("\"levelType\": 1", text.find(row));
            ASSERT_NE(at, std::string::npos) << row;
            text.replace(at, 14, "\"levelType\": 0");
        }
        WriteFile(table, text);
        for (int type = 2; type <= 5; ++type)
            fs::remove(content /
                       ("Assets/Main/Maps/Scene_Challenge" + std::to_string(type) + ".scene"));
    });
    const std::string summaryPath = (scratch.path() / "summary.json").string();
    GameRun run =
        RunGame({"--stages", "all", "--app-dir", app.string(), "--summary-json", summaryPath});
    EXPECT_EQ(run.exitCode, 5) << "challenges abandoned\n" << run.output;
    std::vector<std::pair<std::string, std::string>> expected = {{"level", "enter 1-1"},
                                                                 {"level", "end 1-1 win"}};
    const char* challenges[] = {"2001", "2002", "2003", "3001", "3002", "3003",
                                "4001", "4002", "4003", "5001", "5002", "5003"};
    for (const char* id : challenges) {
        expected.push_back({"window", "open StandByView"});
        expected.push_back({"level", std::string("challenge ") + id});
        expected.push_back({"window", "open LoadingView"});
        expected.push_back({"level", std::string("enter ") + id});
        expected.push_back({"level", std::string("end ") + id +
                                         " abandoned: LoadSceneCommand: stage " + id + " scene"});
    }
    expected.push_back({"window", "open StandByView"});
    expected.push_back({"startup", "end "});
    ExpectInOrder(run, expected);
    EXPECT_EQ(run.Count("level", "challenge "), 12);
    EXPECT_EQ(run.Count("pilot", "start"), 0) << "no main stage is left for the start button";
    // The summary lists every stage's end in order.
    std::ifstream summaryFile(summaryPath);
    const auto summary = nlohmann::json::parse(summaryFile, nullptr, false);
    ASSERT_FALSE(summary.is_discarded());
    const auto& levels = summary["levels"];
    ASSERT_EQ(levels.size(), 13u) << levels.dump();
    EXPECT_EQ(levels[0], (nlohmann::json{{"stage", "1-1"}, {"result", "win"}}));
    for (size_t i = 0; i < 12; ++i) {
        EXPECT_EQ(levels[i + 1]["stage"], challenges[i]);
        EXPECT_EQ(levels[i + 1]["result"].get<std::string>().rfind("abandoned: ", 0), 0u)
            << levels[i + 1];
    }
}
