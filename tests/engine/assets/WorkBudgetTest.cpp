#include "engine/assets/WorkBudget.h"

#include <gtest/gtest.h>

namespace {

using engine::WorkBudget;

// A simulated run does all the work there is, however long it takes; a paced run stops at its
// share of real time.
TEST(WorkBudget, OnlyAPacedRunWatchesTheClock) {
    ASSERT_FALSE(WorkBudget::UsesWallClock());
    EXPECT_FALSE(WorkBudget(0.0).Spent());
    WorkBudget::UseWallClock(true);
    EXPECT_TRUE(WorkBudget(0.0).Spent());
    EXPECT_FALSE(WorkBudget(3600.0).Spent());
    WorkBudget::UseWallClock(false);
    EXPECT_FALSE(WorkBudget(0.0).Spent());
}

}  // namespace
