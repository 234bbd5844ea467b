/*
 * Tests one character's health for a level script. OnStart picks the record of the player or of a
 * named group member, and OnUpdate only reads that record, without looking the character up again.
 */
#include "game/battle/script/CharacterHealthDetection.h"

#include "engine/mvc/Facade.h"
#include "game/battle/state/BattlePropertyVO.h"
#include "game/battle/state/BattleProxy.h"
#include "game/battle/state/SceneProxy.h"

namespace game {

void CharacterHealthDetection::DeclareFields(engine::bt::TaskFields& fields) {
    fields.Add("minHealth", minHealth);
    fields.Add("isPercentage", isPercentage);
    fields.Add("detectionPlayer", detectionPlayer);
    fields.Add("groupName", groupName);
    fields.Add("alias_npcId", alias_npcId);
}

void CharacterHealthDetection::OnAwake() {
    SceneConditional::OnAwake();
    battleProxy = Facade().RetrieveProxy<BattleProxy>(BattleProxy::NAME);
}

void CharacterHealthDetection::OnStart() {
    // Cleared first, so a restart whose lookup fails does not test the previous run's record.
    property = nullptr;
    if (!battleProxy) return;
    if (detectionPlayer) {
        property = battleProxy->GetProperty(battleProxy->PlayerUid());
        return;
    }
    Entity* enemy = nullptr;
    if (sceneProxy && sceneProxy->GetGroupNpc(groupName, alias_npcId, enemy) && enemy)
        property = battleProxy->GetProperty(enemy->GUID);
}

engine::bt::TaskStatus CharacterHealthDetection::OnUpdate() {
    using engine::bt::TaskStatus;
    // This also passes when the proxy is missing, in either mode.
    if (!property) return TaskStatus::Success;
    if (isPercentage) {
        // With minHealth 30 and hpMax 2000 the limit is 600, and an hp of exactly 600 passes.
        const double limit = static_cast<double>(minHealth) * property->hpMax.Value() * 0.01;
        return static_cast<double>(property->hp) <= limit ? TaskStatus::Success
                                                          : TaskStatus::Failure;
    }
    return property->playerIsDie ? TaskStatus::Success : TaskStatus::Failure;
}

}  // namespace game
