#pragma once

#include "framework/app/entity/ComponentSystem.h"
#include "game/battle/director/SceneComponent.h"
#include "game/battle/director/ZombieCrazeComponent.h"

namespace game {

// Runs the zombie craze on the level's own entity, the one that also holds the director.
class ZombieCrazeSystem
    : public ComponentSystem<ZombieCrazeSystem, ZombieCrazeComponent, SceneComponent> {
public:
    void OnUpdate(int index, Entity* entity, ZombieCrazeComponent* craze,
                  SceneComponent* director) override {
        (void)index;
        (void)entity;
        craze->OnUpdata(director);
    }
};

}  // namespace game
