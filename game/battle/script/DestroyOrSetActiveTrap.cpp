/*
 * Takes the id out of the trap's name at load, then sends the full name out on the first run if
 * that id is at least 1.
 */
#include "game/battle/script/DestroyOrSetActiveTrap.h"

#include "engine/mvc/Facade.h"
#include "game/data/utils/ConvertUtils.h"

namespace game {

void DestroyOrSetActiveTrap::DeclareFields(engine::bt::TaskFields& fields) {
    fields.Add("trapName", trapName);
    fields.Add("isDestroy", isDestroy);
}

void DestroyOrSetActiveTrap::OnAwake() {
    // The id ends at a second underscore when there is one, so "trap_12" and "trap_12_b" both give
    // "12".
    const size_t underscore = trapName.find('_');
    std::string idPart;
    if (underscore != std::string::npos) {
        const size_t next = trapName.find('_', underscore + 1);
        idPart = trapName.substr(
            underscore + 1, next == std::string::npos ? std::string::npos : next - underscore - 1);
    }
    npcId = ConvertUtils::ToInt(idPart);
    canAction = true;
}

engine::bt::TaskStatus DestroyOrSetActiveTrap::OnUpdate() {
    if (canAction && npcId >= 1) {
        Facade().SendNotification(DESTROY_TARP, trapName);
        canAction = false;
    }
    return engine::bt::TaskStatus::Success;
}

}  // namespace game
