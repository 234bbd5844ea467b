#include "app/Runner.h"

#include "app/Autopilot.h"
#include "app/CommandLine.h"
#include "app/GameLauncher.h"
#include "app/Registration.h"
#include "app/ScreenPilot.h"
#include "engine/assets/WorkBudget.h"
#include "engine/camera/Screen.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/core/Trace.h"
#include "engine/json/JsonUtil.h"
#include "engine/mvc/Facade.h"
#include "framework/app/ui/UIManager.h"
#include "game/data/profile/ChallengeData.h"
#include "game/data/profile/CharacterProxy.h"
#include "game/data/tables/DailyTaskConfigData.h"
#include "game/data/tables/DataTableProxy.h"
#include "game/data/tables/GameConsts.h"
#include "game/data/tables/MissionConfigData.h"
#include "game/data/ui/UIConfig.h"

#include <fmt/format.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <limits>
#include <sstream>
#include <thread>

namespace app {

namespace {

// The signal that asked the run to stop, 0 while none has.
volatile std::sig_atomic_t stopSignal = 0;

void OnStopSignal(int signal) {
    stopSignal = signal;
}

// "win", "lose <reason>", "stalled" of a level's "end <stage> <result>" line.
std::string EndResult(const std::string& details) {
    const size_t space = details.find(' ', 4);
    return space == std::string::npos ? std::string() : details.substr(space + 1);
}

}  // namespace

Runner::Runner(RunOptions options) : options(std::move(options)) {}

std::vector<std::string> Runner::DefaultCategories() {
    return {"startup", "window", "scene", "level", "battle", "profile", "log",   "notify",
            "sdk",     "event",  "shop",  "pilot", "input",  "guide",   "daily", "url"};
}

void Runner::SetUpTrace() {
    using engine::Trace;
    // The bridge calls behind the game's own lines (an analytics event is its "event" line)
    // show when "sdk" is asked for by name, or with all.
    bool bridgeCalls = false;
    if (options.trace == "all") {
        Trace::EnableAll(true);
        bridgeCalls = true;
    } else if (options.trace == "none") {
        Trace::EnableAll(false);
    } else {
        // A comma list, which may name "default" for the default set.
        std::stringstream list(options.trace);
        std::string c;
        while (std::getline(list, c, ',')) {
            if (c == "default")
                for (const std::string& d : DefaultCategories()) Trace::Enable(d);
            else if (!c.empty())
                Trace::Enable(c);
            bridgeCalls = bridgeCalls || c == "sdk";
        }
    }
    Trace::SetSink([this, bridgeCalls](const std::string& category, const std::string& details) {
        if (!bridgeCalls && category == "sdk" && details.rfind("call ", 0) == 0) return;
        ++traceLines;
        // Lines end without trailing blanks, whatever the details carry.
        const size_t end = details.find_last_not_of(" \t\r\n");
        const std::string trimmed = end == std::string::npos ? "" : details.substr(0, end + 1);
        std::printf("t=%.2f %s%s%s\n", engine::Time::time(), category.c_str(),
                    trimmed.empty() ? "" : " ", trimmed.c_str());
    });
    // A battle writes many lines a frame: they go out once per frame, not once per line.
    engine::Runtime::Get().AddHook(engine::FramePass::TraceFlush, "Trace",
                                   [] { std::fflush(stdout); });
    Trace::Observe("window", [this](const std::string&, const std::string& details) {
        if (details.rfind("open ", 0) == 0) windowsOpened.push_back(details.substr(5));
    });
    // "end <stage> win|lose ..." of the last level, whatever the trace shows.
    Trace::Observe("level", [this](const std::string&, const std::string& details) {
        if (details.rfind("end ", 0) == 0) {
            lastLevelEnd = details.substr(4);
            levelEnds.push_back(lastLevelEnd);
        }
        OnLevelLine(details);
    });
    report.Start();
    if (!options.plotDir.empty()) {
        plot = std::make_unique<StagePlot>(options.plotDir);
        plot->Start();
    }
    engine::Log::AddListener([this](const engine::LogEntry& e) {
        if (e.level == engine::LogLevel::Error) lastError = e.text;
        if (e.level == engine::LogLevel::Error && ++errors <= MaxListedErrors)
            firstErrors.push_back(e.text.size() > 300 ? e.text.substr(0, 300) + "..." : e.text);
        // A development build copies the game's warnings and errors into the timeline, each
        // warning once: a missing sound warned of every shot would bury the rest.
        if (options.dev && e.level == engine::LogLevel::Warning &&
            !warningsShown.insert(e.text).second)
            return;
        if (options.dev && e.level != engine::LogLevel::Info)
            engine::Trace::Write(
                "log", (e.level == engine::LogLevel::Error ? "error " : "warning ") + e.text);
    });
}

int Runner::Run() {
    const auto wallStart = std::chrono::steady_clock::now();
    engine::Log::SetEnabled(options.dev);
    engine::Random::Seed(options.seed);
    // Loading work per frame is capped by the clock only when frames are paced by it.
    engine::WorkBudget::UseWallClock(options.realtime);
    if (options.clockTicks)
        engine::Clock::SetLocalTicks(*options.clockTicks);
    else if (!options.realtime)
        engine::Clock::SetLocalTicks(engine::Clock::SystemLocalTicks());
    SetUpTrace();
    engine::Screen::SetResolution(options.screenWidth, options.screenHeight);
    engine::Screen::SetSafeArea(
        engine::Rect(0, 0, static_cast<float>(options.screenWidth),
                     static_cast<float>(options.screenHeight - options.safeAreaTop)));
    RegisterAll();

    engine::Trace::Event("startup", "run seed={} clock={}", options.seed,
                         engine::DateTime::FromTicks(engine::Clock::LocalTicks()).ToString());
    // A timeline that cannot be written is refused before anything is played.
    if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
        std::fprintf(stderr, "cannot write the timeline to the standard output: %s\n",
                     std::strerror(errno));
        return CommandLine::BadFlags;
    }
    // Ctrl-C or a kill ends the run at the end of its frame, with its end line and summary.
    stopSignal = 0;
    std::signal(SIGINT, OnStopSignal);
    std::signal(SIGTERM, OnStopSignal);
    StartGame(options);

