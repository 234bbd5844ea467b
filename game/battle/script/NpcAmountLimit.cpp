/*
 * Compares the level's entity count with a limit read from the global configuration at load.
 */
#include "game/battle/script/NpcAmountLimit.h"

#include "engine/mvc/Facade.h"
#include "game/battle/state/SceneProxy.h"
#include "game/data/profile/GlobalDataProxy.h"

namespace game {

void NpcAmountLimit::DeclareFields(engine::bt::TaskFields& fields) {
    fields.Add("countLimit", countLimit);
}

void NpcAmountLimit::OnAwake() {
    SceneConditional::OnAwake();
    // The value written in the tree survives only when this proxy is not found.
    if (auto* global = Facade().RetrieveProxy<GlobalDataProxy>(GlobalDataProxy::NAME))
        countLimit = global->GetGoldChallengeCfg().maxNpcNum;
}

engine::bt::TaskStatus NpcAmountLimit::OnUpdate() {
    using engine::bt::TaskStatus;
    if (!sceneProxy) return TaskStatus::Failure;
    // Strict: at a limit of 10, 9 entities pass and 10 fail.
    return countLimit > sceneProxy->GetEntityAmount() ? TaskStatus::Success : TaskStatus::Failure;
}

}  // namespace game
