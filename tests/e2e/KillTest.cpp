// Processes killed at random moments, start-up writes and the save tick included: the next
// start always reads a save (or starts a new player when none was written yet), keeps no
// damaged file and leaves no temporary file behind. CI runs a few tens of kills;
// GAME_KILL_COUNT=300 runs the long check by hand.
#include "tests/e2e/GameProcess.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <thread>

extern char** environ;

using e2e::GameRun;
using e2e::RunGame;
namespace fs = std::filesystem;

namespace {

// Starts a long run and kills it after `delay`.
void RunAndKill(const fs::path& data, std::chrono::microseconds delay) {
    std::vector<std::string> args = {GAME_EXE, "--frames",   "1000000",    "--trace",
                                     "none",   "--data-dir", data.string()};
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    ASSERT_EQ(posix_spawn(&pid, GAME_EXE, &actions, nullptr, argv.data(), environ), 0);
    posix_spawn_file_actions_destroy(&actions);
    std::this_thread::sleep_for(delay);
    ::kill(pid, SIGKILL);
    int status = 0;
    ::waitpid(pid, &status, 0);
}

bool HasFileEndingIn(const fs::path& folder, const std::string& ending) {
    for (const auto& entry : fs::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (name.size() >= ending.size() &&
            name.compare(name.size() - ending.size(), ending.size(), ending) == 0)
            return true;
    }
    return false;
}

}  // namespace

TEST(Kill, ARunKilledAtAnyMomentLeavesASaveTheNextStartReads) {
    const char* asked = std::getenv("GAME_KILL_COUNT");
    const int kills = asked ? std::atoi(asked) : 20;
    std::mt19937 random(20261229);
    // How long a start-up takes here sets the window the kills fall in.
    const auto started = std::chrono::steady_clock::now();
    {
        e2e::TempFolder probe;
        ASSERT_EQ(RunGame({"--frames", "30", "--data-dir", probe.path().string()}).exitCode, 0);
    }
    const auto window = std::chrono::duration_cast<std::chrono::microseconds>(
        (std::chrono::steady_clock::now() - started) * 2);
    e2e::TempFolder data;
    for (int i = 0; i < kills; ++i) {
        SCOPED_TRACE("kill " + std::to_string(i));
        // Every third kill starts from an empty folder, so the first writes are hit too.
        if (i % 3 == 0) {
            fs::remove_all(data.path());
            fs::create_directories(data.path());
        }
        RunAndKill(data.path(), std::chrono::microseconds(std::uniform_int_distribution<long>(
                                    0, window.count())(random)));
        const bool hadSave = fs::exists(data.path() / "player.dat");
        GameRun next = RunGame({"--frames", "60", "--data-dir", data.path().string()});
        ASSERT_EQ(next.exitCode, 0) << next.output;
        EXPECT_EQ(next.Count("profile", hadSave ? "loaded" : "created"), 1) << next.output;
        EXPECT_FALSE(HasFileEndingIn(data.path(), ".tmp"));
        EXPECT_EQ(next.Count("profile", "error"), 0) << next.output;
        for (const auto& entry : fs::directory_iterator(data.path()))
            ASSERT_EQ(entry.path().filename().string().find(".bad-"), std::string::npos)
                << "a killed write damaged the save";
    }
}
