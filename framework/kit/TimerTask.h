#pragma once

#include "engine/core/Handle.h"

#include <functional>

namespace game {

enum class TimerType { FIXED_DURATION = 0, FIXED_REALTIME_DURATION = 1, EVERY_FRAME = 2 };

// One scheduled function of the TimerManager. Callers keep a TimerHandle: it turns null once
// the task has ended and left the list.
class TimerTask : public engine::Trackable {
public:
    TimerType timerType = TimerType::FIXED_DURATION;
    float startTime = 0;               // seconds: delay, or absolute real time for realtime tasks
    float interval = 0;                // seconds between runs after the first
    int repeatTimes = 0;               // > 0 ends after that many runs; <= 0 no limit
    std::function<bool()> executable;  // true ends the task
    int executeTimes = 0;
    float deltaTime = 0;  // accumulated time, or next due real time for realtime tasks
    bool started = false;
    bool stopped = false;

    void Stop() { stopped = true; }
    bool IsStopped() const { return stopped; }

    // Due test for this pass; advances the task's clock.
    bool IsDue(float delta, float realTime);
    // Runs once; true when the task has ended.
    bool Execute();
};

using TimerHandle = engine::Handle<TimerTask>;

}  // namespace game
