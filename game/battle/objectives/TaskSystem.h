#pragma once

#include "framework/app/entity/ComponentSystem.h"
#include "game/battle/objectives/TaskComponent.h"

namespace game {

// The level tasks' completion check, once per frame.
class TaskSystem : public ComponentSystem<TaskSystem, TaskComponent> {
public:
    float intervalTime = 1;  // not read

    void OnUpdate(int index, Entity* entity, TaskComponent* component) override {
        (void)index;
        (void)entity;
        component->TaskIsComplete();
    }
};

}  // namespace game
