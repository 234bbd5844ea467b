#include "tests/e2e/GameProcess.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using e2e::GameRun;
using e2e::RunGame;
using e2e::TempFolder;

// The timeline as text, with the run's own data folder written as one name.
std::vector<std::string> Timeline(const GameRun& run, const std::string& folder) {
    std::vector<std::string> lines;
    for (const e2e::TraceLine& l : run.trace) {
        std::string details = l.details;
        for (size_t at = details.find(folder); at != std::string::npos;
             at = details.find(folder, at))
            details.replace(at, folder.size(), "<data>");
        lines.push_back(std::to_string(l.time) + " " + l.category + " " + details);
    }
    return lines;
}

// A seeded run is the same run on any machine and under any build: start-up, the first stage
// and the player's walk through it come out line for line the same.
TEST(Determinism, TwoRunsWithOneSeedAndClockGiveOneTimeline) {
    std::vector<std::vector<std::string>> timelines;
    for (int i = 0; i < 2; ++i) {
        TempFolder data;
        GameRun run = RunGame({"--seconds", "30", "--seed", "7", "--clock", "2026-03-01 10:00:00",
                               "--trace", "all", "--data-dir", data.path().string()});
        ASSERT_EQ(run.exitCode, 0) << run.output;
        timelines.push_back(Timeline(run, data.path().string()));
    }
    ASSERT_FALSE(timelines[0].empty());
    const size_t n = std::min(timelines[0].size(), timelines[1].size());
    for (size_t i = 0; i < n; ++i)
        ASSERT_EQ(timelines[0][i], timelines[1][i]) << "first difference at line " << i + 1;
    EXPECT_EQ(timelines[0].size(), timelines[1].size());
}

}  // namespace
