/*
 * Builds a changed copy of the game content in which the first stage has a craze, packs it, and
 * has the autopilot play it through. Read and Write move each table through ordered JSON, and
 * SequenceStartingWith finds the place in the stage's behaviour tree where the win has to wait.
 * PackFirstStageWithCraze makes all the edits inside the PackChanged callback, so they reach disk
 * before the packer runs. The test then checks the traced order of events from the stage's start
 * to the way home.
 */
#include "tests/e2e/GameProcess.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

using e2e::ExpectInOrder;
using e2e::GameRun;
using e2e::RunGame;
namespace fs = std::filesystem;

namespace {

using Json = nlohmann::ordered_json;

// With exceptions turned off, a missing or malformed file comes back as a discarded value instead
// of throwing here. The ordered type keeps the keys in file order when the table is written back.
Json Read(const fs::path& path) {
    std::ifstream in(path);
    return Json::parse(in, nullptr, false);
}

void Write(const fs::path& path, const Json& json) {
    // The stream is a temporary, so the file is flushed and closed when the statement ends, before
    // the packer or a later Read opens it.
    std::ofstream(path, std::ios::trunc) << json.dump(2);
}

// The first sequence that starts with a node of that type, or null.
Json* SequenceStartingWith(Json& node, const std::string& type) {
    // value() throws on anything but an object, so scalars and arrays must be turned away first.
    if (!node.is_object()) return nullptr;
    // contains comes before the index because operator[] on a mutable object would add a missing
    // key to the script as null.
    if (node.value("type", "") == "Sequence" && node.contains("children") &&
        !node["children"].empty() && node["children"][0].value("type", "") == type)
        return &node;
    // The search is depth first with parents before children, so the outermost match wins. The
    // pointer leads into the caller's tree and holds only while that tree isn't restructured
    // around it.
    if (node.contains("root"))
        if (Json* found = SequenceStartingWith(node["root"], type)) return found;
    if (node.contains("children"))
        for (Json& child : node["children"])
            if (Json* found = SequenceStartingWith(child, type)) return found;
    return nullptr;
}

// The first stage as a craze stage the default autopilot can win: its kill task names craze 2
// (whose waves come at the first stage's own points), the stage must have a craze, and its win
// waits for the craze to end.
fs::path PackFirstStageWithCraze(const fs::path& scratch) {
    return e2e::PackChanged(scratch, [&](const fs::path& content) {
        const fs::path tables = content / "Assets/Main/Tables";

        Json missions = Read(tables / "MissionConfig_C.json");
        // Replaces the whole task list, leaving 190 as the stage's one task. The script below must
        // receive the same id.
        missions["1"]["levelTask"] = Json{{"1", 190}};
        Write(tables / "MissionConfig_C.json", missions);
        Json chapters = Read(tables / "Chapter_C.json");
        chapters["1"]["11"]["ZombieCrazeMustTrigger"] = true;
        Write(tables / "Chapter_C.json", chapters);
        Json waves = Read(tables / "ZombieCarzy_C.json");
        // Spreads the spawn points over four names, shifting by one from wave to wave: index 1
        // with key 1 gives 2, "Side1", and index 2 with key 1 gives 3, "Side2". Both keys must be
        // numeric or stoi throws.
        const char* points[] = {"Back1", "Back2", "Side1", "Side2"};
        for (auto& [index, wave] : waves["2"].items())
            for (auto& [key, point] : wave["Point"].items())
                point = points[(std::stoi(key) + std::stoi(index)) % 4];
        Write(tables / "ZombieCarzy_C.json", waves);
        // Craze 2 sends 16; with the stage's last few, 10 kills end it.
        Json tasks = Read(tables / "TaskConfig_C.json");
        tasks["9002"]["taskAimValue"] = 10;
        Write(tables / "TaskConfig_C.json", tasks);

        const fs::path scriptPath = content / "Assets/Main/BehaviorTree/Level/Level01.asset";
        Json script = Read(scriptPath);
        bool received = false;
        // A std::function, since the lambda has to call itself by name. It changes every matching
        // node it reaches, and received records that there was at least one; otherwise an
        // unchanged script would be packed without notice.
        std::function<void(Json&)> retask = [&](Json& node) {
            if (!node.is_object()) return;
            if (node.value("type", "") == "Game.UnlockPostTask") {
                node["fields"]["reciveTaskId"] = 190;
                received = true;
            }
            // "root" holds one node and "children" an array, so both shapes are handled. Nodes
            // under other keys aren't visited.
            for (const char* key : {"root", "children"})
                if (node.contains(key)) {
                    if (node[key].is_array())
                        for (Json& child : node[key]) retask(child);
                    else
                        retask(node[key]);
                }
        };
        retask(script);
        EXPECT_TRUE(received) << "the first stage's script receives its task";
        Json* cleared = SequenceStartingWith(script, "Game.NpcCountLessThan");
        EXPECT_NE(cleared, nullptr) << "the first stage's win waits for the enemies to be gone";
        // The pause goes in second place, after the enemy count check and before whatever the
        // sequence did next, because a sequence runs its children in order. A match has at least
        // one child, so begin() + 1 is a valid position.
        if (cleared)
            (*cleared)["children"].insert((*cleared)["children"].begin() + 1,
                                          Json{{"type", "Game.ZombieCarazePause"}});
        Write(scriptPath, script);
    });
}

}  // namespace

// A survived craze: it starts when the stage's task completes, its waves come, its own task
// ends it, the stage is won behind it, and the result's way home opens the craze chest first.
TEST(Craze, ASurvivedCrazeIsWonAndItsChestOpensOnTheWayHome) {
    // Must outlive the run: the packed app lies inside this folder, which is deleted with the
    // object.
    e2e::TempFolder scratch;
    const fs::path app = PackFirstStageWithCraze(scratch.path());
    // Each category named in the steps below has to be listed after --trace.
    GameRun run = RunGame({"--stages", "1", "--seconds", "120", "--app-dir", app.string(),
                           "--trace", "window,level,battle,notify"});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    ExpectInOrder(run, {{"level", "start 1-1"},
                        {"notify", "MISSIONCOMPLATE 190"},
                        {"notify", "DETECTION_ZOMBIECRAZE 2"},
                        {"battle", "craze 2 start"},
                        {"notify", "ZOMBIE_CRAZY_START"},
                        {"battle", "hud craze banner 11007 light on"},
                        {"battle", "craze 2 wave 1.1"},
                        {"level", "spawn 10001 Back"},
                        {"notify", "MISSIONCOMPLATE 9002"},
                        {"battle", "craze 2 end"},
                        {"notify", "ZOMBIE_CRAZY_END 11008"},
                        {"battle", "hud craze hint 11008 light off"},
                        {"level", "end 1-1 win"},
                        {"window", "open BattleResult"},
                        {"window", "close BattleResult"},
                        {"notify", "OpenPackCommand"},
                        {"window", "open OpenPack"},
                        {"window", "close OpenPack"},
                        {"window", "open LoadingView"}});
    EXPECT_EQ(run.Count("notify", "ZOMBIE_CRAZY_START"), 1) << run.output;
    EXPECT_EQ(run.Count("notify", "ZOMBIE_CRAZY_END"), 1) << run.output;
    // A failed ExpectInOrder doesn't stop this test, so end may be -1 here; Find then searches
    // from the first line.
    const int end = run.Find("notify", "ZOMBIE_CRAZY_END");
    EXPECT_EQ(run.Find("battle", "craze 2 wave", end), -1) << "no wave after the end";
}
