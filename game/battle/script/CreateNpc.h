#pragma once

#include "game/battle/script/SceneAction.h"

#include <string>

namespace game {

// Asks for one NPC at a named point on every update.
class CreateNpc : public SceneAction {
public:
    std::string pointName;
    std::string npcId;  // text; 0 when it does not parse

    void DeclareFields(engine::bt::TaskFields& fields) override;
    engine::bt::TaskStatus OnUpdate() override;
};

}  // namespace game
