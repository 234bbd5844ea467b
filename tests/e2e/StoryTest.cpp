// The story of stage 1-1 played from start-up: the opening illustration, title card and
// dialogue, and at the win the closing dialogue that releases the reward.

#include "tests/e2e/GameProcess.h"

#include <gtest/gtest.h>

using e2e::ExpectInOrder;
using e2e::GameRun;
using e2e::RunGame;

TEST(Story, StageOneOpensWithItsStoryAndItsEndDialogueReleasesTheReward) {
    GameRun run = RunGame({"--seconds", "90", "--clock", "2026-12-29 10:00:00", "--dev"});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    ExpectInOrder(run, {{"level", "enter 1-1"},
                        {"window", "open PlotStoryllustration"},
                        {"window", "open PlotStoryTitle"},
                        {"window", "open Plot"},
                        {"notify", "PLOT_COMPLETE Start"},
                        {"window", "close PlotStoryTitle"},
                        {"window", "close PlotStoryllustration"},
                        {"window", "close Plot"},
                        {"level", "end 1-1 win"},
                        {"window", "open Plot"},
                        {"notify", "PLOT_COMPLETE End"},
                        {"level", "reward"},
                        {"window", "open BattleResult"}});
    // One report per opening: the start's two lines, the end's one line.
    EXPECT_EQ(run.Count("notify", "PLOT_COMPLETE Start"), 1);
    EXPECT_EQ(run.Count("notify", "PLOT_COMPLETE End"), 1);
    // The closing line waits for Next, which the answer table presses.
    EXPECT_GE(run.Count("pilot", "answer Plot tap Plot/ControllerArea/NextPlotBtn"), 1);
    EXPECT_EQ(run.Count("log", "剧情读取出现问题"), 0);
}
