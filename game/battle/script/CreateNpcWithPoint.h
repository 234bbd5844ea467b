#pragma once

#include "game/battle/script/SceneAction.h"

#include <string>
#include <vector>

namespace game {

// Waves of NPCs at named points, each point on its own clock; the lists run in parallel.
// The wave state lives in the task, so later runs go on with the waves.
class CreateNpcWithPoint : public SceneAction {
public:
    std::string pointName;
    std::string npcId;
    std::string waveCount;
    std::string intervalTime;  // seconds
    std::string range;

    void DeclareFields(engine::bt::TaskFields& fields) override;
    void OnAwake() override;
    engine::bt::TaskStatus OnUpdate() override;

private:
    std::vector<std::string> points;
    std::vector<int> npcIds;
    std::vector<int> waves;
    std::vector<float> intervals;
    std::vector<float> ranges;
    std::vector<int> waveIndex;
    std::vector<float> timer;
};

}  // namespace game
