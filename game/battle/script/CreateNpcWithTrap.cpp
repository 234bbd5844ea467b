/*
 * Sends one trap request per awake, using up the flag that OnAwake sets.
 */
#include "game/battle/script/CreateNpcWithTrap.h"

#include "engine/mvc/Facade.h"

namespace game {

void CreateNpcWithTrap::DeclareFields(engine::bt::TaskFields& fields) {
    fields.Add("trapName", trapName);
}

engine::bt::TaskStatus CreateNpcWithTrap::OnUpdate() {
    if (!canCreate) return engine::bt::TaskStatus::Failure;
    // The trap name is the notification's body here, not its type.
    Facade().SendNotification(CREATE_TRAP_WITH_TRAPPOINT, trapName);
    canCreate = false;
    return engine::bt::TaskStatus::Success;
}

}  // namespace game
