#pragma once

#include "engine/bt/Task.h"

namespace engine {
class Facade;
}

namespace game {

class SceneProxy;

// Base of the level script's conditions: the level state, fetched by the load hook.
class SceneConditional : public engine::bt::Conditional {
public:
    SceneProxy* sceneProxy = nullptr;

    static engine::Facade& Facade();
    void OnAwake() override;
};

}  // namespace game
