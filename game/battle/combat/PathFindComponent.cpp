/*
 * Picks whom an enemy walks to and holds the state that PathFindingSystem works on. Attaching
 * finds the proxies and the battle record, then chooses a first target; RefreshTarget later
 * replaces one that is gone or dead.
 */
#include "game/battle/combat/PathFindComponent.h"

#include "engine/mvc/Facade.h"
#include "game/battle/combat/CombatRules.h"
#include "game/battle/state/BattleProxy.h"
#include "game/battle/state/SceneProxy.h"
#include "game/data/tables/DataTableProxy.h"
#include "game/data/tables/NpcConfigData.h"

#include <glm/geometric.hpp>

namespace game {

void PathFindComponent::OnAttach(Entity* e, const std::any& userdata) {
    BaseComponent::OnAttach(e, userdata);
    timer = 0;
    target.Reset();
    pathPoints.clear();
    auto& facade = engine::Facade::Instance();
    battleProxy = facade.RetrieveProxy<BattleProxy>(BattleProxy::NAME);
    sceneProxy = facade.RetrieveProxy<SceneProxy>(SceneProxy::NAME);
    tableProxy = facade.RetrieveProxy<DataTableProxy>(DataTableProxy::NAME);
    monsterData = CombatRules::RecordFrom(userdata);
    if (!monsterData && battleProxy && e) monsterData = battleProxy->GetProperty(e->GUID);
    // Without a record no target is chosen, and InitTarget keeps returning early for as long as
    // monsterData is null.
    if (!monsterData) return;
    interval = 0.5f;
    stopDistance = monsterData->atkRange.Value();
    InitTarget();
}

void PathFindComponent::OnDetach(Entity* e) {
    target.Reset();
    stopDistance = 0;
    pathPoints.clear();
    monsterData = nullptr;
    BaseComponent::OnDetach(e);
}

void PathFindComponent::InitTarget() {
    if (!monsterData || !sceneProxy) return;
    const NpcConfigData* row =
        tableProxy ? tableProxy->GetVO<NpcConfigData>("NpcConfig_C", monsterData->npcId) : nullptr;
    if (row && row->targetType == NpcType::Hostage) {
        if (Entity* hostage = GetNeerHostageTarget(sceneProxy->GetAliveHostageEntity()))
            target = hostage;
        // Returns even when no hostage was found, so a hostage hunter never turns to the player.
        return;
    }
    target = sceneProxy->Player();
}

void PathFindComponent::RefreshTarget() {
    if (Entity* current = target.Get()) {
        const BattlePropertyVO* vo =
            battleProxy ? battleProxy->GetProperty(current->GUID) : nullptr;
        // A target with no battle record counts as dead here and is chosen anew.
        if (vo && vo->IsAlive()) return;
    }
    InitTarget();
}

Entity* PathFindComponent::GetNeerHostageTarget(const std::vector<Entity*>& list) const {
    if (!entity) return nullptr;
    Entity* best = nullptr;
    float bestDistance = 0;
    for (Entity* candidate : list) {
        const float d = glm::distance(entity->Position(), candidate->Position());
        // The test for no best yet lets the first candidate in, as bestDistance starts at 0.
        // Distances 7, 4, 4 pick the second entry, because an equal distance does not replace it.
        if (!best || d < bestDistance) {
            best = candidate;
            bestDistance = d;
        }
    }
    return best;
}

}  // namespace game
