/*
 * Holds one aura's row and hands its buffs out and back through BattleProxy. HaloSystem decides
 * who gains and loses them and keeps coveredEntities in step; this component reads that list at
 * detach, to take the buffs from whoever still has them.
 */
#include "game/battle/combat/HaloComponent.h"

#include "engine/core/Log.h"
#include "engine/mvc/Facade.h"
#include "framework/app/entity/Entity.h"
#include "game/battle/combat/CombatRules.h"
#include "game/battle/state/BattlePropertyVO.h"
#include "game/battle/state/BattleProxy.h"
#include "game/data/tables/DataTableProxy.h"
#include "game/data/tables/GameConsts.h"

namespace game {

void HaloComponent::OnAttach(Entity* e, const std::any& userdata) {
    BaseComponent::OnAttach(e, userdata);
    coveredEntities.clear();
    haloConfig = {};
    auto& facade = engine::Facade::Instance();
    battleProxy = facade.RetrieveProxy<BattleProxy>(BattleProxy::NAME);
    dataProxy = facade.RetrieveProxy<DataTableProxy>(DataTableProxy::NAME);
    vo = CombatRules::RecordFrom(userdata);
    if (!vo) {
        engine::Log::Warning("HaloComponent::OnAttach: no battle record; the aura gives nothing");
        return;
    }
    // An id of 0 or below means no aura and is not logged. The row stays empty, so AddBuff and
    // RemoveBuff loop over nothing.
    if (vo->haloSkillId <= 0 || !dataProxy) return;
    if (const auto* row =
            dataProxy->GetVO<HaloSkillVO>(GameConsts::DataTable::HaloSkill, vo->haloSkillId))
        haloConfig = *row;
    else
        engine::Log::Error("HaloComponent::OnAttach: no {} row {}",
                           GameConsts::DataTable::HaloSkill, vo->haloSkillId);
}

void HaloComponent::OnDetach(Entity* e) {
    // The list is moved out first, so code reached from RemoveBuff cannot change it during the
    // loop. This has to come before the fields are cleared, as RemoveBuff needs battleProxy and
    // the row.
    const std::vector<std::string> covered = std::move(coveredEntities);
    coveredEntities.clear();
    for (const std::string& uid : covered) RemoveBuff(uid);
    battleProxy = nullptr;
    dataProxy = nullptr;
    vo = nullptr;
    haloConfig = {};
    BaseComponent::OnDetach(e);
}

void HaloComponent::AddBuff(Entity* target) {
    if (!battleProxy || !target) return;
    for (const auto& [key, buffId] : haloConfig.Buff) battleProxy->AddBuff(target, buffId, -1, vo);
}

// Works by uid, not by pointer, so buffs can be taken back from an entity that is no longer at
// hand.
void HaloComponent::RemoveBuff(const std::string& entityUID) {
    if (!battleProxy) return;
    for (const auto& [key, buffId] : haloConfig.Buff) battleProxy->RemoveBuff(entityUID, buffId);
}

}  // namespace game
