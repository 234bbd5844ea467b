#pragma once

#include "engine/core/Handle.h"
#include "framework/app/entity/ComponentSystem.h"
#include "game/battle/objectives/GetCreatePointerTargetsComponent.h"

#include <glm/vec3.hpp>

#include <string>
#include <vector>

namespace game {

class BattleProxy;
class PointerDataProxy;
class SceneProxy;

// Drops stale arrow candidates and gives the best candidates an arrow, up to the settings'
// limit; notes whether some candidate is in view for the arrow system.
class GetCreatePointerTargetsSystem
    : public ComponentSystem<GetCreatePointerTargetsSystem, GetCreatePointerTargetsComponent> {
public:
    float intervalTime = 1;  // not read
    float timer = 1;         // not read
    bool weakHintSwitch = false;
    float waitingTimer = 0;  // seconds waited without a candidate in view
    bool canCreate = true;
    // Candidates to drop after the pass, by their entity: a pass may free entities.
    std::vector<engine::Handle<Entity>> stayDestroyComponent;
    std::vector<Entity*> canAddComponentList;
    PointerDataProxy* pointerProxy = nullptr;
    BattleProxy* battleProxy = nullptr;
    SceneProxy* sceneProxy = nullptr;

    void PreUpdate(float delta) override;
    void OnUpdate(int index, Entity* entity, GetCreatePointerTargetsComponent* component) override;
    void PostUpdate(float delta) override;

    // In front of the main camera and inside its viewport.
    static bool IsInView(const glm::vec3& worldPos);

private:
    Entity* Player() const;
    void SortCandidates(bool collect);

    // Held by handle and GUID: the next level's player is another pooled entity.
    engine::Handle<Entity> playerEntity;
    std::string playerGuid;
    bool passRuns = false;  // this frame's pass found its settings and the player
};

}  // namespace game
