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

    // At home, whether the player goes on to the next stage (the start button) or stays.
    void WantStage(bool more) { wantStage = more; }
    // Pauses each level once, toggling the music off and on, then resumes.
    void PauseOncePerLevel(bool on) { pauseOncePerLevel = on; }
    // Gives up the running level through the pause window's quit button.
    void LeaveLevel() {
        leaveRequested = true;
        leaveBlockedFor = 0;
    }
    // Asked to leave, the pilot has found no pause button to press for a second.
    bool LeaveBlocked() const { return leaveRequested && leaveBlockedFor >= 1; }
    void CancelLeave() { leaveRequested = false; }
    // The home screen is up and its start button can be pressed: the page has settled.
    bool AtHome() const { return atHome; }

    static constexpr const char* ResultVideoButton = "BattleResult/Panel/ButtonGroup/ADBtn";
    static constexpr const char* ResultGoldButton = "BattleResult/Panel/ButtonGroup/GoldBtn";
    static constexpr const char* StartButton = "StandBy/Panel/StartButton";
    static constexpr const char* Hud = "CommonHUD";
    static constexpr const char* PauseButton = "CommonHUD/Panel/Top/PauseBtn";
    static constexpr const char* PauseMusicToggle =
        "PopWindowPause/PopLayer/Container/Music/PopToggle";
    static constexpr const char* PauseResumeButton = "PopWindowPause/PopLayer/BtnArea/ButtonGreen";
    static constexpr const char* PauseQuitButton = "PopWindowPause/PopLayer/BtnArea/ButtonRed";
    static constexpr const char* PackContinueButton = "OpenPack/Panel/Button";
    static constexpr const char* PackCloseButton = "OpenPack/Panel/ButtonClose";

    // Presses the button at `path` when it is shown and can be pressed, first tracing `what`
    // under "pilot" when given.
    static bool PressIfLive(const char* path, const char* what = nullptr);
    static bool IsLive(const char* path);

private:
    // On the battle result: the video for three times the gold first, the plain gold if the
    // window is still there 5 s later.
    void AnswerResultWindow(float deltaSeconds);
    void AnswerHome(float deltaSeconds);
    // In a level: the one look at the pause window, or giving up through it.
    void UsePauseWindow(float deltaSeconds);
    // The chest's reveal: continue until the list shows, then close.
    void AnswerPackWindow();

    float resultShownFor = -1;      // seconds the result window has been up; -1 while it is not
    bool resultVideoTried = false;  // pressed, or none offered
    bool resultGoldPressed = false;

    bool wantStage = false;
    bool atHome = false;
    bool startPressed = false;  // once per visit of the page, unless refused
    float startRefusedFor = 0;  // seconds at home since a press that entered nothing
    static constexpr float StartRetrySeconds = 60;

    enum class PauseStep { None, Opening, MusicOff, MusicOn };
    bool pauseOncePerLevel = false;
    bool pausedThisLevel = false;
    bool leaveRequested = false;
    PauseStep pauseStep = PauseStep::None;
    float pauseOpening = 0;     // seconds left to wait for the pause window after a press
    float pauseStepWait = 0;    // seconds until the next tap on the pause window
    float leaveBlockedFor = 0;  // seconds asked to leave with no pause button to press
    float hudShownFor = 0;      // seconds the HUD's pause button has been live in this level
};

}  // namespace app
