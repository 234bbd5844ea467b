#pragma once

#include "engine/core/Handle.h"
#include "engine/mvc/Mediator.h"
#include "framework/app/entity/Entity.h"

#include <any>

namespace game {

class TestSceneComponent;

// The developer test level's mediator: a TestSceneComponent on the spawned test template.
class TestingMediator : public engine::Mediator {
public:
    static constexpr const char* NAME = "Game.TestingMediator";

    engine::Handle<Entity> sceneEntity;
    TestSceneComponent* scene = nullptr;

    explicit TestingMediator(const std::any& view);

    void OnRegister() override;
    void OnRemove() override;
};

}  // namespace game
