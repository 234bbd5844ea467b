#include "tests/e2e/GameProcess.h"

#include <gtest/gtest.h>

using e2e::GameRun;
using e2e::RunGame;

TEST(Runner, RunsTheAskedFramesAndReportsItsEnd) {
    GameRun run = RunGame({"--frames", "30", "--seed", "7"});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(run.Find("startup", "run seed=7"), 0) << run.output;
    EXPECT_GE(run.Find("startup", "end frames=30 exit=0"), 1) << run.output;
}
