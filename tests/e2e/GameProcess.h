#pragma once

#include "engine/json/JsonUtil.h"

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace e2e {

// A folder of its own under the system's temporary folder, removed with the object.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    const std::filesystem::path& path() const { return folder; }

private:
    std::filesystem::path folder;
};

// One line of the runner's timeline: "t=<game seconds> <category> <details>".
struct TraceLine {
    float time = 0;
    std::string category;
    std::string details;
};

struct GameRun {
    int exitCode = -1;
    std::vector<TraceLine> trace;
    std::string output;  // stdout and stderr, for failure messages

    // Lines of one category, in order.
    std::vector<TraceLine> Category(const std::string& category) const;
    // Index of the first line of `category` whose details contain `fragment`, from `from` on;
    // -1 when there is none.
    int Find(const std::string& category, const std::string& fragment, int from = 0) const;
    int Count(const std::string& category, const std::string& fragment) const;
};

// Each (category, fragment) found in order, each after the one before; a failure names the
// missing step.
void ExpectInOrder(const GameRun& run,
                   const std::vector<std::pair<std::string, std::string>>& steps);

// The whole text of a file; empty when it cannot be read.
std::string ReadFile(const std::filesystem::path& path);

// The profile in a data folder ("player.dat"), unsealed as the game reads it; an empty object
// when there is none. WriteProfile seals one there as the game would.
engine::Json SavedProfile(const std::filesystem::path& data);
void WriteProfile(const std::filesystem::path& data, const engine::Json& profile);

// The game's content copied under `scratch`, changed by `change` (given the copy's root) and
// packed into an app of its own; returns the app's folder.
std::filesystem::path PackChanged(const std::filesystem::path& scratch,
                                  const std::function<void(const std::filesystem::path&)>& change);

// The game's content with stage `stage` in the first stage's place, packed into an app of its
// own: its row of "MissionConfig_C" and, for a main stage, its row of "Chapter_C" (its enemies'
// extra health, its drops) stand where a new player's first stage is, so the stage is played
// without the hours of stamina a new player would wait for it.
std::filesystem::path PackWithFirstStage(const std::filesystem::path& scratch, int stage);
// A save file holding `json`, sealed as the game seals it with the packaged key.
std::string Sealed(const std::string& json);
// Writes a saved profile into the data folder `data`: a new player's profile (the content's
// "PlayerData") changed by `change`, sealed as the game seals it.
void WriteProfile(const std::filesystem::path& data,
                  const std::function<void(engine::Json& profile)>& change);

// A save file of the data folder ("player.dat", "global.dat") opened as the game opens it; an
// empty object when it cannot be read.
engine::Json ReadSaved(const std::filesystem::path& file);

// Runs `game` with these arguments (plus --data-dir in a fresh temporary folder unless given) and
// waits for it to end.
GameRun RunGame(std::vector<std::string> args);

}  // namespace e2e
