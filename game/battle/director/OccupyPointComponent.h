#pragma once

#include "engine/core/Handle.h"
#include "framework/app/entity/BaseComponent.h"

#include <string>

namespace game {

class CharacterProxy;
class OccupyDataVO;
class OccupyProxy;
class SceneComponent;
class SceneProxy;

// Scores one occupy point on the fixed step: the player inside (at most `radius` away) adds
// the profile's occupy score once a second; enemies strictly inside slow, stop or reverse it.
class OccupyPointComponent : public BaseComponent {
public:
    OccupyProxy* occupyProxy = nullptr;
    CharacterProxy* characterProxy = nullptr;
    SceneProxy* sceneProxy = nullptr;
    SceneComponent* sceneComponent = nullptr;  // the level director, the userdata at attach
    engine::Handle<Entity> playerEntity;
    int mCount = 0;   // enemies inside the zone
    float timer = 0;  // seconds since the last score step

    void OnAttach(Entity* e, const std::any& userdata) override;
    void OnDetach(Entity* e) override;

    // The record, read by uid each time: the proxy may drop it with the level.
    OccupyDataVO* occData() const;
    void GetInRangeMonster();
    int GetInRadiusMonsterCount(float radius) const;
    void PlayerInRadius(float radius);
    void DetectionScore();
    void OnScoreChange_Stop(OccupyDataVO& dataVO);
    void OnScoreChange_Retard(OccupyDataVO& dataVO);
    void OnScoreChange_Reverse(OccupyDataVO& dataVO);

private:
    int PlayerScore() const;
    std::string uid;
};

}  // namespace game
