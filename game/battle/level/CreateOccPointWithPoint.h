#pragma once

#include "game/battle/level/SceneAction.h"

#include <string>
#include <vector>

namespace game {

// Occupy points ("Occupy_C" ids) at named points, asked for once.
class CreateOccPointWithPoint : public SceneAction {
public:
    std::string pointName;
    std::string occId;

    void DeclareFields(engine::bt::TaskFields& fields) override;
    void OnAwake() override;
    engine::bt::TaskStatus OnUpdate() override;

private:
    std::vector<std::string> points;
    std::vector<int> ids;
    bool isComplete = false;
};

}  // namespace game