    engine::Runtime& runtime = engine::Runtime::Get();
    Autopilot::Mode mode = Autopilot::Mode::Play;
    Autopilot::Parse(options.autopilot, mode);
    Autopilot pilot(mode);
    ScreenPilot screens;
    screens.PauseOncePerLevel(options.unlockAllFuncs);
    screens.SetVisits(options.visits);
    screens.SetAnswers(options.answers);
    // Stages are played whole, the waits at home for stamina with them: no budget of seconds
    // unless one is given.
    const bool severalStages = options.stages > 0 || options.allStages;
    if (severalStages && !options.secondsGiven)
        options.seconds = std::numeric_limits<float>::infinity();
    const float frame = 1.0f / 60.0f;
    auto next = std::chrono::steady_clock::now();
    auto last = next;
    float pausedFor = 0;  // real seconds the game has been paused
    while (true) {
        if (options.frames > 0 && framesRun >= options.frames) break;
        if (options.frames <= 0 && engine::Time::time() >= options.seconds) break;
        if (engine::Time::timeScale() <= 0 && options.frames <= 0 &&
            (std::isfinite(options.seconds)
                 ? engine::Time::realtimeSinceStartup() >= options.seconds * 4
                 : pausedFor >= StallSeconds)) {
            stayedPaused = true;
            break;  // a game paused for good still ends
        }
        if (RunShouldStop() || stopSignal) break;
        if (RunDone(screens)) break;
        if (!givenUp.empty() || neverStarted) break;
        float dt = frame;
        if (options.realtime) {
            next += std::chrono::microseconds(16667);
            std::this_thread::sleep_until(next);
            auto now = std::chrono::steady_clock::now();
            dt = std::chrono::duration<float>(now - last).count();
            last = now;
        }
        if (options.aroundFrame) options.aroundFrame(true);
        const auto frameStart = std::chrono::steady_clock::now();
        runtime.Step(dt);
        const auto frameEnd = std::chrono::steady_clock::now();
        if (options.aroundFrame) options.aroundFrame(false);
        ++framesRun;
        const auto pilotStart = std::chrono::steady_clock::now();
        // After each frame: the pilot looks, then queues the input of the next one.
        DriveStages(screens);
        screens.Tick(dt);
        pilot.Tick(dt);
        report.Sample();
        if (plot) plot->Sample();
        pausedFor = engine::Time::timeScale() <= 0 ? pausedFor + dt : 0;
        WaitedTooLong(dt * std::max(engine::Time::timeScale(), 0.0f));
        const auto pilotEnd = std::chrono::steady_clock::now();
        frameSeconds += std::chrono::duration<double>(frameEnd - frameStart).count();
        pilotSeconds += std::chrono::duration<double>(pilotEnd - pilotStart).count();
    }
    if (plot) plot->Finish();
    runtime.Quit();
    int exitCode = RunExitCode();
    if (stopSignal) {
        // Stopped by the user: not a run that failed to play, the shell's code for the signal.
        std::fprintf(stderr, "stopped by %s after %d stages\n",
                     stopSignal == SIGINT ? "SIGINT" : "SIGTERM", stagesPlayed);
        if (exitCode == 0) exitCode = 128 + stopSignal;
    } else if (exitCode == 0 && !CouldNotPlay().empty()) {
        exitCode = CouldNotPlayCode;
        // One line that says how far the run came and why it went no further.
        stoppedLine = severalStages ? fmt::format("stopped after {} of {} stages: {}", stagesPlayed,
                                                  stageTarget, WhyStopped())
                                    : "could not play: " + WhyStopped();
        std::fprintf(stderr, "%s\n", stoppedLine.c_str());
    }
    engine::Trace::Event("startup", "end frames={} exit={}", framesRun, exitCode);
    // The closing report, for a person: after the timeline, never mixed into it.
    std::printf("%s\n", report.Text().c_str());
    // Lines lost on a full disk are a run that did not report what it did.
    if ((std::fflush(stdout) != 0 || std::ferror(stdout)) && exitCode == 0) {
        std::fprintf(stderr, "the timeline could not be written in full: %s\n",
                     std::strerror(errno));
        exitCode = CouldNotPlayCode;
    }
    wallSeconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    if (plot && plot->Failed()) {
        std::fprintf(stderr, "--plot: a picture could not be written in full in %s\n",
                     options.plotDir.c_str());
        if (exitCode == 0) exitCode = CouldNotPlayCode;
    }
    if (!WriteSummary(exitCode)) {
        std::fprintf(stderr, "--summary-json: %s could not be written in full\n",
                     options.summaryJson.c_str());
        if (exitCode == 0) exitCode = CouldNotPlayCode;
    }
    std::signal(SIGINT, SIG_DFL);
    std::signal(SIGTERM, SIG_DFL);
    return exitCode;
}

