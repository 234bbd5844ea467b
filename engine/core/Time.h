#pragma once

#include <cstdint>

namespace engine {

// The engine's clocks as game code reads them. The Runtime advances them each frame.
class Time {
public:
    static float deltaTime();             // scaled seconds of this frame (fixed step inside it)
    static float unscaledDeltaTime();     // real seconds of this frame
    static float time();                  // scaled seconds since start-up
    static float realtimeSinceStartup();  // real seconds since start-up
    static float timeScale();
    static void SetTimeScale(float scale);  // >= 0
    static float fixedDeltaTime();          // 0.02 s
    static int64_t frameCount();
    static bool InFixedStep();

private:
    friend class Runtime;
    static void Reset();
    static void BeginFrame(float realDelta);
    static void EnterFixed(bool inFixed);
};

}  // namespace engine
