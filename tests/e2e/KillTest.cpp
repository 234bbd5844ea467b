// Processes killed at random moments, start-up writes and the save tick included: the next
// start always reads a save (or starts a new player when none was written yet), keeps no
// damaged file, leaves no temporary file behind, and never finds less gold or an earlier stage
// than the start before. CI runs a few tens of kills; GAME_KILL_COUNT=300 runs the long check by
// hand. Kills at each line of a won level's end find the level saved whole or not at all, and
// its gold paid exactly once.
#include "tests/e2e/GameProcess.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <random>
#include <sstream>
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

// A number after `key` in a trace line ("gold=120"); none when absent.
std::optional<int64_t> Number(const std::string& details, const std::string& key) {
    const size_t at = details.find(key);
    if (at == std::string::npos) return std::nullopt;
    return std::stoll(details.substr(at + key.size()));
}

// What a start found: the loaded stage and gold, plus the gold of a result it settled.
struct Start {
    int64_t stage = 0;
    int64_t gold = 0;
};

std::optional<Start> Loaded(const GameRun& run) {
    const int at = run.Find("profile", "loaded ");
    if (at < 0) return std::nullopt;
    const std::string& line = run.trace[static_cast<size_t>(at)].details;
    Start start{Number(line, "stage=").value_or(0), Number(line, "gold=").value_or(0)};
    const int settled = run.Find("profile", "settled ");
    if (settled >= 0)
        start.gold += Number(run.trace[static_cast<size_t>(settled)].details, "gold=").value_or(0);
    return start;
}

// Plays a new player's first stage and kills the run as soon as the line `fragment` of
// `category` shows after the level's end line; returns what the run printed until then.
std::string PlayAndKillAtLine(const fs::path& data, const std::string& category,
                              const std::string& fragment) {
    int out[2];
    if (::pipe(out) != 0) return {};
    std::vector<std::string> args = {GAME_EXE,     "--seconds",           "200",
                                     "--clock",    "2026-12-29 10:00:00", "--data-dir",
                                     data.string()};
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, GAME_EXE, &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(out[1]);
    if (spawned != 0) {
        ::close(out[0]);
        return {};
    }
    FILE* lines = ::fdopen(out[0], "r");
    std::string seen;
    bool ended = false;
    char buffer[4096];
    while (std::fgets(buffer, sizeof buffer, lines)) {
        const std::string line = buffer;
        seen += line;
        std::istringstream fields(line);
        std::string time, lineCategory;
        fields >> time >> lineCategory;
        if (lineCategory == "level" && line.find(" end ") != std::string::npos) ended = true;
        if (ended && lineCategory == category && line.find(fragment) != std::string::npos) {
            ::kill(pid, SIGKILL);
            break;
        }
    }
    ::kill(pid, SIGKILL);
    std::fclose(lines);
    int status = 0;
    ::waitpid(pid, &status, 0);
    return seen;
}

bool Holds(const engine::Json& profile, int id) {
    for (const char* list : {"items", "chests", "weapons"})
        if (profile.contains(list))
            for (const engine::Json& entry : profile[list])
                if (entry.value("id", 0) == id) return true;
    return false;
}

}  // namespace

TEST(Kill, AKillAtAnyLineOfAWonLevelsEndLosesNothingAndPaysNothingTwice) {
    const struct {
        const char* category;
        const char* fragment;
    } lines[] = {{"level", "end 1-1 win"},
                 {"level", "reward "},
                 {"level", "result "},
                 {"sdk", "ad ShowRewardedVideo"},
                 {"window", "close BattleResult"},
                 {"profile", "saved"}};
    const int64_t newPlayerGold = 500;  // "PlayerData"
    for (const auto& at : lines) {
        SCOPED_TRACE(std::string(at.category) + " " + at.fragment);
        e2e::TempFolder data;
        const std::string killed = PlayAndKillAtLine(data.path(), at.category, at.fragment);
        ASSERT_NE(killed.find(at.fragment), std::string::npos) << "never reached\n" << killed;
        // The reward the level computed: its gold and the items granted with it.
        int64_t gold = 0;
        std::vector<int> items;
        const size_t rewardAt = killed.find(" level reward ");
        if (rewardAt != std::string::npos) {
            std::istringstream list(
                killed.substr(rewardAt + 14, killed.find('\n', rewardAt) - rewardAt - 14));
            for (std::string entry; std::getline(list, entry, ',');) {
                const int id = std::stoi(entry);
                const int64_t amount = std::stoll(entry.substr(entry.find('x') + 1));
                if (id == 20)
                    gold += amount;
                else if (id != 21 && id != 22 && id != 26 && id != 41)
                    items.push_back(id);
            }
        }
        const engine::Json saved = e2e::SavedProfile(data.path());
        const bool progressed = saved.value("nextStage", 0) != 0;
        const engine::Json owed = saved.value("owedResult", engine::Json::object());
        const int64_t owedGold = owed.value("gold", int64_t{0});
        if (!progressed) {
            EXPECT_EQ(saved.value("gold", newPlayerGold), newPlayerGold) << saved.dump();
            EXPECT_EQ(owedGold, 0);
        } else {
            ASSERT_NE(rewardAt, std::string::npos) << "progress saved before the reward";
            for (int id : items) EXPECT_TRUE(Holds(saved, id)) << id << " " << saved.dump();
            const int64_t paid = saved.value("gold", int64_t{0}) - newPlayerGold;
            if (owedGold != 0) {
                EXPECT_EQ(owedGold, gold);
                EXPECT_EQ(paid, 0) << "owed and paid";
            } else {
                EXPECT_TRUE(paid == gold || paid == 3 * gold) << paid << " of " << gold;
            }
        }
        GameRun next = RunGame({"--frames", "60", "--clock", "2026-12-29 10:10:00", "--data-dir",
                                data.path().string()});
        ASSERT_EQ(next.exitCode, 0) << next.output;
        EXPECT_EQ(next.Count("profile", "settled "), owedGold != 0 ? 1 : 0) << next.output;
        if (owedGold != 0) {
            EXPECT_EQ(next.Count("profile", "settled 1 gold=" + std::to_string(gold)), 1)
                << next.output;
            const engine::Json after = e2e::SavedProfile(data.path());
            EXPECT_EQ(after.value("gold", int64_t{0}), newPlayerGold + gold) << after.dump();
            EXPECT_EQ(after["owedResult"].value("gold", int64_t{-1}), 0) << after.dump();
        }
    }
}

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
    std::optional<Start> last;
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
        // Between two starts on one folder, gold and stage never go backwards.
        if (i % 3 == 0) last.reset();
        if (std::optional<Start> now = Loaded(next)) {
            if (last) {
                EXPECT_GE(now->stage, last->stage) << next.output;
                EXPECT_GE(now->gold, last->gold) << next.output;
            }
            last = now;
        }
        EXPECT_FALSE(HasFileEndingIn(data.path(), ".tmp"));
        EXPECT_EQ(next.Count("profile", "error"), 0) << next.output;
        for (const auto& entry : fs::directory_iterator(data.path()))
            ASSERT_EQ(entry.path().filename().string().find(".bad-"), std::string::npos)
                << "a killed write damaged the save";
    }
}
