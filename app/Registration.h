#pragma once

#include "app/RunOptions.h"
#include "engine/json/JsonUtil.h"

namespace app {

// Every room's registration function, called once before the first frame.
void RegisterAll();
// Opens the packaged app the way a phone opens it.
void StartGame(const RunOptions& options);
// True once the game has reached an end that stops the run (a fatal start-up error).
bool RunShouldStop();
int RunExitCode();
// What the game reports in the summary file.
engine::Json GameSummary();

}  // namespace app
