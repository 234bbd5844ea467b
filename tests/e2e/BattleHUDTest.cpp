// The battle HUD in the new player's first stage.

#include "tests/e2e/GameProcess.h"

#include <gtest/gtest.h>

using e2e::GameRun;
using e2e::RunGame;

// Runs the game for a few seconds and reads its trace for the HUD of the first stage. Each search
// is given the position of the event before it, so the order entered, loaded, opened is proved,
// not just the presence of the lines.
TEST(BattleHUD, OpensInTheFirstStageOnceThePlayerHasLoaded) {
    GameRun run = RunGame({"--seconds", "5", "--dev", "--trace", "default,register"});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const int entered = run.Find("level", "enter 1-1");
    ASSERT_GE(entered, 0) << run.output;
    const int loaded = run.Find("level", "player loaded", entered);
    ASSERT_GE(loaded, 0) << run.output;
    const int opened = run.Find("window", "open HUD", loaded);
    EXPECT_GT(opened, loaded) << run.output;
    // The search above would also pass if the window opened twice, so the count is checked apart.
    EXPECT_EQ(run.Count("window", "open HUD"), 1);
    EXPECT_GE(run.Find("register", "RegistMediatorCommand Game.HUDMediator", loaded), 0);
    for (const char* type :
         {"Game.HUDWindow", "Game.HUDMediator", "Game.BossHpBarComponent", "Game.BuffListComponent",
          "Game.TaskUIComponent", "Game.IntegralUIComponent"})
        EXPECT_EQ(run.Count("log", std::string("Cannot find class type: ") + type), 0) << type;
    // The authored template has every path the HUD looks up.
    EXPECT_EQ(run.Count("log", "error HUDWindow"), 0) << run.output;
    EXPECT_EQ(run.Count("log", "Component: window HUD"), 0) << run.output;
}
