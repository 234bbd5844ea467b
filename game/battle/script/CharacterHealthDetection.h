#pragma once

#include "game/battle/script/SceneConditional.h"

#include <string>

namespace game {

class BattlePropertyVO;
class BattleProxy;

// Health of the player or of a named enemy: at most `minHealth` percent of its maximum, or
// dead. An enemy that is not registered counts as passed.
class CharacterHealthDetection : public SceneConditional {
public:
    float minHealth = 0;
    bool isPercentage = false;
    bool detectionPlayer = false;
    std::string groupName;
    std::string alias_npcId;

    void DeclareFields(engine::bt::TaskFields& fields) override;
    void OnAwake() override;
    void OnStart() override;
    engine::bt::TaskStatus OnUpdate() override;

private:
    BattleProxy* battleProxy = nullptr;
    BattlePropertyVO* property = nullptr;
};

}  // namespace game
