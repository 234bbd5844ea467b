/*
 * Runs queued tasks one after another on a worker thread that sleeps while the queue is empty.
 * Loop takes each task from the front under queueMutex and runs it with the lock released, so
 * tasks may be added meanwhile. Stop raises a flag, wakes the loop so that it sees the flag, and
 * joins unless it runs on the worker itself.
 */
#include "framework/kit/MultiThread.h"

#include "engine/core/Log.h"

#include <pthread.h>

#include <exception>

namespace game {

std::atomic<int> MultiThread::threadCount{0};

MultiThread::MultiThread(std::string name) : Name(std::move(name)) {
    ++threadCount;
}

MultiThread::~MultiThread() {
    Stop();
}

int MultiThread::CurrentThreadCount() {
    return threadCount.load();
}

bool MultiThread::IsRunning() const {
    return loopRunning.load();
}

void MultiThread::JoinIfFinished() {
    if (thread.joinable() && !loopRunning.load() && thread.get_id() != std::this_thread::get_id())
        thread.join();
}

void MultiThread::Start() {
    // A finished thread stays joinable until joined, and assigning over a joinable std::thread
    // terminates the program.
    JoinIfFinished();
    if (thread.joinable()) return;
    stop.store(false);
    loopRunning.store(true);
    thread = std::thread([this] { Loop(); });
    // Linux takes at most 15 characters plus the terminating zero.
    pthread_setname_np(thread.native_handle(), Name.substr(0, 15).c_str());
}

void MultiThread::Stop() {
    stop.store(true);
    Wakeup();
    if (thread.joinable() && thread.get_id() != std::this_thread::get_id()) thread.join();
    std::lock_guard<std::mutex> lock(queueMutex);
    tasks.clear();
}

void MultiThread::Wakeup() {
    {
        std::lock_guard<std::mutex> lock(eventMutex);
        signalled = true;
    }
    eventCv.notify_one();
}

void MultiThread::Sleep() {
    std::unique_lock<std::mutex> lock(eventMutex);
    // The flag remembers a Wakeup that came between the empty-queue check and this wait, so it is
    // not lost.
    eventCv.wait(lock, [this] { return signalled; });
    signalled = false;
}

void MultiThread::Loop() {
    while (!stop.load()) {
        std::unique_ptr<ThreadTask> task;
        {
            std::lock_guard<std::mutex> lock(queueMutex);
            if (!tasks.empty()) {
                task = std::move(tasks.front());
                tasks.pop_front();
            }
        }
        if (!task) {
            Sleep();
            continue;
        }
        // An exception that left the thread function would terminate the program.
        try {
            task->Process();
        } catch (const std::exception& e) {
            engine::Log::Error("[{} Exception]{}", Name, e.what());
        } catch (...) {
            engine::Log::Error("[{} Exception]{}", Name, "unknown exception");
        }
    }
    loopRunning.store(false);
}

}  // namespace game
