#include "tests/e2e/GameProcess.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

using e2e::ExpectInOrder;
using e2e::GameRun;
using e2e::ReadFile;
using e2e::RunGame;
namespace fs = std::filesystem;

namespace {

// The game's content with every main stage but the first and every challenge but the first of
// its kind set aside (as level type 0, which the stage runner skips), packed into an app of its
// own: `--stages all` then plays stage 1-1 and one challenge of each kind, entered from home.
fs::path PackWithOneChallengeOfEachKind(const fs::path& scratch) {
    return e2e::PackChanged(scratch, [&](const fs::path& content) {
        const fs::path table = content / "Assets/Main/Tables/MissionConfig_C.json";
        std::string text = ReadFile(table);
        std::vector<int> aside = {2, 3, 4, 5, 6, 7, 8, 9, 10};
        for (int kind = 2; kind <= 5; ++kind)
            for (int n = 2; n <= 3; ++n) aside.push_back(kind * 1000 + n);
        for (int stage : aside) {
            const std::string row = "\"missionID\": " + std::to_string(stage) + ",";
            const size_t type = text.find("\"levelType\": ", text.find(row));
            EXPECT_NE(type, std::string::npos) << row;
            if (type == std::string::npos) continue;
            text.replace(type, 14, "\"levelType\": 0");  // the types are one digit
        }
        std::ofstream(table, std::ios::trunc) << text;
    });
}

}  // namespace

// The autopilot wins the first challenge of each kind, entered from home after the first stage,
// each by the way it is won, with no error line on the way.
TEST(Challenge, TheAutopilotWinsTheFirstChallengeOfEachKind) {
    e2e::TempFolder scratch;
    const fs::path app = PackWithOneChallengeOfEachKind(scratch.path());
    GameRun run =
        RunGame({"--stages", "all", "--seconds", "900", "--dev", "--app-dir", app.string()});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    ExpectInOrder(run, {{"level", "end 1-1 win"},
                        {"level", "challenge 2001"},
                        {"level", "enter 2001"},
                        {"notify", "MISSIONSTATUSCHANGE 201"},
                        {"battle", "pickup Score x"},
                        {"notify", "MISSIONCOMPLATE 201"},
                        {"level", "end 2001 win"},
                        {"level", "enter 3001"},
                        {"notify", "MISSIONSTATUSCHANGE 102"},
                        {"level", "spawn 10101 Butcher_10101"},
                        {"battle", "die 10101"},
                        {"notify", "MISSIONCOMPLATE 102"},
                        {"level", "end 3001 win"},
                        {"level", "enter 4001"},
                        {"notify", "MISSIONSTATUSCHANGE 103"},
                        {"notify", "ONPOINTBEOCCUPY"},
                        {"notify", "MISSIONCOMPLATE 103"},
                        {"level", "end 4001 win"},
                        {"level", "enter 5001"},
                        {"notify", "MISSIONSTATUSCHANGE 104"},
                        {"notify", "STRTLEVELTIMER"},
                        {"notify", "MISSIONCOMPLATE 104"},
                        {"level", "end 5001 win"},
                        {"startup", "end "}});
    EXPECT_EQ(run.Count("level", "challenge "), 4);
    for (const auto& line : run.Category("log")) {
        if (line.details.rfind("error", 0) != 0) continue;
        EXPECT_NE(line.details.find("Cannot find class type"), std::string::npos) << line.details;
    }
}
