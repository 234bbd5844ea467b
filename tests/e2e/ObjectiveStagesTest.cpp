// The autopilot plays the objective stages and completes every kind of level task.
//
// Ten stages from a new player take hours of game time waiting for stamina, so each stage is
// played here as the new player's first stage: a packed copy of the content where its row of
// "MissionConfig_C" and its row of "Chapter_C" (its enemies' extra health, its drops) take the
// first stage's place. The stages together cover every task type.

#include "tests/e2e/GameProcess.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

using e2e::GameRun;
using e2e::RunGame;
namespace fs = std::filesystem;

namespace {

nlohmann::ordered_json ReadJson(const fs::path& path) {
    std::ifstream in(path);
    return nlohmann::ordered_json::parse(in);
}

// The numbers that follow `name ` on the notification timeline.
std::vector<std::string> Bodies(const GameRun& run, const std::string& name) {
    std::vector<std::string> bodies;
    for (const e2e::TraceLine& line : run.Category("notify"))
        if (line.details.rfind(name + " ", 0) == 0)
            bodies.push_back(line.details.substr(name.size() + 1));
    return bodies;
}

}  // namespace

TEST(ObjectiveStages, ThePilotWinsEachObjectiveStageAndCompletesEveryTaskType) {
    struct Case {
        int stage;
        float seconds;    // game seconds the run may take; it ends at home after the result
        bool won;         // the stage ends won within them
        const char* bar;  // the world window each of its hostages or points carries, if any
        std::vector<std::pair<std::string, std::string>> lines;  // found in this order
    };
    const Case cases[] = {
        {2,
         160,
         true,
         nullptr,
         {{"pilot", "to loot"},
          {"notify", "CRYSTAL_COLLECTCHANGE"},
          {"notify", "MISSIONCOMPLATE 105"},
          {"level", "end 1-1 win"}}},
        {3,
         150,
         true,
         "HostageHpBar",
         {{"pilot", "to hostage"},
          {"notify", "ONINTERACTION"},
          {"pilot", "touched hostage"},
          {"notify", "MISSIONCOMPLATE 104"},
          {"level", "end 1-1 win"}}},
        {4,
         240,
         true,
         "OccupyPointProgress",
         {{"pilot", "to flag"},
          {"pilot", "at flag"},
          {"notify", "ONPOINTBEOCCUPY"},
          {"notify", "MISSIONCOMPLATE 140"},
          {"level", "end 1-1 win"}}},
        {5, 120, true, nullptr, {{"notify", "MISSIONCOMPLATE 102"}, {"level", "end 1-1 win"}}},
        {6,
         180,
         true,
         "OccupyPointProgress",
         {{"pilot", "to flag"}, {"notify", "ONPOINTBEOCCUPY"}, {"level", "end 1-1 win"}}},
        {7,
         120,
         true,
         nullptr,
         {{"pilot", "to loot"}, {"notify", "MISSIONCOMPLATE 106"}, {"level", "end 1-1 win"}}},
        {8,
         150,
         true,
         "HostageHpBar",
         {{"notify", "ONINTERACTION"},
          {"notify", "MISSIONCOMPLATE 104"},
          {"level", "end 1-1 win"}}},
        // The score stage's win waits for its zombie craze; its score task completes long before.
        {9, 90, false, nullptr, {{"notify", "MISSIONCOMPLATE 107"}}},
        {10, 150, true, nullptr, {{"notify", "MISSIONCOMPLATE 108"}, {"level", "end 1-1 win"}}},
    };
    std::set<std::string> completed;  // task ids of every "MISSIONCOMPLATE"
    for (const Case& c : cases) {
        SCOPED_TRACE("stage " + std::to_string(c.stage));
        e2e::TempFolder scratch;
        const fs::path app = e2e::PackWithFirstStage(scratch.path(), c.stage);
        GameRun run = RunGame({"--app-dir", app.string(), "--seconds", std::to_string(c.seconds),
                               "--trace", "level,pilot,notify,window"});
        ASSERT_EQ(run.exitCode, 0) << run.output;
        e2e::ExpectInOrder(run, c.lines);
        if (c.won) {
            EXPECT_EQ(run.Count("level", "end 1-1 lose"), 0) << run.output;
        }
        if (c.bar) {
            // Opened as the level places them, closed by the time the run is home.
            const int opened = run.Count("window", std::string("open ") + c.bar);
            EXPECT_GE(opened, 1) << c.bar;
            EXPECT_EQ(run.Count("window", std::string("close ") + c.bar), opened) << c.bar;
        }
        for (const std::string& id : Bodies(run, "MISSIONCOMPLATE")) completed.insert(id);
    }
    // Every type of "TaskConfig_C" is among the tasks completed.
    const nlohmann::ordered_json tasks =
        ReadJson(fs::path(GAME_CONTENT_DIR) / "Assets/Main/Tables/TaskConfig_C.json");
    std::map<int, std::vector<std::string>> byType;
    for (const auto& [id, row] : tasks.items()) byType[row["taskType"].get<int>()].push_back(id);
    ASSERT_EQ(byType.size(), 8u);
    for (const auto& [type, ids] : byType) {
        bool any = false;
        for (const std::string& id : ids) any = any || completed.count(id) > 0;
        EXPECT_TRUE(any) << "no task of type " << type << " completed";
    }
}
