/*
 * Runs the game on the packaged app and judges its start-up by the trace, the exit code and the
 * summary file. The intact app must pass through a fixed list of steps in order, each logged once.
 * Then a fresh copy of the app is damaged for each case, and the run has to stop with a line
 * naming the cause, before the hooks. The copy must be damaged before the game starts, and the
 * summary is read after it has ended.
 */
#include "tests/e2e/GameProcess.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

using e2e::GameRun;
using e2e::RunGame;
namespace fs = std::filesystem;

namespace {

// A copy of the packaged app that a test may break.
class AppCopy {
public:
    // The scratch member is already built when this body runs, so dir() is usable. Without the
    // recursive option the subfolders would not be copied.
    AppCopy() { fs::copy(GAME_APP_DIR, dir(), fs::copy_options::recursive); }
    std::string dir() const { return (scratch.path() / "app").string(); }
    std::string File(const std::string& rest) const { return dir() + "/" + rest; }

private:
    // Each copy owns its folder, so one case's damage cannot reach the next.
    e2e::TempFolder scratch;
};

// The run's summary file, read back.
std::string Summary(const e2e::TempFolder& folder) {
    // A missing file reads as an empty string, so the callers' searches fail and report it.
    std::ifstream in(folder.path() / "summary.json");
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

}  // namespace

TEST(Startup, PackagedAppStartsAndRunsEachHookOnceInOrder) {
    e2e::TempFolder out;
    GameRun run =
        RunGame({"--frames", "60", "--summary-json", (out.path() / "summary.json").string()});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(Summary(out).find(R"("state": "Started")"), std::string::npos) << Summary(out);
    const std::vector<std::string> steps = {"scene Launch opened",
                                            "settings ResourceEnvironmentData read",
                                            "index requested file://",
                                            "index decrypted",
                                            "manifest loaded: Android init success",
                                            "proxy MediatorCacheProxy registered",
                                            "hook InitializeProxy",
                                            "hook InitializeCommands",
                                            "hook InitializeMediator",
                                            "hook InitializeComponentSystem",
                                            "hook OnStart"};
    // Each search begins just after the previous hit: a step found at 7 makes the next one start
    // at 8. A step that comes too early is therefore not found.
    int at = 0;
    for (const std::string& step : steps) {
        SCOPED_TRACE(step);
        const int found = run.Find("startup", step, at);
        ASSERT_GE(found, at) << run.output;
        // Counts over the whole trace, so a repeat before or after the hit is caught too.
        EXPECT_EQ(run.Count("startup", step), 1);
        at = found + 1;
    }
    EXPECT_EQ(run.Count("startup", "failed"), 0);
    EXPECT_EQ(run.Count("startup", "stopped"), 0);
    // The hooks run in a later frame than the entry's start.
    EXPECT_GT(run.trace[run.Find("startup", "hook OnStart")].time,
              run.trace[run.Find("startup", "settings")].time);
}

TEST(Startup, BrokenAppStopsAtItsStepAndTheRunFails) {
    struct Case {
        const char* name;
        std::function<void(const AppCopy&)> breakApp;
        const char* lastStep;  // the last step that still happens
        const char* error;     // named on the "stopped" line
    };
    const Case cases[] = {
        {"index missing",
         [](const AppCopy& a) { fs::remove(a.File("StreamingAssets/AssetBundleInfo.json")); },
         "index requested", "AssetBundleInfo.json"},
        {"wrong key",
         [](const AppCopy& a) {
             // The settings stay readable and only the key is wrong, so start-up gets past them
             // and fails at the index. The temporary stream closes at the end of the statement,
             // before the run.
             std::ofstream(a.File("Resources/ResourceEnvironmentData.json"), std::ios::trunc)
                 << R"({"data": {"loadMode": "Local"}, "encryptKey": "WrongKeyWrongKey"})";
         },
         "index requested", "is not the index"},
        {"manifest missing",
         [](const AppCopy& a) { fs::remove(a.File("StreamingAssets/Android/Android")); },
         "index decrypted", "Android"},
        {"settings missing",
         [](const AppCopy& a) { fs::remove(a.File("Resources/ResourceEnvironmentData.json")); },
         "scene Launch opened", "ResourceEnvironmentData"},
        {"first scene missing",
         [](const AppCopy& a) { fs::remove(a.File("Resources/Launch.scene")); }, "run seed",
         "no first scene Launch"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AppCopy app;
        c.breakApp(app);
        e2e::TempFolder out;
        GameRun run = RunGame({"--app-dir", app.dir(), "--frames", "300", "--summary-json",
                               (out.path() / "summary.json").string()});
        EXPECT_NE(run.exitCode, 0) << run.output;
        // The summary must be written for a failed run too, and it pins the exact code where the
        // check above accepts any but 0.
        EXPECT_NE(Summary(out).find(R"("exitCode": 3)"), std::string::npos) << Summary(out);
        const int last = run.Find("startup", c.lastStep);
        const int stopped = run.Find("startup", "stopped: ");
        // Guards the trace index below against -1. As an ASSERT it also ends the test, leaving the
        // later cases unrun.
        ASSERT_GE(stopped, 0) << run.output;
        EXPECT_GT(stopped, last) << run.output;
        EXPECT_NE(run.trace[stopped].details.find(c.error), std::string::npos) << run.output;
        // This shared beginning covers the four Initialize hooks of the test above; OnStart needs
        // its own check.
        EXPECT_EQ(run.Count("startup", "hook Initialize"), 0) << run.output;
        EXPECT_EQ(run.Count("startup", "hook OnStart"), 0) << run.output;
        EXPECT_LT(run.Find("startup", "end frames=300"), 0) << "the run stops early";
    }
}
