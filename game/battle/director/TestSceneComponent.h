#pragma once

#include "game/battle/director/LevelSceneComponent.h"

#include <string>

namespace game {

// The developer test level: the director's points, camera and player, with no level flow (no
// HUD, script, tasks, timers, music or level status). The player takes no damage.
class TestSceneComponent : public LevelSceneComponent {
public:
    static constexpr const char* SET_CLOUD_OPEN = "SET_CLOUD_OPEN";

    void OnAttach(Entity* e, const std::any& userdata) override;
    void OnDetach(Entity* e) override;

    void CreatePlayer();
    void OnPlayerLoaded(Entity* player, const std::any& userdata);
    // Sets the runner up; loads no tree (a developer adds one).
    void InitBTreeToLevel(const std::string& bTreeAsset);

protected:
    void OnPlayerModel(Entity* player, const std::any& userdata) override;
    void OnPlayerModelFailed() override;
};

}  // namespace game
