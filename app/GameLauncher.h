#pragma once

#include "app/RunOptions.h"
#include "engine/core/Handle.h"
#include "engine/json/JsonUtil.h"
#include "framework/app/entry/ApplicationEntry.h"

#include <string>

namespace app {

// Opens the packaged app the way a phone's engine does: app folders, then the built-in first
// scene, whose entry object starts the game. It watches the start-up so a broken app ends the
// run with the error named.
class GameLauncher {
public:
    static GameLauncher& Get();

    // The first scene, packed with the built-in resources.
    static constexpr const char* FirstScene = "Launch";
    // Exit code of a run whose start-up failed.
    static constexpr int StartupFailed = 3;
    // Exit code of a run whose last save attempt failed: progress was lost.
    static constexpr int SaveFailed = 4;

    void Launch(const RunOptions& options);
    bool ShouldStop();
    int ExitCode() const { return failure.empty() ? 0 : StartupFailed; }
    const std::string& Failure() const { return failure; }
    // The entry object of the first scene; null before the launch or when the scene has none.
    game::ApplicationEntry* Entry() const { return entry.Get(); }
    // {"state": "Started", "error": ""}: how far the start-up came before the run ended.
    engine::Json Summary() const;

private:
    void OpenFirstScene();
    // Notes how far the start-up has come and whether it failed; once per frame.
    void Observe();
    void Fail(const std::string& error);
    // The command line's settings of the entry object, over the scene's.
    void ApplyEntryFlags();
    void OpenDebugWindowOnceStarted();

    engine::Handle<game::ApplicationEntry> entry;
    std::string failure;
    game::StartupState reached = game::StartupState::Created;
    int logListener = 0;
    RunOptions options;
    bool debugWindowOpened = false;
};

// The game's flow, which the runner drives.
// Opens the packaged app the way a phone opens it.
void StartGame(const RunOptions& options);
// True once the game has reached an end that stops the run (a fatal start-up error).
bool RunShouldStop();
int RunExitCode();
// What the game reports in the summary file.
engine::Json GameSummary();

}  // namespace app
