/*
 * Steps the runtime by chosen frame lengths and checks when scheduled functions run and when their
 * tasks leave the list. Adding a task gives back a TimerHandle, which turns false once the task is
 * no longer listed, so it serves as the test for removal. A table holds most rules; separate tests
 * cover the order within one frame, stopping, and the end of the manager. The manager is fetched
 * anew after each runtime reset.
 */
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "framework/kit/TimerManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

using namespace game;

namespace {

class TimerTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Runtime::Get().Reset();
        timers = TimerManager::Instance();
    }
    void Frame(float dt) { engine::Runtime::Get().Step(dt); }
    TimerManager* timers = nullptr;
};

}  // namespace

// One table for the rules of the timer service: each case schedules, steps frames and checks
// how often its function ran after each frame and whether the task is still listed at the end.
TEST_F(TimerTest, RulesTable) {
    // frames and runsAfter go in pairs: after frames[i] the running total must equal runsAfter[i],
    // so both need the same length.
    struct Case {
        const char* name;
        std::function<TimerHandle(TimerManager&, int& runs)> add;
        std::vector<float> frames;
        std::vector<int> runsAfter;
        bool listedAtEnd;
        float timeScale = 1;
    };
    const Case cases[] = {
        {"one-shot with delay 0 runs in its first frame",
         [](TimerManager& t, int& n) { return t.AddOneShotTask(0, [&n] { ++n; }); },
         {0.016f, 0.016f},
         {1, 1},
         false},
        {"scaled task does not advance at time scale 0",
         [](TimerManager& t, int& n) { return t.AddOneShotTask(0.5f, [&n] { ++n; }); },
         {1, 1},
         {0, 0},
         true,
         0},
        {"realtime task advances at time scale 0",
         [](TimerManager& t, int& n) { return t.AddRealtimeOneShotTask(0.5f, [&n] { ++n; }); },
         {0.4f, 0.2f},
         {0, 1},
         false,
         0},
        {"behind task runs once per frame, never twice",
         [](TimerManager& t, int& n) {
             // Delay 1, interval 0.25: the second frame of 1 s covers four intervals, yet the
             // function runs once in it. The count of 0 sets no end, so the task is still listed
             // after three runs.
             return t.AddRepeatTask(1, 0.25f, 0, [&n] {
                 ++n;
                 return false;
             });
         },
         {1, 1, 1},
         {1, 2, 3},
         true},
        {"repeat count 3 ends after the third run",
         [](TimerManager& t, int& n) {
             // With delay 0 the first run falls in the first frame, so the third run comes in
             // frame three and the fourth frame adds nothing.
             return t.AddRepeatTask(0, 1, 3, [&n] {
                 ++n;
                 return false;
             });
         },
         {1, 1, 1, 1},
         {1, 2, 3, 3},
         false},
        {"true on the first run ends the task",
         [](TimerManager& t, int& n) {
             // The returned true outweighs the count of 10; one run is all there is.
             return t.AddRepeatTask(0, 1, 10, [&n] {
                 ++n;
                 return true;
             });
         },
         {1, 1},
         {1, 1},
         false},
        {"throwing function is logged and ends its task",
         [](TimerManager& t, int& n) {
             // The return type must be written out, because a body without a return statement
             // would be deduced as void.
             return t.AddRepeatTask(0, 0, 0, [&n]() -> bool {
                 ++n;
                 throw std::runtime_error("boom");
             });
         },
         {0.1f, 0.1f},
         {1, 1},
         false},
        {"every-frame task runs each frame",
         [](TimerManager& t, int& n) {
             // The last frame has length 0 and still counts as a run: this task goes by frames,
             // not by time passed.
             return t.AddFrameExecuteTask([&n] {
                 ++n;
                 return false;
             });
         },
         {0.01f, 0.5f, 0.0f},
         {1, 2, 3},
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Some cases leave a task listed that refers to the finished case's runs variable. No
        // frame is stepped between the end of a case and this reset, so such a task does not touch
        // it.
        engine::Runtime::Get().Reset();
        timers = TimerManager::Instance();
        // Set before the task is added, so the whole life of the task passes at this scale.
        engine::Time::SetTimeScale(c.timeScale);
        int runs = 0;
        TimerHandle h = c.add(*timers, runs);
        for (size_t i = 0; i < c.frames.size(); ++i) {
            Frame(c.frames[i]);
            EXPECT_EQ(runs, c.runsAfter[i]) << "after frame " << i;
        }
        EXPECT_EQ(static_cast<bool>(h), c.listedAtEnd);
        engine::Time::SetTimeScale(1);
    }
    // Asked after the loop, so the captured message must last through the reset of the case that
    // follows the throwing one.
    EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Error, "boom"));
}

TEST_F(TimerTest, TaskAddedByAnotherRunsLaterInTheSamePass) {
    std::string order;
    timers->AddOneShotTask(0, [&] {
        order += "a";
        timers->AddOneShotTask(0, [&] { order += "b"; });
    });
    timers->AddOneShotTask(0, [&] { order += "c"; });
    Frame(0.016f);
    // The task added by the first one goes behind those already listed but still runs in this
    // frame: a, then c, then b.
    EXPECT_EQ(order, "acb");
}

TEST_F(TimerTest, StoppedTaskStaysUntilDueThenDropsWithoutRunning) {
    int runs = 0;
    TimerHandle h = timers->AddOneShotTask(10, [&] { ++runs; });
    h->Stop();
    EXPECT_TRUE(h->IsStopped());
    // Nine frames of 1 s leave a task with a 10 s delay one second short, so the stopped task is
    // still listed; the tenth frame drops it.
    for (int i = 0; i < 9; ++i) Frame(1);
    EXPECT_TRUE(h);
    Frame(1);
    EXPECT_FALSE(h);
    EXPECT_EQ(runs, 0);

    TimerHandle every = timers->AddFrameExecuteTask([&] {
        ++runs;
        return false;
    });
    // An every-frame task is due in the next frame, so stopping it removes it after a single step.
    every->Stop();
    Frame(0.016f);
    EXPECT_FALSE(every);
    EXPECT_EQ(runs, 0);
}

TEST_F(TimerTest, DestroyedManagerDropsItsTasks) {
    // A count of 0 and a function that returns false give the task no end of its own, so it is
    // still there when the manager goes.
    timers->AddRepeatTask(0, 1, 0, [] { return false; });
    EXPECT_EQ(timers->TaskCount(), 1u);
    TimerManager::DestroyInstance();
    EXPECT_EQ(TimerManager::Instance(), nullptr);
}
