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
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <thread>

namespace app {

Runner::Runner(RunOptions options) : options(std::move(options)) {}

std::vector<std::string> Runner::DefaultCategories() {
    return {"startup", "window", "scene", "level", "battle", "profile", "log",   "proxy", "notify",
            "sdk",     "event",  "shop",  "pilot", "input",  "guide",   "daily", "url"};
}

void Runner::SetUpTrace() {
    using engine::Trace;
    if (options.trace == "all") {
        Trace::EnableAll(true);
    } else if (options.trace == "none") {
        Trace::EnableAll(false);
    } else if (options.trace == "default") {
        for (const std::string& c : DefaultCategories()) Trace::Enable(c);
    } else {
        std::stringstream list(options.trace);
        std::string c;
        while (std::getline(list, c, ','))
            if (!c.empty()) Trace::Enable(c);
    }
    // The default timeline has one line per analytics event: the game's "event" line. The
    // bridge call that carries it shows when "sdk" is asked for by name (or with all).
    const bool rawEventCalls = options.trace != "default";
    Trace::SetSink([this, rawEventCalls](const std::string& category, const std::string& details) {
        if (!rawEventCalls && category == "sdk" && details.rfind("call reportEvent", 0) == 0)
            return;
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
    engine::Log::AddListener([this](const engine::LogEntry& e) {
        if (e.level == engine::LogLevel::Error) lastError = e.text;
        if (e.level == engine::LogLevel::Error && ++errors <= MaxListedErrors)
            firstErrors.push_back(e.text.size() > 300 ? e.text.substr(0, 300) + "..." : e.text);
        // A development build copies the game's warnings and errors into the timeline.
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
    StartGame(options);

    engine::Runtime& runtime = engine::Runtime::Get();
    Autopilot::Mode mode = Autopilot::Mode::Play;
    Autopilot::Parse(options.autopilot, mode);
    Autopilot pilot(mode);
    ScreenPilot screens;
    screens.PauseOncePerLevel(options.unlockAllFuncs);
    screens.SetVisits(options.visits);
    screens.SetAnswers(options.answers);
    const bool severalStages = options.stages > 0 || options.allStages;
    if (severalStages && !options.secondsGiven)
        options.seconds = SecondsPerStage * static_cast<float>(std::max(options.stages, 1));
    const float frame = 1.0f / 60.0f;
    auto next = std::chrono::steady_clock::now();
    auto last = next;
    while (true) {
        if (options.frames > 0 && framesRun >= options.frames) break;
        if (options.frames <= 0 && engine::Time::time() >= options.seconds) break;
        if (engine::Time::timeScale() <= 0 && options.frames <= 0 &&
            engine::Time::realtimeSinceStartup() >= options.seconds * 4)
            break;  // a game paused for good still ends
        if (RunShouldStop()) break;
        if (RunDone(screens)) break;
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
        const auto pilotEnd = std::chrono::steady_clock::now();
        frameSeconds += std::chrono::duration<double>(frameEnd - frameStart).count();
        pilotSeconds += std::chrono::duration<double>(pilotEnd - pilotStart).count();
    }
    runtime.Quit();
    int exitCode = RunExitCode();
    if (exitCode == 0 && !CouldNotPlay().empty()) exitCode = CouldNotPlayCode;
    engine::Trace::Event("startup", "end frames={} exit={}", framesRun, exitCode);
    // Lines lost on a full disk are a run that did not report what it did.
    if ((std::fflush(stdout) != 0 || std::ferror(stdout)) && exitCode == 0) {
        std::fprintf(stderr, "the timeline could not be written in full: %s\n",
                     std::strerror(errno));
        exitCode = CouldNotPlayCode;
    }
    wallSeconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    if (!WriteSummary(exitCode)) {
        std::fprintf(stderr, "--summary-json: %s could not be written in full\n",
                     options.summaryJson.c_str());
        if (exitCode == 0) exitCode = CouldNotPlayCode;
    }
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
    // Asked for by --stages and never entered while the run's time lasted; a run cut short
    // by --frames stopped where it was asked to.
    const bool severalStages = options.stages > 0 || options.allStages;
    if (severalStages && options.frames <= 0 && planned && stagesEntered < stageTarget)
        out.push_back({{"stages", stageTarget - stagesEntered}, {"result", "never started"}});
    return out;
}

void Runner::OnLevelLine(const std::string& details) {
    if (details.rfind("enter ", 0) == 0) {
        ++stagesEntered;
        inLevel = true;
        levelStarted = false;
        stallHandled = false;
        entryPending = false;
        currentStage = details.substr(6);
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
    if (!options.secondsGiven)
        options.seconds =
            std::max(options.seconds, SecondsPerStage * static_cast<float>(stageTarget));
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
    const bool more = stagesEntered < stageTarget;
    const bool nextIsMain = stagesEntered < mainStages;
    screens.WantStage(more && nextIsMain);
    if (more && !nextIsMain && !inLevel && !entryPending && screens.AtHome())
        EnterChallenge(challenges[static_cast<size_t>(stagesEntered - mainStages)]);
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
    if (!planned || stagesEntered < stageTarget || inLevel || entryPending || !screens.AtHome())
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
    summary["game"] = GameSummary();
    std::ofstream out(options.summaryJson);
    // Error texts may quote bytes from outside that are not UTF-8; they are shown replaced.
    out << summary.dump(2, ' ', false, engine::Json::error_handler_t::replace) << "\n";
    out.flush();
    return static_cast<bool>(out);
}

}  // namespace app
