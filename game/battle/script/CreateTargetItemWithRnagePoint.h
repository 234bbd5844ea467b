#pragma once

#include "game/battle/script/SceneAction.h"

#include <string>
#include <vector>

namespace game {

// A target item at one of the named points out of the player's sight, asked for once.
class CreateTargetItemWithRnagePoint : public SceneAction {
public:
    std::string pointName;
    int itemId = 0;
    float distance = 0;

    void DeclareFields(engine::bt::TaskFields& fields) override;
    void OnAwake() override;
    engine::bt::TaskStatus OnUpdate() override;

private:
    std::vector<std::string> points;
    bool isLoaded = false;
};

}  // namespace game
