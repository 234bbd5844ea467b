// Whole levels against the clock: the runner, as a library, plays a new player's stages from
// start-up with its autopilot and no trace (every stage of the tables unless FULL_LEVEL_STAGES
// names a count), and the counters describe the longest stage of that run: its game seconds, its
// wall-clock seconds, their ratio, the mean and 99th-percentile frame, and the three component
// classes its frames spent most in (sampled on one frame in eight, which the frame figures leave
// out, so timing them does not slow what is timed). Against the physics limit: bullet_share is
// the stage's physics steps over its frames, bullet_ratio its frame over the same bodies stepped
// at the same rate in a bare Bullet world (copied from the level's world every ten game seconds,
// between frames).

#include "app/CommandLine.h"
#include "app/RunOptions.h"
#include "app/Runner.h"
#include "bench/BareBullet.h"
#include "engine/core/Time.h"
#include "engine/core/Trace.h"
#include "engine/physics/Physics.h"
#include "engine/scene/UpdateTimings.h"

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

constexpr int SampleEvery = 8;  // frames
constexpr int BareEvery = 600;  // frames between looks at the bare Bullet copy
constexpr int BareSteps = 30;   // steps per look

struct StageRun {
    std::string stage;
    double gameSeconds = 0;
    double wallSeconds = 0;
    std::vector<double> frames;  // seconds of the frames not sampled
    std::vector<engine::UpdateTimings::Entry> costliest;
    int64_t allFrames = 0;
    double physicsSeconds = 0;  // in the engine's physics steps
    int64_t physicsSteps = 0;
    double bareStepSeconds = 0;  // summed over the looks
    int bareLooks = 0;
};

class StageMeter {
public:
    void OnLevelLine(const std::string& details) {
        if (details.rfind("start ", 0) == 0) {
            current = StageRun{};
            current.stage = details.substr(6);
            startTime = engine::Time::time();
            inStage = true;
            engine::UpdateTimings::Reset();
            engine::Physics::ResetCounters();
            engine::Physics::EnableCounters(true);
        } else if (inStage && (details.rfind("end ", 0) == 0 || details.rfind("quit ", 0) == 0)) {
            inStage = false;
            current.gameSeconds = engine::Time::time() - startTime;
            current.costliest = engine::UpdateTimings::Costliest(3);
            current.physicsSeconds = engine::Physics::Counters().stepSeconds;
            current.physicsSteps = engine::Physics::Counters().steps;
            engine::Physics::EnableCounters(false);
            stages.push_back(std::move(current));
        }
    }

    void AroundFrame(bool before) {
        if (!observing) {
            // The runner sets its trace up before the first frame; observe after it.
            observing = true;
            engine::Trace::Observe(
                "level", [this](const std::string&, const std::string& d) { OnLevelLine(d); });
        }
        if (before) {
            sampled = inStage && ++frameCount % SampleEvery == 0;
            engine::UpdateTimings::Enable(sampled);
            begin = std::chrono::steady_clock::now();
            return;
        }
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
        engine::UpdateTimings::Enable(false);
        if (!inStage) return;
        current.wallSeconds += seconds;
        if (!sampled) current.frames.push_back(seconds);
        if (++current.allFrames % BareEvery == BareEvery / 2) {
            current.bareStepSeconds +=
                bench::BareBulletStepSeconds(engine::Time::fixedDeltaTime(), BareSteps);
            ++current.bareLooks;
        }
    }

    const StageRun* Longest() const {
        const StageRun* best = nullptr;
        for (const StageRun& s : stages)
            if (!best || s.gameSeconds > best->gameSeconds) best = &s;
        return best;
    }

    std::vector<StageRun> stages;

private:
    StageRun current;
    float startTime = 0;
    bool inStage = false;
    bool observing = false;
    bool sampled = false;
    int64_t frameCount = 0;
    std::chrono::steady_clock::time_point begin;
};

void BM_FullLevel(benchmark::State& state) {
    namespace fs = std::filesystem;
    const char* count = std::getenv("FULL_LEVEL_STAGES");
    const std::string stages = count && *count ? count : "all";
    const fs::path data =
        fs::temp_directory_path() / ("game-full-level-" + std::to_string(getpid()));
    StageMeter meter;
    int exitCode = 0;
    for (auto _ : state) {
        fs::remove_all(data);
        std::vector<std::string> args = {"game",   "--data-dir", data.string(), "--trace", "none",
                                         "--seed", "1",          "--stages",    stages};
        std::vector<char*> argv;
        for (std::string& a : args) argv.push_back(a.data());
        app::RunOptions options;
        if (app::CommandLine::Parse(static_cast<int>(argv.size()), argv.data(), options) >= 0) {
            state.SkipWithError("the runner refused its flags");
            return;
        }
        options.aroundFrame = [&meter](bool before) { meter.AroundFrame(before); };
        exitCode = app::Runner(options).Run();
    }
    fs::remove_all(data);
    const StageRun* longest = meter.Longest();
    if (!longest || longest->frames.empty()) {
        state.SkipWithError("no stage was played to its end");
        return;
    }
    std::vector<double> frames = longest->frames;
    std::sort(frames.begin(), frames.end());
    double sum = 0;
    for (double f : frames) sum += f;
    state.counters["stagesPlayed"] = static_cast<double>(meter.stages.size());
    state.counters["exitCode"] = exitCode;
    state.counters["gameSeconds"] = longest->gameSeconds;
    state.counters["wallSeconds"] = longest->wallSeconds;
    state.counters["speedup"] = longest->gameSeconds / std::max(longest->wallSeconds, 1e-9);
    state.counters["frame_us"] = sum / static_cast<double>(frames.size()) * 1e6;
    state.counters["p99_us"] = frames[std::min(frames.size() - 1, frames.size() * 99 / 100)] * 1e6;
    const double frameSeconds = sum / static_cast<double>(frames.size());
    state.counters["bullet_share"] = longest->physicsSeconds / std::max(longest->wallSeconds, 1e-9);
    if (longest->bareLooks > 0 && longest->allFrames > 0) {
        const double stepsPerFrame =
            static_cast<double>(longest->physicsSteps) / static_cast<double>(longest->allFrames);
        const double bareFrame = longest->bareStepSeconds / longest->bareLooks * stepsPerFrame;
        state.counters["bare_us"] = bareFrame * 1e6;
        state.counters["bullet_ratio"] = frameSeconds / std::max(bareFrame, 1e-12);
    }
    std::string label = "stage " + longest->stage + ":";
    for (const auto& e : longest->costliest)
        label += " " + e.type + fmt::format(" {:.1f}ms", e.seconds * 1e3 * SampleEvery);
    state.SetLabel(label);
}

}  // namespace

BENCHMARK(BM_FullLevel)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();
