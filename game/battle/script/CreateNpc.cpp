/*
 * Sends one NPC request per update and answers Success without waiting for the NPC to appear.
 */
#include "game/battle/script/CreateNpc.h"

#include "engine/mvc/Facade.h"
#include "game/battle/script/CreateNpcParams.h"
#include "game/data/utils/ConvertUtils.h"

namespace game {

void CreateNpc::DeclareFields(engine::bt::TaskFields& fields) {
    fields.Add("pointName", pointName);
    fields.Add("npcId", npcId);
}

engine::bt::TaskStatus CreateNpc::OnUpdate() {
    // The 1 is the spawn range; index stays 0, as only hostages are numbered.
    Facade().SendNotification(CREATE_NPC_WITH_POINT,
                              CreateNpcWithPointParam{ConvertUtils::ToInt(npcId), 1, 0}, pointName);
    return engine::bt::TaskStatus::Success;
}

}  // namespace game
