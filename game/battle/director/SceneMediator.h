#pragma once

#include "engine/core/Handle.h"
#include "engine/mvc/Mediator.h"
#include "framework/app/entity/Entity.h"

#include <any>
#include <string>
#include <vector>

namespace game {

class SceneComponent;
class SceneProxy;

// The mediator of a running level: builds the scene entity with the level director and the
// task component on the spawned template, and routes the level's notifications to the
// director. No battle rules of its own.
class SceneMediator : public engine::Mediator {
public:
    static constexpr const char* NAME = "Game.SceneMediator";
    static constexpr const char* SPECIAL_SKILL = "SPECIAL_SKILL";
    static constexpr const char* BATTLE_RESULT_REQUEST = "BATTLE_RESULT_REQUEST";
    static constexpr const char* DETECTION_ZOMBIECRAZE = "DETECTION_ZOMBIECRAZE";
    static constexpr const char* STRTLEVELTIMER = "STRTLEVELTIMER";
    static constexpr const char* DirectorClass = "Game.SceneComponent";
    static constexpr const char* TaskMediatorName = "TaskMediator";
    static constexpr const char* TaskComponentClass = "Game.TaskComponent";
    static constexpr const char* OutOfSight = "点 全部 在视野以内";

    engine::Handle<Entity> sceneEntity;
    SceneComponent* scene = nullptr;
    SceneProxy* sceneProxy = nullptr;

    explicit SceneMediator(const std::any& view);

    std::vector<std::string> ListNotificationInterests() const override;
    void HandleNotification(const engine::Notification& notification) override;
    void OnRegister() override;
    void OnRemove() override;

private:
    SceneComponent* Director() const;
};

}  // namespace game
