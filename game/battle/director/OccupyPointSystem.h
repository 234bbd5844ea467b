/*
 * Recounts the enemies around a point before scoring it, since the score rules read that count.
 */
#pragma once

#include "framework/app/entity/ComponentSystem.h"
#include "game/battle/director/OccupyPointComponent.h"

namespace game {

// Scores the occupy points on the fixed physics step.
class OccupyPointSystem : public ComponentSystem<OccupyPointSystem, OccupyPointComponent> {
public:
    void OnInitialized() override {
        ComponentSystem::OnInitialized();
        // DetectionScore adds fixedDeltaTime per call, so another update mode would distort its
        // timer.
        updateMode = UpdateMode::FIXED_UPDATE;
    }
    void OnUpdate(int index, Entity* entity, OccupyPointComponent* point) override {
        (void)index;
        (void)entity;
        point->GetInRangeMonster();
        point->DetectionScore();
    }
};

}  // namespace game
