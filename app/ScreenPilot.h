#pragma once

namespace app {

// The autopilot's hands on the screens outside the fight: it reads which windows are up and
// presses their buttons through the event system at their screen positions, as a player taps.
// It plays the same way whether the hero is steered or idle: an idle player stops playing, not
// answering the screens.
class ScreenPilot {
public:
    // Once per frame, before the frame runs.
    void Tick(float deltaSeconds);

    static constexpr const char* ResultVideoButton = "BattleResult/Panel/ButtonGroup/ADBtn";
    static constexpr const char* ResultGoldButton = "BattleResult/Panel/ButtonGroup/GoldBtn";

    // Presses the button at `path` when it is shown and can be pressed.
    static bool PressIfLive(const char* path);

private:
    // On the battle result: the video for three times the gold first, the plain gold if the
    // window is still there 5 s later.
    void AnswerResultWindow(float deltaSeconds);

    float resultShownFor = -1;  // seconds the result window has been up; -1 while it is not
    bool resultGoldPressed = false;
};

}  // namespace app
