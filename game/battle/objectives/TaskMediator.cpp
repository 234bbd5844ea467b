/*
 * Passes battle notifications on to the level's tasks. The component arrives boxed as the view, is
 * unwrapped at registration and dropped at removal. In between, a notification is matched by name,
 * its body is unboxed and checked, and the component's counters are called.
 */
#include "game/battle/objectives/TaskMediator.h"

#include "engine/mvc/Notification.h"
#include "framework/app/entity/IComponent.h"
#include "game/battle/objectives/TaskComponent.h"
#include "game/battle/state/BattlePropertyVO.h"
#include "game/data/utils/ConvertUtils.h"

#include <cstdint>

namespace game {

namespace {

// Pick-up counts arrive boxed as 64-bit; a plain int is taken too.
int64_t CountOf(const engine::Notification& n) {
    if (const auto* c = n.BodyAs<int64_t>()) return *c;
    if (const auto* c = n.BodyAs<int>()) return *c;
    // A body of neither type still reaches the pick-up handlers, with a count of 0.
    return 0;
}

}  // namespace

TaskMediator::TaskMediator(const std::any& component) : Mediator(NAME, component) {}

void TaskMediator::OnRegister() {
    const std::any& view = ViewComponent();
    // any_cast matches the exact stored type, so a component boxed as IComponent* needs its own
    // test, then a dynamic_cast that gives null for another class.
    if (const auto* c = std::any_cast<IComponent*>(&view))
        taskComponent = dynamic_cast<TaskComponent*>(*c);
    else if (const auto* t = std::any_cast<TaskComponent*>(&view))
        taskComponent = *t;
}

void TaskMediator::OnRemove() {
    taskComponent = nullptr;
}

std::vector<std::string> TaskMediator::ListNotificationInterests() const {
    return {"MONSTER_DIE",         MONSTERDIE_ADDSCORE, "ONPOINTBEOCCUPY",  COLLECTITEM,
            "MISSIONSTATUSCHANGE", "BATTLEEND",         "PICKUPTARGETITEM", STRTLEVELTIMER};
}

void TaskMediator::HandleNotification(const engine::Notification& n) {
    TaskComponent* tasks = taskComponent;
    if (!tasks) return;
    const std::string& name = n.Name();
    if (name == "MONSTER_DIE") {
        const auto* body = n.BodyAs<BattlePropertyVO*>();
        const BattlePropertyVO* vo = body ? *body : nullptr;
        if (!vo) return;
        // Copied so that the third call can still read the uid, whatever the first two do to the
        // record.
        const std::string uid = vo->uid;
        tasks->KillMonsterTypeSuccess(uid);
        tasks->OnMonsterDie(*vo);
        tasks->OnMonsterDieSameWithId(uid);
    } else if (name == "ONPOINTBEOCCUPY") {
        tasks->OnPointOccupy();
    } else if (name == COLLECTITEM) {
        // The item id travels as text in the notification's type, the count in its body.
        tasks->OnPickUpItem(ConvertUtils::ToInt(n.Type()), CountOf(n));
    } else if (name == "PICKUPTARGETITEM") {
        tasks->OnPickUpTargetItem(ConvertUtils::ToInt(n.Type()), CountOf(n));
    } else if (name == "MISSIONSTATUSCHANGE") {
        if (const auto* id = n.BodyAs<int>()) {
            // The pointer settings are switched before the task is received; a body that is not an
            // int skips both calls.
            tasks->OnTaskReviveSwitchPointerProperty(*id);
            tasks->ReciveTask(*id);
        }
    } else if (name == "BATTLEEND") {
        tasks->OnRescuedNpcSuccessfuly();
    }
}

}  // namespace game
