#pragma once

#include "app/Visit.h"
#include "app/VisitWalker.h"

#include <glm/glm.hpp>

#include <optional>
#include <string>
#include <vector>

namespace app {

// The autopilot's hands on the screens outside the fight: it reads which windows are up and
// presses their buttons through the event system at their screen positions, as a player taps.
// It plays the same way whether the hero is steered or idle: an idle player stops playing, not
// answering the screens. Outside the fight it is driven by data: the visits it walks at home
// and the answer table for windows that open by themselves.
class ScreenPilot {
public:
    // Walked at each stop at home, once the page has settled and before the start button: each
    // visit once in the run (one whose screen is still locked is tried again at the next stop).
    void SetVisits(std::vector<Visit> list);
    void SetAnswers(std::vector<WindowAnswer> rows) { answers = std::move(rows); }
    // After the last stage: every visit once more, unless this stop walked them already.
    void VisitAgain();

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
    // The home screen is up and its start button can be pressed: the page has settled and the
    // visits owed at this stop are done.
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

    // Presses the widget at `path` when it is live, first tracing `what` under "pilot" when
    // given.
    static bool PressIfLive(const char* path, const char* what = nullptr);
    // Shown and not covered, and a tap at its centre goes to it or to something inside it (a
    // lock over a tab) that can be pressed.
    static bool IsLive(const char* path);
    // Shown and not covered: a touch at its centre lands on it or inside it.
    static bool IsUncovered(const char* path);
    // A window is open when its root object (the first name of its widget paths, a copy's
    // suffix left out) is shown.
    static bool IsWindowOpen(const char* name);

    // The screen point at the centre of the hole the image at `path` draws (its material's
    // "_Center" and size), while it draws one.
    static std::optional<glm::vec2> HoleCenter(const char* path);

    // Seconds the home page shows its live start button before the visits begin: the tabs'
    // unlock animations run about a second.
    static constexpr float SettleSeconds = 2;
    // A window that opened by itself and is still open after this long has not been answered.
    static constexpr float AnswerStuckSeconds = 30;
    // A player's taps on one window come a moment apart.
    static constexpr float AnswerTapGap = 0.3f;
    // A hole is tapped once a second while it stays.
    static constexpr float HoleTapGap = 1;

private:
    // On the battle result: the video for three times the gold first, the plain gold if the
    // window is still there 5 s later.
    void AnswerResultWindow(float deltaSeconds);
    void AnswerHome(float deltaSeconds);
    // Walks the visit under way or the next one queued at this stop; false when none is left.
    bool WalkVisits(float deltaSeconds);
    // Every window of the answer table that is open: its first live row, once it is due.
    void AnswerWindows(float deltaSeconds);
    // In a level: the one look at the pause window, or giving up through it.
    void UsePauseWindow(float deltaSeconds);

    float resultShownFor = -1;      // seconds the result window has been up; -1 while it is not
    bool resultVideoTried = false;  // pressed, or none offered
    bool resultGoldPressed = false;

    bool wantStage = false;
    bool atHome = false;
    float homeShownFor = 0;      // seconds the start button has been live
    bool levelSinceStop = true;  // a level has been seen since the last stop at home
    int stop = 0;                // stops at home so far
    int firstVisitsStop = 0;     // the stop whose visits were the run's first, 0 before

    std::vector<Visit> visits;
    std::vector<size_t> owed;   // visits not yet walked in this run, in order
    std::vector<size_t> queue;  // to walk at this stop, in order
    std::optional<VisitWalker> walker;

    struct WindowWatch {
        std::string window;
        float openFor = -1;  // seconds; -1 while closed
        float sinceTap = 0;  // seconds since this window's last answer
        bool stuckSaid = false;
    };
    std::vector<WindowAnswer> answers;
    std::vector<WindowWatch> watches;  // one per window of the table, made on first use
    bool startPressed = false;         // once per visit of the page, unless refused
    float startRefusedFor = 0;         // seconds at home since a press that entered nothing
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
