#pragma once

#include "framework/kit/ThreadTask.h"

#include <atomic>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace game {

// A named background worker with a first-in first-out task queue. The game itself never
// starts one; the kit offers it for work off the main thread.
class MultiThread {
public:
    explicit MultiThread(std::string name);
    ~MultiThread();
    MultiThread(const MultiThread&) = delete;
    MultiThread& operator=(const MultiThread&) = delete;

    // Our choice: Start on a running worker is ignored.
    void Start();
    // Joins the worker and drops tasks not yet run. Called from one of the worker's own tasks it
    // only asks the loop to end and empties the queue; the next outside Stop (or the destructor)
    // joins the thread.
    void Stop();

    template <typename T>
    void AddTask(std::unique_ptr<T> task) {
        {
            std::lock_guard<std::mutex> lock(queueMutex);
            tasks.push_back(std::move(task));
        }
        Wakeup();
    }

    void Wakeup();
    void Sleep();
    bool IsStop() const { return stop.load(); }
    bool IsRunning() const;

    std::string Name;
    static int CurrentThreadCount();

private:
    void Loop();
    void JoinIfFinished();

    // Auto-reset event.
    std::mutex eventMutex;
    std::condition_variable eventCv;
    bool signalled = false;

    std::mutex queueMutex;
    std::deque<std::unique_ptr<ThreadTask>> tasks;
    std::atomic<bool> stop{false};
    std::atomic<bool> loopRunning{false};
    std::thread thread;
    static std::atomic<int> threadCount;
};

}  // namespace game