engine::Json Runner::CouldNotPlay() const {
    engine::Json out = engine::Json::array();
    for (const std::string& end : levelEnds) {
        const size_t space = end.find(' ');
        const std::string result = space == std::string::npos ? "" : end.substr(space + 1);
        if (result == "stalled" || result.rfind("abandoned", 0) == 0)
            out.push_back({{"stage", end.substr(0, space)},
                           {"result", result == "stalled" ? "stalled" : "abandoned"}});
    }
    for (const std::string& stage : givenUp)
        out.push_back({{"stage", stage}, {"result", fmt::format("lost {} times", MaxTries)}});
    // Asked for by --stages and not played to its end while the run lasted; a run cut short by
    // --frames stopped where it was asked to.
    const bool severalStages = options.stages > 0 || options.allStages;
    if (!severalStages || options.frames > 0 || !planned) return out;
    const int ended = static_cast<int>(levelEnds.size()) - retries;
    int unplayed = stageTarget - ended;
    if (inLevel && unplayed > 0) {
        out.push_back({{"stage", currentStage}, {"result", "cut short"}});
        --unplayed;
    }
    if (unplayed > 0 && givenUp.empty())
        out.push_back({{"stages", unplayed}, {"result", "never started"}});
    return out;
}

bool Runner::WaitedTooLong(float deltaSeconds) {
    if ((options.stages <= 0 && !options.allStages) || !planned || inLevel) {
        waitedFor = 0;
        return false;
    }
    waitedFor += deltaSeconds;
    if (waitedFor < NeverStartsSeconds) return false;
    neverStarted = true;
    return true;
}

