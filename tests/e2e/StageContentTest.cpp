// Every stage's content plays without an error: each stage, main and challenge, is played for a
// minute by the autopilot as a new player's first stage, with the game's log on the timeline.

#include "tests/e2e/GameProcess.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

using e2e::GameRun;
using e2e::RunGame;

namespace {

class StageContentTest : public ::testing::TestWithParam<int> {};

}  // namespace

TEST_P(StageContentTest, AMinuteOfPlayLogsNoError) {
    e2e::TempFolder scratch;
    const std::filesystem::path app = e2e::PackWithFirstStage(scratch.path(), GetParam());
    GameRun run =
        RunGame({"--app-dir", app.string(), "--seconds", "60", "--dev", "--trace", "level,log"});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    ASSERT_GE(run.Find("level", "start "), 0) << run.output;
    for (const e2e::TraceLine& line : run.Category("log")) {
        if (line.details.rfind("error ", 0) != 0) continue;
        // The story windows are built with their own screens; until then they are named only.
        if (line.details.find("Cannot find class type: Game.Plot") != std::string::npos) continue;
        ADD_FAILURE() << line.time << " s: " << line.details;
    }
}

INSTANTIATE_TEST_SUITE_P(EveryStage, StageContentTest,
                         ::testing::Values(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 2001, 2002, 2003, 3001,
                                           3002, 3003, 4001, 4002, 4003, 5001, 5002, 5003),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return "Stage" + std::to_string(info.param);
                         });
