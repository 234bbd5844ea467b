#pragma once

#include "game/battle/script/SceneAction.h"

#include <string>
#include <vector>

namespace game {

// Waves spawned at points out of the player's sight; the director picks the points.
class CreateWithPointRandom : public SceneAction {
public:
    std::string pointName;
    std::string npcId;
    int waveCount = 0;
    float intervalTime = 0;  // seconds
    float distance = 0;

    void DeclareFields(engine::bt::TaskFields& fields) override;
    void OnAwake() override;
    engine::bt::TaskStatus OnUpdate() override;

private:
    std::vector<std::string> points;
    std::vector<int> npcIds;
    int personWavaCount = 1;
    float timer = 0;
};

}  // namespace game
