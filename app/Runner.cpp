#include "app/Runner.h"

#include "app/LevelPilot.h"
#include "app/Registration.h"
#include "engine/camera/Screen.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/core/Trace.h"
#include "engine/json/JsonUtil.h"

#include <fmt/format.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <thread>

namespace app {

Runner::Runner(RunOptions options) : options(std::move(options)) {}

std::vector<std::string> Runner::DefaultCategories() {
    return {"startup", "window", "scene", "level", "battle", "profile", "log",
            "proxy",   "notify", "sdk",   "event", "pilot",  "input"};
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
    Trace::SetSink([this](const std::string& category, const std::string& details) {
        ++traceLines;
        std::printf("t=%.2f %s %s\n", engine::Time::time(), category.c_str(), details.c_str());
        std::fflush(stdout);
    });
    engine::Log::AddListener([this](const engine::LogEntry& e) {
        if (e.level == engine::LogLevel::Error) ++errors;
        // A development build copies the game's warnings and errors into the timeline.
        if (options.dev && e.level != engine::LogLevel::Info)
            engine::Trace::Write(
                "log", (e.level == engine::LogLevel::Error ? "error " : "warning ") + e.text);
    });
}

int Runner::Run() {
    engine::Log::SetEnabled(options.dev);
    engine::Random::Seed(options.seed);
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
    StartGame(options);

    engine::Runtime& runtime = engine::Runtime::Get();
    LevelPilot pilot;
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
        float dt = frame;
        if (options.realtime) {
            next += std::chrono::microseconds(16667);
            std::this_thread::sleep_until(next);
            auto now = std::chrono::steady_clock::now();
            dt = std::chrono::duration<float>(now - last).count();
            last = now;
        }
        runtime.Step(dt);
        autopilot.Step();
        ++framesRun;
        pilot.Tick(dt);
    }
    runtime.Quit();
    const int exitCode = RunExitCode();
    engine::Trace::Event("startup", "end frames={} exit={}", framesRun, exitCode);
    WriteSummary(exitCode);
    return exitCode;
}

void Runner::WriteSummary(int exitCode) const {
    if (options.summaryJson.empty()) return;
    engine::Json summary;
    summary["exitCode"] = exitCode;
    summary["frames"] = framesRun;
    summary["gameSeconds"] = engine::Time::time();
    summary["realSeconds"] = engine::Time::realtimeSinceStartup();
    summary["seed"] = options.seed;
    summary["traceLines"] = traceLines;
    summary["errors"] = errors;
    summary["game"] = GameSummary();
    std::ofstream out(options.summaryJson);
    out << summary.dump(2) << "\n";
}

}  // namespace app
