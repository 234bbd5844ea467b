#pragma once

#include "engine/core/FramePass.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {

// Drives everything on one thread. Engine rooms and the game hook into the passes of
// FramePass.h; tests and the runner call Step with the real seconds the frame took.
class Runtime {
public:
    static Runtime& Get();

    void Step(float realDelta);
    void StepFrames(int frames, float realDelta = 1.0f / 60.0f);
    void StepSeconds(float seconds, float realDelta = 1.0f / 60.0f);

    // Runs `fn` in `pass` every frame; hooks of one pass run in the order they were added.
    int AddHook(FramePass pass, std::string owner, std::function<void()> fn);
    void RemoveHook(int id);

    // Runs once at the end of the current (or next) frame.
    void CallAtEndOfFrame(std::function<void()> fn);

    // Application events, forwarded to whoever listens (scene components, services).
    int AddPauseListener(std::function<void(bool paused)> fn);
    int AddQuitListener(std::function<void()> fn);
    void RemoveListener(int id);
    void SetApplicationPaused(bool paused);
    void Quit();  // tells listeners once; Step keeps working after it for tests
    bool HasQuit() const { return quitting; }

    // For tests in one process: quits, then resets the clocks; listeners for a reset run last.
    int AddResetListener(std::function<void()> fn);
    void Reset();

    FramePhase CurrentPhase() const { return phase; }
    bool InFrame() const { return inFrame; }

private:
    struct Hook {
        int id;
        FramePass pass;
        std::string owner;
        std::function<void()> fn;
        bool removed = false;  // taken out during a walk; erased once the walk ends
    };
    struct Listener {
        int id;
        int kind;  // 0 pause, 1 quit, 2 reset
        std::function<void()> plain;
        std::function<void(bool)> pause;
    };

    void RunPhase(FramePhase p);
    void Insert(Hook hook);

    static constexpr int PhaseCount = static_cast<int>(FramePhase::EndOfFrame) + 1;
    // Per phase, in order. A walk runs the hooks present when it began: one added meanwhile
    // waits in `added` for the walk's end, one removed is only marked.
    std::vector<Hook> hooks[PhaseCount];
    std::vector<Hook> added;
    bool walking = false;
    std::vector<Listener> listeners;
    std::vector<std::function<void()>> endOfFrame;
    float fixedAccumulator = 0;
    int nextId = 1;
    FramePhase phase = FramePhase::Input;
    bool inFrame = false;
    bool quitting = false;
};

}  // namespace engine
