#pragma once

#include "app/Autopilot.h"
#include "app/RunOptions.h"
#include "app/ScreenPilot.h"
#include "engine/json/JsonUtil.h"

#include <string>
#include <vector>

namespace app {

// Plays the game headless: sets up clocks, random source and trace, steps the runtime and
// reports what happened.
class Runner {
public:
    explicit Runner(RunOptions options);
    int Run();

    // Categories of the default readable timeline.
    static std::vector<std::string> DefaultCategories();

    // Game seconds a run of several stages gets per stage unless --seconds says otherwise:
    // a stalled stage, its result and the way home.
    static constexpr float SecondsPerStage = 700;
    // A stage still running after this many game seconds is given up.
    static constexpr float StallSeconds = 600;

    // The run ended, but a level was abandoned, a stage stalled or a stage asked for never
    // started.
    static constexpr int CouldNotPlayCode = 5;

private:
    void SetUpTrace();
    // False when the file could not be written in full.
    bool WriteSummary(int exitCode) const;
    // The levels abandoned or stalled and the stages never started, for the summary.
    engine::Json CouldNotPlay() const;
    // Several stages: what the player does next at home, a stage given up, whether all are done.
    void PlanStages();
    void DriveStages(ScreenPilot& screens);
    // Whether the run has done what it was asked: its stages and the visits it owes after
    // them, or without stages its visits.
    bool RunDone(ScreenPilot& screens);
    void EnterChallenge(int missionId);
    void OnLevelLine(const std::string& details);

    RunOptions options;
    int64_t framesRun = 0;
    int traceLines = 0;
    int errors = 0;
    double wallSeconds = 0;
    // Of those, what the frames took and what the autopilot took between them.
    double frameSeconds = 0, pilotSeconds = 0;
    std::vector<std::string> windowsOpened;
    std::string lastLevelEnd;  // details of the last "level end" line: "<stage> win|lose ..."
    std::string lastError;
    std::vector<std::string> levelEnds;  // details of every "level end" line

    // The stages of the run: main stages entered by the home screen's start button, then the
    // challenges by id.
    int stageTarget = 0;
    int mainStages = 0;
    std::vector<int> challenges;
    bool planned = false;
    int stagesEntered = 0;
    bool inLevel = false;       // from the entry to its end
    bool levelStarted = false;  // the level's script runs
    float levelStartTime = 0;   // game seconds at "level start"
    bool stallHandled = false;
    bool entryPending = false;      // a challenge's loading window is open, the entry not yet seen
    bool visitsAgainAsked = false;  // the visits after the last stage
    std::string currentStage;
    std::string abandonedStage;  // set when an entry fails, written after the frame
    static constexpr int MaxListedErrors = 5;
    std::vector<std::string> firstErrors;  // the first MaxListedErrors, cut to 300 characters
};

}  // namespace app
