// The fury skill in the new player's first stage: the bar fills from the fight, the pilot presses
// the live fury button, the whirlwind hits, and the bar drains over the skill's ten seconds.
#include "tests/e2e/GameProcess.h"

#include <gtest/gtest.h>

#include <cstdio>

using e2e::ExpectInOrder;
using e2e::GameRun;
using e2e::RunGame;

TEST(FurySkill, TheFuryButtonSendsAWhirlwindThatHitsAndTheBarDrainsOverItsTime) {
    GameRun run = RunGame({"--seconds", "40", "--trace", "level,notify,combat"});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    ExpectInOrder(run, {{"level", "start 1-1"},
                        {"notify", "SPECIAL_SKILL"},
                        {"combat", "fury skill"},
                        {"combat", "whirlwind"},
                        {"combat", "ended"}});
    const int released = run.Find("combat", "fury skill");
    ASSERT_GE(released, 0) << run.output;
    EXPECT_NE(run.trace[static_cast<size_t>(released)].details.find("type=11"), std::string::npos);
    const int whirlwind = run.Find("combat", "whirlwind", released);
    ASSERT_GE(whirlwind, 0) << run.output;
    int hits = 0;
    ASSERT_EQ(std::sscanf(run.trace[static_cast<size_t>(whirlwind)].details.c_str(),
                          "whirlwind %*s hits=%d", &hits),
              1);
    EXPECT_GE(hits, 1);
    // Its hits are the battle's own: the next line is the intake's hit on an enemy.
    EXPECT_NE(run.trace[static_cast<size_t>(whirlwind - 1)].details.find("hit "), std::string::npos)
        << run.output;
    const int ended = run.Find("combat", "ended", released);
    ASSERT_GE(ended, 0) << run.output;
    const float lasted =
        run.trace[static_cast<size_t>(ended)].time - run.trace[static_cast<size_t>(released)].time;
    EXPECT_NEAR(lasted, 10.0f, 0.1f) << "a new player's bar lasts ten seconds";
    // While the bar drains the button stays dead: no second press during the skill.
    const int again = run.Find("notify", "SPECIAL_SKILL", released + 1);
    EXPECT_TRUE(again < 0 || again > ended) << run.output;
}
