#pragma once

#include "engine/core/Handle.h"
#include "engine/mvc/Mediator.h"

namespace game {

class UIWindow;

// The battle result's mediator: keeps its window and listens to nothing.
class BattleResultMediator : public engine::Mediator {
public:
    static constexpr const char* NAME = "Game.BattleResultMediator";

    explicit BattleResultMediator(const std::any& view);
    void OnRegister() override;

    engine::Handle<UIWindow> window;
};

}  // namespace game
