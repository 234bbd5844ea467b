#include "tests/e2e/GameProcess.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

using e2e::ExpectInOrder;
using e2e::GameRun;
using e2e::RunGame;

// The new player's run enters the first stage and walks its figure with the stick, as a player
// would: forward, then right.
TEST(Pilot, TheNewPlayerWalksInTheFirstStage) {
    GameRun run = RunGame({"--seconds", "12", "--trace", "level,pilot,combat"});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    ExpectInOrder(run, {{"level", "start 1-1"}, {"pilot", "walked"}});
    const auto walks = run.Category("pilot");
    ASSERT_EQ(walks.size(), 1u) << run.output;
    float metres = 0;
    ASSERT_EQ(std::sscanf(walks[0].details.c_str(), "walked %f m", &metres), 1);
    EXPECT_GT(metres, 1.0f) << run.output;
}
