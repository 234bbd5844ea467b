/*
 * Decides when a scheduled function runs and whether it ends after running. IsDue advances the
 * clock and allows at most one run per call, so a backlog is worked off over later passes; Execute
 * then does that run. Both work on the task's public fields, where deltaTime is elapsed time for
 * FIXED_DURATION but an absolute due time for FIXED_REALTIME_DURATION.
 */
#include "framework/kit/TimerTask.h"

#include "engine/core/Log.h"

#include <exception>

namespace game {

bool TimerTask::IsDue(float delta, float realTime) {
    if (timerType == TimerType::FIXED_DURATION) deltaTime += delta;
    if (!started) {
        if (timerType == TimerType::FIXED_REALTIME_DURATION) {
            if (realTime < startTime) return false;
            started = true;
            // Counted from the planned start, not from realTime, so lateness doesn't add up: start
            // 10, interval 5, first run at 10.3, next due at 15.
            deltaTime = startTime + interval;
            return true;
        }
        if (deltaTime < startTime) return false;
        started = true;
        // The overshoot counts towards the first interval: a delay of 1 reached at 1.2 leaves 0.2.
        deltaTime -= startTime;
        return true;
    }
    switch (timerType) {
        case TimerType::FIXED_REALTIME_DURATION:
            if (realTime < deltaTime) return false;
            deltaTime += interval;
            return true;
        case TimerType::EVERY_FRAME:
            deltaTime = 0;
            return true;
        case TimerType::FIXED_DURATION:
            if (deltaTime < interval) return false;
            deltaTime -= interval;
            return true;
    }
    return false;
}

bool TimerTask::Execute() {
    ++executeTimes;
    // A missing function or a stopped task reports its end without running anything.
    if (!executable || stopped) return true;
    try {
        if (executable()) return true;
    } catch (const std::exception& e) {
        engine::Log::Error("TimerTask::Execute: {}", e.what());
        // A throw ends the task, so a failing function isn't called again on the next pass.
        return true;
    } catch (...) {
        engine::Log::Error("TimerTask::Execute: unknown exception");
        return true;
    }
    // The count is already at least 1 here, so a repeatTimes of 0 or less doesn't match it.
    return executeTimes == repeatTimes;
}

}  // namespace game
