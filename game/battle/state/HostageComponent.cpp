/*
 * Runs a hostage's contact, death and win reactions on top of proxies fetched at attach.
 * Interactive and OnVictory look the record up again and then the NPC row by its npcId, whose
 * dialogue ids go to the story proxy. The scene proxy calls OnMonsterDie and OnVictory, and reads
 * interactived to tell whether a hostage has been reached.
 */
#include "game/battle/state/HostageComponent.h"

#include "engine/mvc/Facade.h"
#include "engine/scene/Layers.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "framework/app/entity/Entity.h"
#include "framework/kit/AutoRecycle.h"
#include "framework/kit/SceneObjectExtensions.h"
#include "framework/kit/SceneObjectPool.h"
#include "game/battle/state/BattlePropertyVO.h"
#include "game/battle/state/BattleProxy.h"
#include "game/battle/state/IPlotProxy.h"
#include "game/data/tables/DataTableProxy.h"
#include "game/data/tables/GameConsts.h"
#include "game/data/tables/NpcConfigData.h"

#include <vector>

namespace game {

void HostageComponent::OnAttach(Entity* e, const std::any& userdata) {
    BaseComponent::OnAttach(e, userdata);
    engine::Facade& f = engine::Facade::Instance();
    battleProxy = f.RetrieveProxy<BattleProxy>(BattleProxy::NAME);
    dataProxy = f.RetrieveProxy<DataTableProxy>(DataTableProxy::NAME);
    // Fetched by name and cast to the interface; when the proxy is absent or of another type this
    // stays null and ShowDialog does nothing.
    plotProxy = dynamic_cast<IPlotProxy*>(f.RetrieveProxy("Game.PlotProxy"));
    interactived = false;
    npcData = Record();
}

void HostageComponent::OnDetach(Entity* e) {
    npcData = nullptr;
    BaseComponent::OnDetach(e);
}

BattlePropertyVO* HostageComponent::Record() const {
    return battleProxy && entity ? battleProxy->GetProperty(entity->GUID) : nullptr;
}

void HostageComponent::ShowDialog(int dialogId) {
    if (dialogId != 0 && plotProxy)
        plotProxy->ShowPlotDialogWindow(dialogId, PlotDialogType::InGame);
}

void HostageComponent::Interactive() {
    if (interactived) return;
    // Set before the dialogue and the notification, so a receiver that calls back in returns at
    // once. It also stays set when there is no record.
    interactived = true;
    npcData = Record();
    if (!npcData || !entity) return;
    const NpcConfigData* row =
        dataProxy ? dataProxy->GetVO<NpcConfigData>(GameConsts::DataTable::NPC, npcData->npcId)
                  : nullptr;
    if (row) ShowDialog(row->interaction);
    // A copy, because the check after the notification must still have the old uid to compare
    // with.
    const std::string uid = entity->GUID;
    SendNotification(ONINTERACTION, uid);
    // The dialogue or a receiver may have ended the level and freed the entity.
    if (!entity || entity->GUID != uid) return;
    engine::Transform* body = entity->transform();
    engine::Transform* glow = body ? body->Find(SpawnGlow) : nullptr;
    if (glow) SceneObjectExtensions::GetOrAddComponent<AutoRecycle>(glow->sceneObject(), true);
}

void HostageComponent::OnMonsterDie() {
    engine::SceneObject* object = entity ? entity->sceneObject() : nullptr;
    if (!object) return;
    const int ignore = engine::Layers::NameToLayer("Ignore Raycast");
    if (ignore >= 0) object->SetLayerRecursively(ignore);
    // The layer change above applies to every hostage with a scene object; only one with a
    // rigidbody also gives its EffPoint children back to the pool.
    if (!entity->rigidbody()) return;
    engine::Transform* point = object->transform().Find("EffPoint");
    if (!point) return;
    // Copied first: recycling re-parents the children away.
    const std::vector<engine::Transform*> children = point->Children();
    for (engine::Transform* child : children) SceneObjectPool::Recycle(child->sceneObject());
}

void HostageComponent::OnVictory() {
    npcData = Record();
    if (!npcData || !dataProxy) return;
    const NpcConfigData* row =
        dataProxy->GetVO<NpcConfigData>(GameConsts::DataTable::NPC, npcData->npcId);
    if (row) ShowDialog(row->interactionEnd);
}

}  // namespace game
