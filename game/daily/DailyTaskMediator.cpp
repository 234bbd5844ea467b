/*
 * Passes score notifications on to the daily tasks window while it is open: one refreshes the
 * reward boxes, the other starts the animated change of the score.
 */
#include "game/daily/DailyTaskMediator.h"

#include "game/daily/CommonEffectTaskParam.h"
#include "game/daily/DailyTaskWindow.h"
#include "game/data/profile/CharacterProxy.h"

namespace game {

DailyTaskMediator::DailyTaskMediator(const std::any& view) : Mediator(NAME, view) {}

void DailyTaskMediator::OnRegister() {
    // The cast needs the view boxed as exactly UIWindow*. Any other boxed type leaves window null,
    // and HandleNotification then ignores everything.
    if (const auto* w = std::any_cast<UIWindow*>(&ViewComponent()))
        window = dynamic_cast<DailyTaskWindow*>(*w);
}

std::vector<std::string> DailyTaskMediator::ListNotificationInterests() const {
    return {CharacterProxy::DAILYTASKCURRVALUECHANGE, UPDATEDAILYTASKPOINT};
}

void DailyTaskMediator::HandleNotification(const engine::Notification& n) {
    if (!window || !window->IsOpen) return;
    if (n.Name() == CharacterProxy::DAILYTASKCURRVALUECHANGE) {
        window->UpdateTaskRewardItemBtn();
    } else if (n.Name() == UPDATEDAILYTASKPOINT) {
        // The body holds a gain, so 40 with 20 added animates from 40 to 60.
        if (const auto* p = n.BodyAs<CommonEffectTaskParam>())
            window->UpdateScoreProgress_Effect(p->oriValue, p->oriValue + p->increaseValue);
    }
}

}  // namespace game
