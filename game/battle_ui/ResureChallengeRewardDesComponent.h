#pragma once

#include "framework/app/ui/UIComponent.h"

#include <utility>
#include <vector>

namespace engine {
class Template;
}

namespace game {

class CharacterProxy;
class DataTableProxy;

// The reward strip of a rescue challenge: one cell per reward of the current difficulty; each
// hostage death greys the last cell still available.
class ResureChallengeRewardDesComponent : public UIComponent {
public:
    engine::Template* reward = nullptr;                      // one cell, "RewardItem"
    std::vector<std::pair<int, bool>> rewardStatus;          // sibling index -> still available
    std::vector<engine::Handle<engine::SceneObject>> cells;  // spawned, to recycle
    DataTableProxy* dataProxy = nullptr;
    CharacterProxy* charProxy = nullptr;

    void OnCreate(engine::SceneObject* object, std::any data) override;
    void OnDelete() override;
    void OnMonsterDie();
};

}  // namespace game
