/*
 * Takes the window out of the view when registered; a view holding another type leaves the handle
 * empty.
 */
#include "game/battle_ui/BattleResultMediator.h"

#include "framework/app/ui/UIWindow.h"

namespace game {

BattleResultMediator::BattleResultMediator(const std::any& view) : Mediator(NAME, view) {}

void BattleResultMediator::OnRegister() {
    const auto* view = std::any_cast<UIWindow*>(&ViewComponent());
    window = engine::Handle<UIWindow>(view ? *view : nullptr);
}

}  // namespace game
