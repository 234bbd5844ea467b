#pragma once

#include "game/battle/script/SceneAction.h"

#include <string>

namespace game {

// Asks once for a trap ("prefix_id") to go; a name whose id is below 1 asks nothing.
class DestroyOrSetActiveTrap : public SceneAction {
public:
    std::string trapName;
    bool isDestroy = true;  // not read

    void DeclareFields(engine::bt::TaskFields& fields) override;
    void OnAwake() override;
    engine::bt::TaskStatus OnUpdate() override;

private:
    int npcId = 0;
    bool canAction = true;
};

}  // namespace game
