/*
 * Queues functions as TimerTask objects and runs the due ones once per update. The Add methods all
 * funnel into AddTask, which stores the task and returns a handle to it. OnUpdate walks the list
 * in order, and a task whose Execute returns true is marked, then freed after the walk.
 */
#include "framework/kit/TimerManager.h"

#include "engine/core/Time.h"

#include <algorithm>

namespace game {

TimerHandle TimerManager::AddTask(TimerType timerType, float startTime, float interval,
                                  int repeatTimes, std::function<bool()> executable) {
    auto task = std::make_unique<TimerTask>();
    task->timerType = timerType;
    task->startTime = startTime;
    task->interval = interval;
    task->repeatTimes = repeatTimes;
    task->executable = std::move(executable);
    TimerHandle handle(task.get());
    m_TaskList.push_back(std::move(task));
    return handle;
}

TimerHandle TimerManager::AddOneShotTask(float startDelay, std::function<void()> executable) {
    // The wrapper returns true to report itself finished after one run, even if the function is
    // empty.
    return AddTask(TimerType::FIXED_DURATION, startDelay, 0, 1, [fn = std::move(executable)] {
        if (fn) fn();
        return true;
    });
}

TimerHandle TimerManager::AddRealtimeOneShotTask(float startDelay,
                                                 std::function<void()> executable) {
    // Realtime tasks store a point on the clock, not a delay: a delay of 2 added at 50 gives a
    // start time of 52.
    return AddTask(TimerType::FIXED_REALTIME_DURATION,
                   engine::Time::realtimeSinceStartup() + startDelay, 0, 1,
                   [fn = std::move(executable)] {
                       if (fn) fn();
                       return true;
                   });
}

TimerHandle TimerManager::AddRepeatTask(float startDelay, float interval, int repeatTimes,
                                        std::function<bool()> executable) {
    return AddTask(TimerType::FIXED_DURATION, startDelay, interval, repeatTimes,
                   std::move(executable));
}

TimerHandle TimerManager::AddRealtimeRepeatTask(float startDelay, float interval, int repeatTimes,
                                                std::function<bool()> executable) {
    return AddTask(TimerType::FIXED_REALTIME_DURATION,
                   engine::Time::realtimeSinceStartup() + startDelay, interval, repeatTimes,
                   std::move(executable));
}

TimerHandle TimerManager::AddFrameExecuteTask(std::function<bool()> executable) {
    return AddTask(TimerType::EVERY_FRAME, 0, 0, 0, std::move(executable));
}

void TimerManager::OnUpdate(float delta) {
    deltaTime = delta;
    // Read once, so every task in the pass is judged against the same moment.
    const float realTime = engine::Time::realtimeSinceStartup();
    // The length is read again each step: tasks added by a function run in this same pass.
    for (size_t i = 0; i < m_TaskList.size(); ++i) {
        // The raw pointer stays valid if Execute adds tasks and the vector reallocates, since only
        // the owning pointers move.
        TimerTask* task = m_TaskList[i].get();
        if (task->IsDue(delta, realTime) && task->Execute()) {
            task->stopped = true;
            // Removal waits until the walk is over; erasing here would shift the next task into
            // this index and skip it.
            m_ToBeRemoved.push_back(task);
        }
    }
    if (m_ToBeRemoved.empty()) return;
    // remove_if keeps the remaining tasks in their order, which is also their running order.
    m_TaskList.erase(std::remove_if(m_TaskList.begin(), m_TaskList.end(),
                                    [this](const std::unique_ptr<TimerTask>& t) {
                                        return std::find(m_ToBeRemoved.begin(), m_ToBeRemoved.end(),
                                                         t.get()) != m_ToBeRemoved.end();
                                    }),
                     m_TaskList.end());
    // The tasks are freed by now, so these pointers must not outlive the pass.
    m_ToBeRemoved.clear();
}

void TimerManager::OnDelete() {
    SingletonBehaviour<TimerManager>::OnDelete();
    m_TaskList.clear();
    m_ToBeRemoved.clear();
}

}  // namespace game
