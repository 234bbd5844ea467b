// A new player with the tutorial on, from start-up: stage 1-1 walks the joystick's move area
// after the opening story, the win's closing dialogue releases the reward, and at home the
// weapon chain points at each widget in turn; the autopilot only ever touches the holes.

#include "tests/e2e/GameProcess.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <vector>

using e2e::ExpectInOrder;
using e2e::GameRun;
using e2e::RunGame;

namespace {

constexpr const char* Clock = "2026-12-29 10:00:00";

struct Hole {
    float x = 0, y = 0, w = 0, h = 0;
    bool Holds(float px, float py) const {
        return px >= x - w / 2 && px <= x + w / 2 && py >= y - h / 2 && py <= y + h / 2;
    }
};

// "hole <id> <x>,<y> <w>x<h>" of that guide.
Hole HoleOf(const GameRun& run, int guide) {
    Hole h;
    for (const auto& line : run.Category("guide")) {
        int id = 0;
        if (std::sscanf(line.details.c_str(), "hole %d %f,%f %fx%f", &id, &h.x, &h.y, &h.w, &h.h) ==
                5 &&
            id == guide)
            return h;
    }
    ADD_FAILURE() << "no hole of guide " << guide;
    return h;
}

// Every tap or stick press of `category` with `verb` from line `from` to `to`, inside `hole`.
int CountInside(const GameRun& run, const Hole& hole, const char* prefix, int from, int to) {
    int inside = 0;
    for (int i = from; i >= 0 && i < to && i < static_cast<int>(run.trace.size()); ++i) {
        const auto& line = run.trace[static_cast<size_t>(i)];
        float x = 0, y = 0;
        if (line.category == "input" && line.details.rfind(prefix, 0) == 0 &&
            std::sscanf(line.details.c_str() + std::string(prefix).size(), "%f,%f", &x, &y) == 2 &&
            hole.Holds(x, y))
            ++inside;
    }
    return inside;
}

}  // namespace

TEST(Guidance, ANewPlayerIsWalkedThroughStageOneAndTheFirstWeaponUpgrade) {
    e2e::TempFolder data;
    GameRun run = RunGame({"--enable-guidance", "--stages", "1", "--seed", "3", "--clock", Clock,
                           "--trace", "all", "--dev", "--data-dir", data.path().string()});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    ExpectInOrder(run, {{"guide", "tree loaded Assets/Main/UI/Guidance/Guidance.asset"},
                        {"window", "open PlotStoryllustration"},
                        {"window", "open Plot"},
                        {"notify", "PLOT_COMPLETE Start"},
                        {"event", "af_tutorial af_tutorial_start:1|"},
                        {"window", "open Guide"},
                        {"notify", "PLOT_COMPLETE Guide"},
                        {"guide", "hole 1"},
                        {"input", "joystick show"},
                        {"guide", "complete 1"},
                        {"level", "end 1-1 win"},
                        {"notify", "PLOT_COMPLETE End"},
                        {"window", "open BattleResult"},
                        {"guide", "start 3"},
                        {"guide", "complete 3"},
                        {"guide", "complete 4"},
                        {"guide", "complete 5"},
                        {"guide", "complete 6"},
                        {"guide", "complete 7"},
                        {"guide", "complete 8"}});
    // In the level the stick is pressed inside the move area's hole.
    const int hole1 = run.Find("guide", "hole 1");
    EXPECT_GE(
        CountInside(run, HoleOf(run, 1), "joystick show ", hole1, run.Find("guide", "complete 1")),
        1);
    // At home each hole is followed by a tap inside it before its guide completes.
    for (int guide = 3; guide <= 8; ++guide) {
        SCOPED_TRACE(guide);
        const int from = run.Find("guide", "hole " + std::to_string(guide));
        const int to = run.Find("guide", "complete " + std::to_string(guide), from);
        ASSERT_GE(from, 0);
        EXPECT_GE(CountInside(run, HoleOf(run, guide), "tap ", from, to), 1);
    }
    EXPECT_EQ(run.Count("pilot", "answer Guidance stuck"), 0);
    // Guide 1 saved on its own; the chain's steps wait for the last of them, in order.
    const engine::Json saved = e2e::SavedProfile(data.path());
    const std::vector<int> completed = saved.value("completedGuidance", std::vector<int>{});
    ASSERT_GE(completed.size(), 8u) << saved.dump();
    EXPECT_EQ(completed.front(), 1);
    std::vector<int> chain;
    for (int id : completed)
        if (id >= 3 && id <= 8) chain.push_back(id);
    EXPECT_EQ(chain, (std::vector<int>{3, 4, 5, 6, 7, 8}));

    // The next start runs none of the saved guides again.
    GameRun again = RunGame({"--enable-guidance", "--stages", "1", "--seed", "3", "--clock", Clock,
                             "--trace", "all", "--data-dir", data.path().string()});
    ASSERT_EQ(again.exitCode, 0) << again.output;
    for (int id : completed) {
        EXPECT_EQ(again.Count("guide", "start " + std::to_string(id)), 0) << id;
    }
}

TEST(Guidance, WithoutTheFlagNoGuideWindowOpens) {
    GameRun run = RunGame({"--seconds", "30", "--clock", Clock});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(run.Count("window", "open Guide"), 0);
    EXPECT_EQ(run.Count("guide", "tree"), 0);
}
