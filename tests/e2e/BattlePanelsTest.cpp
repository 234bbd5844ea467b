// The joystick and the mission panel in the new player's first stage.

#include "tests/e2e/GameProcess.h"

#include <gtest/gtest.h>

using e2e::GameRun;
using e2e::RunGame;

// Runs the game for a few seconds and checks from its trace that the joystick opens after the HUD
// and that the mission panel's body loads without complaint. The HUD's position is the starting
// point of the later searches, while the counts cover the whole run.
TEST(BattlePanels, TheJoystickOpensWithTheHUDAndTheMissionPanelLoadsItsBody) {
    GameRun run = RunGame({"--seconds", "6", "--dev", "--trace", "default,register"});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const int hud = run.Find("window", "open HUD");
    ASSERT_GE(hud, 0) << run.output;
    // The search begins at the HUD's place, and the strict comparison then demands a later line
    // for the joystick.
    EXPECT_GT(run.Find("window", "open Joystick", hud), hud) << run.output;
    EXPECT_EQ(run.Count("window", "open Joystick"), 1);
    EXPECT_GE(run.Find("register", "RegistMediatorCommand Game.JoystickMediator", hud), 0);
    for (const char* type : {"Game.JoystickWindow", "Game.JoystickMediator", "Game.JoystickAnchor",
                             "Game.TaskUIComponent", "Game.RescueTaskPanelComponent"})
        EXPECT_EQ(run.Count("log", std::string("Cannot find class type: ") + type), 0) << type;
    EXPECT_EQ(run.Count("log", "JoystickWindow"), 0) << "the template has both anchors";
    EXPECT_EQ(run.Count("log", "TaskUIComponent"), 0) << "the task's body loaded";
    EXPECT_EQ(run.Count("log", "没有任务Id"), 0);
    // The player's walk is on the timeline.
    EXPECT_GE(run.Find("input", "move", hud), 0) << run.output;
}
