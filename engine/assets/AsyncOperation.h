#pragma once

#include "engine/core/Handle.h"

#include <cstdint>

namespace engine {

// Work the engine finishes in the Async phase of a later frame than the one that asked. The
// asker owns the operation; dropping it abandons the work.
class AsyncOperation : public Trackable {
public:
    ~AsyncOperation() override = default;

    bool isDone() const { return done; }
    float progress() const { return progressValue; }
    int priority = 0;  // kept for the caller; the headless engine runs everything in order

protected:
    AsyncOperation();
    // Called once per Async phase from the frame after creation until it returns true.
    virtual bool Advance() = 0;
    void SetProgress(float p) { progressValue = p; }

private:
    friend class AsyncOperations;
    int64_t startFrame = 0;
    float progressValue = 0;
    bool done = false;
};

// The pump behind every AsyncOperation.
class AsyncOperations {
public:
    static int PendingCount();
    static void Install();  // hooks the pump into the frame; also done by the first operation

private:
    friend class AsyncOperation;
    static void Add(AsyncOperation* op);
    static void Pump();
};

}  // namespace engine
