/*
 * Measures the time since a budget was made against its share of seconds. The process-wide switch
 * is copied at construction, so changing it later leaves budgets already made as they were.
 */
#include "engine/assets/WorkBudget.h"

namespace engine {
namespace {

bool& WallClock() {
    static bool on = false;
    return on;
}

}  // namespace

void WorkBudget::UseWallClock(bool on) {
    WallClock() = on;
}

bool WorkBudget::UsesWallClock() {
    return WallClock();
}

WorkBudget::WorkBudget(double seconds)
    : start(std::chrono::steady_clock::now()), seconds(seconds), wallClock(WallClock()) {}

bool WorkBudget::Spent() const {
    return wallClock && Elapsed() >= seconds;
}

double WorkBudget::Elapsed() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace engine
