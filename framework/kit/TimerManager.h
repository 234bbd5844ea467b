/*
 * Declares the timer service that owns queued tasks and gives callers handles to them. The
 * singleton base drives it, calling OnUpdate for each tick and OnDelete on destruction.
 */
#pragma once

#include "framework/kit/SingletonBehaviour.h"
#include "framework/kit/TimerTask.h"

#include <functional>
#include <memory>
#include <vector>

namespace game {

// Delayed, repeating and per-frame functions for the whole game, run in the manager's frame
// pass in the order they were added.
class TimerManager : public SingletonBehaviour<TimerManager> {
public:
    // For FIXED_REALTIME_DURATION, startTime is an absolute realtime value; the realtime helpers
    // below add the current time to their delay.
    TimerHandle AddTask(TimerType timerType, float startTime, float interval, int repeatTimes,
                        std::function<bool()> executable);
    TimerHandle AddOneShotTask(float startDelay, std::function<void()> executable);
    TimerHandle AddRealtimeOneShotTask(float startDelay, std::function<void()> executable);
    TimerHandle AddRepeatTask(float startDelay, float interval, int repeatTimes,
                              std::function<bool()> executable);
    TimerHandle AddRealtimeRepeatTask(float startDelay, float interval, int repeatTimes,
                                      std::function<bool()> executable);
    TimerHandle AddFrameExecuteTask(std::function<bool()> executable);

    float DeltaTime() const { return deltaTime; }
    // Tasks finished during a pass are still counted until it ends.
    size_t TaskCount() const { return m_TaskList.size(); }

    void OnUpdate(float delta) override;
    void OnDelete() override;

private:
    std::vector<std::unique_ptr<TimerTask>> m_TaskList;
    // Non-owning pointers into m_TaskList, filled and cleared within one OnUpdate.
    std::vector<TimerTask*> m_ToBeRemoved;
    float deltaTime = 0;
};

}  // namespace game
