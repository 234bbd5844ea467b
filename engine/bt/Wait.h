#pragma once

#include "engine/bt/Task.h"

namespace engine::bt {

// Running for `waitTime` seconds of game time from its start, then Success.
class Wait : public Action {
public:
    SharedFloat waitTime;

    void DeclareFields(TaskFields& fields) override { fields.Add("waitTime", waitTime); }
    void OnStart() override { elapsed = 0; }
    TaskStatus OnUpdate() override;

private:
    float elapsed = 0;  // seconds
};

}  // namespace engine::bt