std::string Runner::WhyStopped() const {
    std::vector<std::string> why;
    if (stayedPaused) why.push_back("the game stayed paused");
    for (const std::string& end : levelEnds) {
        const size_t space = end.find(' ');
        const std::string result = space == std::string::npos ? "" : end.substr(space + 1);
        if (result == "stalled")
            why.push_back(fmt::format("{} stalled after {:.0f} game seconds", end.substr(0, space),
                                      StallSeconds));
        else if (result.rfind("abandoned", 0) == 0)
            why.push_back(end);
    }
    for (const std::string& stage : givenUp)
        why.push_back(fmt::format("{} lost {} times", stage, MaxTries));
    const int ended = static_cast<int>(levelEnds.size()) - retries;
    if (neverStarted)
        why.push_back(
            ended < stageTarget
                ? fmt::format("stage {} never started: {:.0f} game seconds out of a level "
                              "with the start refused or not come",
                              ended + 1, NeverStartsSeconds)
                : fmt::format("never back home after the last stage in {:.0f} game "
                              "seconds",
                              NeverStartsSeconds));
    else if (!stayedPaused && givenUp.empty() && ended < stageTarget && options.frames <= 0)
        why.push_back(fmt::format("--seconds {:g} ran out {}", options.seconds,
                                  inLevel ? "in " + currentStage : std::string("waiting at home")));
    if (why.empty()) why.push_back("see the summary's couldNotPlay");
    std::string text;
    for (const std::string& w : why) text += (text.empty() ? "" : "; ") + w;
    return text;
}

void Runner::OnLevelLine(const std::string& details) {
    if (details.rfind("enter ", 0) == 0) {
        ++stagesEntered;
        inLevel = true;
        levelStarted = false;
        stallHandled = false;
        challengeEntry = entryPending;
        entryPending = false;
        currentStage = details.substr(6);
    } else if (const bool won = details.rfind("end ", 0) == 0 && EndResult(details) == "win",
               lost = details.rfind("end ", 0) == 0 && EndResult(details).rfind("lose", 0) == 0;
               won || lost) {
        const std::string stage = details.substr(4, details.find(' ', 4) - 4);
        // Every main stage is to be won: a loss is tried again in the same slot, up to a point.
        if (options.allStages && !challengeEntry && lost) {
            if (++losses[stage] < MaxTries)
                ++retries;
            else
                givenUp.push_back(stage);
        } else {
            ++stagesPlayed;
        }
        inLevel = false;
    } else if (details.rfind("start ", 0) == 0) {
        levelStarted = true;
        levelStartTime = engine::Time::time();
    } else if (details.rfind("end ", 0) == 0 || details.rfind("quit ", 0) == 0) {
        // A stalled level is still up until its own quit line.
        if (details.find(" stalled") == std::string::npos) inLevel = false;
    } else if (details == "abandoned") {
        // An entry that failed before the level was named counts all the same, so a stage
        // that cannot load is not tried for ever.
        if (!inLevel) ++stagesEntered;
        abandonedStage = inLevel ? currentStage : std::string("?");
        inLevel = false;
        entryPending = false;
    }
}

void Runner::PlanStages() {
    if (planned) return;
    if (!options.allStages) {
        planned = true;
        stageTarget = options.stages;
        mainStages = options.stages;
        return;
    }
    auto* tables =
        engine::Facade::Instance().RetrieveProxy<game::DataTableProxy>(game::DataTableProxy::NAME);
    const auto* rows =
        tables ? tables->GetTable<game::MissionConfigData>(game::GameConsts::DataTable::Level)
               : nullptr;
    if (!rows) return;  // the tables come with the start-up
    planned = true;
    for (const auto& [id, row] : *rows) {
        if (row.levelType == game::LevelType::MainLevel)
            ++mainStages;
        else if (row.levelType >= game::LevelType::TreasureChest &&
                 row.levelType <= game::LevelType::Rescue)
            challenges.push_back(id);
    }
    stageTarget = mainStages + static_cast<int>(challenges.size());
}

void Runner::DriveStages(ScreenPilot& screens) {
    if (!abandonedStage.empty()) {
        engine::Trace::Event("level", "end {} abandoned: {}", abandonedStage, lastError);
        abandonedStage.clear();
    }
    if (options.stages <= 0 && !options.allStages) return;
    PlanStages();
    if (!planned) return;
    if (inLevel && levelStarted && !stallHandled &&
        engine::Time::time() - levelStartTime >= StallSeconds) {
        // Given up as a player does: the pause window's quit button.
        stallHandled = true;
        engine::Trace::Event("level", "end {} stalled", currentStage);
        screens.LeaveLevel();
    }
    if (screens.LeaveBlocked()) {
        // The pause button is locked for this player: the runner's own step does what its
        // quit button does.
        screens.CancelLeave();
        engine::Trace::Event("level", "left by the runner: the pause button is locked");
        engine::Facade& facade = engine::Facade::Instance();
        facade.SendNotification("CLOSEPLOTWINDOW");
        facade.SendNotification("BATTLE_RESULT_REQUEST", false, "False");
    }
    const int slots = stagesEntered - retries;
    const bool more = slots < stageTarget;
    const bool nextIsMain = slots < mainStages;
    screens.WantStage(more && nextIsMain);
    if (more && !nextIsMain && !inLevel && !entryPending && screens.AtHome())
        EnterChallenge(challenges[static_cast<size_t>(slots - mainStages)]);
}

