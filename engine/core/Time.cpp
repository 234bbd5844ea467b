/*
 * Keeps one shared set of clocks that BeginFrame advances and the getters read. Between
 * EnterFixed(true) and EnterFixed(false) deltaTime reports the fixed step, while time and
 * unscaledDeltaTime keep the frame's values.
 */
#include "engine/core/Time.h"

#include <algorithm>

namespace engine {
namespace {

struct TimeState {
    float delta = 0;
    float unscaledDelta = 0;
    // Summed in double, so small frame deltas are not lost in a long run; narrowed to float when
    // read.
    double time = 0;
    double realtime = 0;
    float scale = 1;
    int64_t frames = 0;
    bool inFixed = false;
};

TimeState& S() {
    static TimeState s;
    return s;
}

constexpr float kFixedStep = 0.02f;

}  // namespace

float Time::deltaTime() {
    return S().inFixed ? kFixedStep : S().delta;
}
float Time::unscaledDeltaTime() {
    return S().unscaledDelta;
}
float Time::time() {
    return static_cast<float>(S().time);
}
float Time::realtimeSinceStartup() {
    return static_cast<float>(S().realtime);
}
float Time::timeScale() {
    return S().scale;
}
void Time::SetTimeScale(float scale) {
    S().scale = std::max(0.0f, scale);
}
float Time::fixedDeltaTime() {
    return kFixedStep;
}
int64_t Time::frameCount() {
    return S().frames;
}
bool Time::InFixedStep() {
    return S().inFixed;
}

void Time::Reset() {
    S() = TimeState{};
}

void Time::BeginFrame(float realDelta) {
    TimeState& s = S();
    s.unscaledDelta = realDelta;
    // The scale is applied here, so one set during a frame counts from the next.
    s.delta = realDelta * s.scale;
    s.time += s.delta;
    s.realtime += realDelta;
    ++s.frames;
}

void Time::EnterFixed(bool inFixed) {
    S().inFixed = inFixed;
}

}  // namespace engine
