/*
 * Exercises MultiThread, a worker that runs queued tasks one after another on its own thread.
 * Tasks report back through promises, and each wait on one is capped at 10 seconds so that a hang
 * becomes a failed test. Recorded results are read only after Stop.
 */
#include "engine/core/Log.h"
#include "framework/kit/MultiThread.h"

#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <mutex>
#include <stdexcept>
#include <vector>

using namespace game;

namespace {

struct Recording {
    std::mutex m;
    std::vector<int> order;
    std::promise<void> done;
    int expected = 0;
    void Add(int v) {
        std::lock_guard<std::mutex> l(m);
        order.push_back(v);
        // Equality makes done fire once, as a second set_value would throw. With expected left at
        // 0 it never fires, since the size is at least 1 here.
        if (static_cast<int>(order.size()) == expected) done.set_value();
    }
};

struct Push : ThreadTask {
    Recording* r;
    int v;
    Push(Recording* r, int v) : r(r), v(v) {}
    void Process() override { r->Add(v); }
};

struct Throw : ThreadTask {
    void Process() override { throw std::runtime_error("bad task"); }
};

struct StopSelf : ThreadTask {
    MultiThread* worker;
    std::promise<void>* done;
    StopSelf(MultiThread* w, std::promise<void>* d) : worker(w), done(d) {}
    void Process() override {
        // Runs on the worker's own thread, so Stop must return without waiting for that thread;
        // only then is the promise set.
        worker->Stop();
        done->set_value();
    }
};

}  // namespace

TEST(MultiThread, TasksAddedBeforeStartRunInOrderAndThrowingTaskIsLogged) {
    int before = MultiThread::CurrentThreadCount();
    MultiThread worker("loader");
    EXPECT_EQ(MultiThread::CurrentThreadCount(), before + 1);
    Recording r;
    r.expected = 3;
    worker.AddTask(std::make_unique<Push>(&r, 1));
    worker.AddTask(std::make_unique<Throw>());
    worker.AddTask(std::make_unique<Push>(&r, 2));
    worker.AddTask(std::make_unique<Push>(&r, 3));
    worker.Start();
    worker.Start();  // ignored while running
    ASSERT_EQ(r.done.get_future().wait_for(std::chrono::seconds(10)), std::future_status::ready);
    worker.Stop();
    EXPECT_EQ(r.order, (std::vector<int>{1, 2, 3}));
    EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Error, "[loader Exception]bad task"));
}

TEST(MultiThread, StopOnIdleWorkerReturnsAndStopFromOwnTaskDoesNotDeadlock) {
    MultiThread idle("idle");
    idle.Start();
    idle.Stop();
    EXPECT_TRUE(idle.IsStop());

    MultiThread self("self");
    std::promise<void> done;
    self.AddTask(std::make_unique<StopSelf>(&self, &done));
    Recording never;
    // Queued behind the task that stops the worker, so it must not have run by the time the thread
    // is joined.
    self.AddTask(std::make_unique<Push>(&never, 9));
    self.Start();
    ASSERT_EQ(done.get_future().wait_for(std::chrono::seconds(10)), std::future_status::ready);
    self.Stop();  // joins the finished thread
    EXPECT_TRUE(never.order.empty());
    self.Start();  // a stopped worker can start again
    self.Stop();
}
