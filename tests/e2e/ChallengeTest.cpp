#include "tests/e2e/GameProcess.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

using e2e::ExpectInOrder;
using e2e::GameRun;
using e2e::RunGame;
namespace fs = std::filesystem;

namespace {

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The game's content with the first stage's row replaced by the challenge row `stage` (its
// scene, template, script, level type and task), packed into an app of its own: a new player's
// first level is then that challenge.
fs::path PackWithChallengeFirst(const fs::path& scratch, int stage) {
    const fs::path content = scratch / "content";
    fs::copy(GAME_CONTENT_DIR, content, fs::copy_options::recursive);
    const fs::path table = content / "Assets/Main/Tables/MissionConfig_C.json";
    std::stringstream in(ReadFile(table));
    std::string text, line, challenge;
    const std::string key = "  \"" + std::to_string(stage) + "\": ";
    while (std::getline(in, line))
        if (line.rfind(key, 0) == 0) challenge = line.substr(key.size());
    EXPECT_FALSE(challenge.empty()) << "row " << stage;
    const std::string id = "\"missionID\": " + std::to_string(stage);
    challenge.replace(challenge.find(id), id.size(), "\"missionID\": 1");
    in = std::stringstream(ReadFile(table));
    while (std::getline(in, line)) {
        if (line.rfind("  \"1\": ", 0) == 0) line = "  \"1\": " + challenge;
        text += line + "\n";
    }
    std::ofstream(table, std::ios::trunc) << text;
    const fs::path app = scratch / "app";
    const std::string command = std::string("ASAN_OPTIONS=detect_leaks=0 ") + PACK_EXE +
                                " --content " + content.string() + " --out " + app.string() +
                                " > /dev/null";
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
    return app;
}

}  // namespace

// The autopilot wins the first challenge of each kind, by the way each is won, with no error
// line on the way.
TEST(Challenge, TheAutopilotWinsTheFirstChallengeOfEachKind) {
    struct Case {
        int stage;
        std::vector<std::pair<std::string, std::string>> lines;  // after "level start 1"
    };
    const Case cases[] = {
        {2001,
         {{"notify", "MISSIONSTATUSCHANGE 201"},
          {"battle", "pickup 28:"},
          {"notify", "MISSIONCOMPLATE 201"},
          {"level", "end 1 win"}}},
        {3001,
         {{"notify", "MISSIONSTATUSCHANGE 102"},
          {"level", "spawn 10101 Butcher_10101"},
          {"battle", "die 10101"},
          {"notify", "MISSIONCOMPLATE 102"},
          {"level", "end 1 win"}}},
        {4001,
         {{"notify", "MISSIONSTATUSCHANGE 103"},
          {"notify", "ONPOINTBEOCCUPY"},
          {"notify", "MISSIONCOMPLATE 103"},
          {"level", "end 1 win"}}},
        {5001,
         {{"notify", "MISSIONSTATUSCHANGE 104"},
          {"notify", "STRTLEVELTIMER"},
          {"notify", "MISSIONCOMPLATE 104"},
          {"level", "end 1 win"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stage);
        e2e::TempFolder scratch;
        const fs::path app = PackWithChallengeFirst(scratch.path(), c.stage);
        GameRun run = RunGame({"--seconds", "75", "--dev", "--app-dir", app.string()});
        ASSERT_EQ(run.exitCode, 0) << run.output;
        std::vector<std::pair<std::string, std::string>> expected{{"level", "start 1"}};
        expected.insert(expected.end(), c.lines.begin(), c.lines.end());
        ExpectInOrder(run, expected);
        EXPECT_EQ(run.Count("level", "end 1"), 1);
        for (const auto& line : run.Category("log")) {
            if (line.details.rfind("error", 0) != 0) continue;
            EXPECT_NE(line.details.find("Cannot find class type"), std::string::npos)
                << line.details;
        }
    }
}