// The home screen has no challenge page yet: the runner enters a challenge as that page's go
// button does, with the loading window and the try it takes. The page replaces this step.
void Runner::EnterChallenge(int missionId) {
    game::UIManager* ui = game::UIManager::Instance();
    if (!ui) return;
    entryPending = true;
    engine::Trace::Event("level", "challenge {}", missionId);
    engine::Facade& facade = engine::Facade::Instance();
    auto* tables = facade.RetrieveProxy<game::DataTableProxy>(game::DataTableProxy::NAME);
    const game::MissionConfigData* row = tables ? tables->GetVO<game::MissionConfigData>(
                                                      game::GameConsts::DataTable::Level, missionId)
                                                : nullptr;
    ui->OpenWindow(game::UIConfig::Loading, missionId);
    auto* character = facade.RetrieveProxy<game::CharacterProxy>(game::CharacterProxy::NAME);
    if (character && row) {
        if (game::ChallengeData* record = character->GetChallengeDataWithType(row->levelType)) {
            if (record->remainingTimes > 0) --record->remainingTimes;
            character->OnDailyTaskCurrScoreChange(game::DailyTaskType::JoinChallenge);
            character->SavePlayerData(false);
        }
    }
    facade.SendNotification("REFRESH_CHALLENGE_REDPOT");
}

bool Runner::RunDone(ScreenPilot& screens) {
    const bool visiting = !options.visits.empty();
    if (options.stages <= 0 && !options.allStages) return visiting && screens.AtHome();
    if (!planned || stagesEntered - retries < stageTarget || inLevel || entryPending ||
        !screens.AtHome())
        return false;
    if (visiting && !visitsAgainAsked) {
        visitsAgainAsked = true;
        screens.VisitAgain();
    }
    return screens.AtHome();
}

bool Runner::WriteSummary(int exitCode) const {
    if (options.summaryJson.empty()) return true;
    engine::Json summary;
    summary["exitCode"] = exitCode;
    summary["frames"] = framesRun;
    summary["gameSeconds"] = engine::Time::time();
    summary["realSeconds"] = engine::Time::realtimeSinceStartup();
    // What the run took on the machine's clock, whatever pace the game's clocks ran at.
    summary["wallSeconds"] = wallSeconds;
    summary["frameSeconds"] = frameSeconds;  // in the frames themselves
    summary["pilotSeconds"] = pilotSeconds;  // in the autopilot between them
    summary["seed"] = options.seed;
    summary["traceLines"] = traceLines;
    summary["windowsOpened"] = windowsOpened;  // in opening order, whatever the trace shows
    auto stageAndResult = [](const std::string& end) {
        const size_t space = end.find(' ');
        return engine::Json{
            {"stage", end.substr(0, space)},
            {"result", space == std::string::npos ? std::string() : end.substr(space + 1)}};
    };
    if (!lastLevelEnd.empty()) summary["lastLevel"] = stageAndResult(lastLevelEnd);
    // Every level's end in order: "win", "lose <reason>", "stalled", "abandoned: <error>".
    summary["levels"] = engine::Json::array();
    for (const std::string& end : levelEnds) summary["levels"].push_back(stageAndResult(end));
    summary["errors"] = errors;
    summary["firstErrors"] = firstErrors;
    // What could not be played, and why: the cause of exit code 5.
    summary["couldNotPlay"] = CouldNotPlay();
    if (!stoppedLine.empty()) summary["stopped"] = stoppedLine;
    summary["game"] = GameSummary();
    summary["report"] = report.ToJson();
    if (plot) summary["plots"] = plot->Files();
    std::ofstream out(options.summaryJson);
    // Error texts may quote bytes from outside that are not UTF-8; they are shown replaced.
    out << summary.dump(2, ' ', false, engine::Json::error_handler_t::replace) << "\n";
    out.flush();
    return static_cast<bool>(out);
}

}  // namespace app
