#pragma once

namespace game {

// One unit of work for a MultiThread worker; Process runs on the worker thread.
class ThreadTask {
public:
    virtual ~ThreadTask() = default;
    virtual void Process() = 0;
};

}  // namespace game
