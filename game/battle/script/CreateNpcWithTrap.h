#pragma once

#include "game/battle/script/SceneAction.h"

#include <string>

namespace game {

// Asks once for the NPC of a trap point; later runs answer Failure.
class CreateNpcWithTrap : public SceneAction {
public:
    std::string trapName;

    void DeclareFields(engine::bt::TaskFields& fields) override;
    void OnAwake() override { canCreate = true; }
    engine::bt::TaskStatus OnUpdate() override;

private:
    bool canCreate = true;
};

}  // namespace game
