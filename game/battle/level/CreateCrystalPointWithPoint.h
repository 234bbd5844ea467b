#pragma once

#include "game/battle/level/SceneAction.h"

#include <string>
#include <vector>

namespace game {

// Gene crystals ("GeneCrystal_C" ids) at named points, asked for once.
class CreateCrystalPointWithPoint : public SceneAction {
public:
    std::string pointName;
    std::string crystalId;

    void DeclareFields(engine::bt::TaskFields& fields) override;
    void OnAwake() override;
    engine::bt::TaskStatus OnUpdate() override;

private:
    std::vector<std::string> points;
    std::vector<int> ids;
    bool isComplete = false;
};

}  // namespace game
