#pragma once

#include "game/battle/script/SceneAction.h"

#include <string>

namespace game {

// Waves of a whole NPC group: Running until the last wave is out.
class CreateNpcWithGroup : public SceneAction {
public:
    std::string groupName;
    int waveCount = 0;
    float intervalTime = 0;  // seconds between waves
    float range = 0;

    void DeclareFields(engine::bt::TaskFields& fields) override;
    void OnAwake() override;
    engine::bt::TaskStatus OnUpdate() override;

private:
    int persentWava = 1;
    float timer = 0;
};

}  // namespace game
