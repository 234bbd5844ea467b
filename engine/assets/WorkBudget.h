#pragma once

#include <chrono>

namespace engine {

// How much loading work one frame may do. A seeded run must finish a load in the same frame on
// any machine, fast or under sanitizers, so only a paced run (--realtime) watches the clock;
// simulated runs and tests do all the work there is.
class WorkBudget {
public:
    static void UseWallClock(bool on);
    static bool UsesWallClock();

    // A frame's share of `seconds` of real time, starting now.
    explicit WorkBudget(double seconds);
    // True once the share is used up; never in a simulated run.
    bool Spent() const;
    double Elapsed() const;

private:
    std::chrono::steady_clock::time_point start;
    double seconds;
    bool wallClock;
};

}  // namespace engine
