#include "tests/e2e/GameProcess.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

using e2e::ExpectInOrder;
using e2e::GameRun;
using e2e::RunGame;

// The new player's run enters the first stage and walks its figure towards the first wave by
// pressing the floating joystick and dragging it, as a player would, and reports the walk once
// the wave is gone.
TEST(Pilot, TheNewPlayerWalksInTheFirstStageWithTheFloatingJoystick) {
    GameRun run = RunGame({"--seconds", "12", "--trace", "level,pilot,input,window"});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    ExpectInOrder(run, {{"level", "start 1-1"},
                        {"window", "open Joystick"},
                        {"pilot", "approach"},
                        {"input", "joystick show"},
                        {"input", "move"},
                        {"pilot", "walked"}});
    const int walk = run.Find("pilot", "walked");
    ASSERT_GE(walk, 0) << run.output;
    float metres = 0;
    ASSERT_EQ(
        std::sscanf(run.trace[static_cast<size_t>(walk)].details.c_str(), "walked %f m", &metres),
        1);
    EXPECT_GT(metres, 1.0f) << run.output;
}

// The thumb that holds the joystick is not the one that taps the fury button: a tap mid-walk
// leaves the drag alone, so the hero keeps answering the stick and wins the first stage's three
// waves on most seeds, as the stick alone did.
TEST(Pilot, TheFuryTapsLeaveTheJoystickDragAloneAndTheFirstStageIsWon) {
    for (const char* seed : {"1", "2", "3"}) {
        SCOPED_TRACE(seed);
        GameRun run = RunGame({"--seconds", "60", "--seed", seed, "--trace", "level,input,notify"});
        ASSERT_EQ(run.exitCode, 0) << run.output;
        EXPECT_GE(run.Find("notify", "SPECIAL_SKILL"), 0) << run.output;
        EXPECT_GE(run.Find("level", "end 1-1 win"), 0) << run.output;
        // The stick is let go between the waves, so it hides and shows again.
        EXPECT_GE(run.Count("input", "joystick show"), 2) << run.output;
        EXPECT_GE(run.Count("input", "joystick hide"), 1) << run.output;
    }
}

// A new player's first four stages, each won at the first try on seeds where the pilot used to
// stall or die: a pack's gun that covers only what is ahead (stage 1-2) takes the enemy the hero
// runs from once the hero turns to it.
TEST(Pilot, ANewPlayerWinsTheFirstFourStagesAtTheFirstTry) {
    for (const char* seed : {"2", "7", "15"}) {
        SCOPED_TRACE(seed);
        GameRun run = RunGame({"--stages", "4", "--seed", seed, "--trace", "level"});
        ASSERT_EQ(run.exitCode, 0) << run.output;
        std::vector<std::string> ends;
        for (const auto& line : run.Category("level"))
            if (line.details.rfind("end ", 0) == 0) ends.push_back(line.details);
        EXPECT_EQ(ends, (std::vector<std::string>{"end 1-1 win", "end 1-2 win", "end 1-3 win",
                                                  "end 1-4 win"}))
            << run.output.substr(0, 2000);
    }
}
