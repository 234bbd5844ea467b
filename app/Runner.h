#pragma once

#include "app/Autopilot.h"
#include "app/RunOptions.h"
#include "app/RunReport.h"
#include "app/ScreenPilot.h"
#include "app/StagePlot.h"
#include "engine/json/JsonUtil.h"

#include <map>
#include <memory>
#include <set>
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

    // A stage still running after this many game seconds is given up.
    static constexpr float StallSeconds = 600;
    // Out of a level this long with a stage still to play (the start refused, a loading window
    // that never gave way) or never back home after the last: the next stage can never start.
    // Stamina for the dearest stage comes back well within it.
    static constexpr float NeverStartsSeconds = 3600;
    // Under --stages all, a main stage lost this many times takes its slot all the same.
    static constexpr int MaxTries = 10;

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
    // Out of a level: how long the next stage (or home) has been waited for; true when it
    // never comes.
    bool WaitedTooLong(float deltaSeconds);
    // Why the run played less than it was asked, empty when it played it all.
    std::string WhyStopped() const;

    RunOptions options;
    RunReport report;
    std::unique_ptr<StagePlot> plot;  // with --plot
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
    // Main stages lost under --stages all: retried, each without taking a slot.
    int retries = 0;
    int stagesPlayed = 0;               // ended won or lost in a slot of their own
    std::map<std::string, int> losses;  // by stage, under --stages all
    std::vector<std::string> givenUp;   // main stages lost MaxTries times
    bool challengeEntry = false;        // the level under way was entered as a challenge
    float waitedFor = 0;                // game seconds out of a level since the last entry
    bool neverStarted = false;
    bool stayedPaused = false;
    std::set<std::string> warningsShown;  // with --dev, each once
    std::string stoppedLine;              // the line on stderr of a run that could not play it all
    bool inLevel = false;                 // from the entry to its end
    bool levelStarted = false;            // the level's script runs
    float levelStartTime = 0;             // game seconds at "level start"
    bool stallHandled = false;
    bool entryPending = false;      // a challenge's loading window is open, the entry not yet seen
    bool visitsAgainAsked = false;  // the visits after the last stage
    std::string currentStage;
    std::string abandonedStage;  // set when an entry fails, written after the frame
    static constexpr int MaxListedErrors = 5;
    std::vector<std::string> firstErrors;  // the first MaxListedErrors, cut to 300 characters
};

}  // namespace app
