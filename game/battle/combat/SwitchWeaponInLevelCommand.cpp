/*
 * Turns an item id into a weapon change on the player's hand. It finds the living player by GUID,
 * then the weapon mount under its model, then the item row, and touches the hand only when all of
 * them are there. A missing proxy or entity manager ends it silently; the other failures are
 * logged.
 */
#include "game/battle/combat/SwitchWeaponInLevelCommand.h"

#include "engine/core/Log.h"
#include "engine/mvc/Facade.h"
#include "engine/scene/SceneObject.h"
#include "framework/app/entity/EntityManager.h"
#include "game/battle/combat/HandPointWrapper.h"
#include "game/battle/state/BattleProxy.h"
#include "game/data/tables/DataTableProxy.h"
#include "game/data/tables/GameConsts.h"
#include "game/data/tables/ItemConfigData.h"

namespace game {

void SwitchWeaponInLevelCommand::Execute(const engine::Notification& notification) {
    const int* itemId = notification.BodyAs<int>();
    if (!itemId) {
        engine::Log::Error("SwitchWeaponInLevelCommand: the body is not an item id");
        return;
    }
    engine::Facade& f = engine::Facade::Instance();
    auto* battle = f.RetrieveProxy<BattleProxy>(BattleProxy::NAME);
    auto* tables = f.RetrieveProxy<DataTableProxy>(DataTableProxy::NAME);
    EntityManager* entities = EntityManager::Instance();
    if (!battle || !tables || !entities) return;
    const std::string uid = battle->PlayerUid();
    // The IsAlive test means a dead player gets no weapon, even if the entity is still listed.
    Entity* player =
        entities->FindEntity([&uid](Entity* e) { return e->IsAlive && e->GUID == uid; });
    engine::SceneObject* model = player ? player->sceneObject() : nullptr;
    HandPointWrapper* wrapper = model ? model->GetComponentInChildren<HandPointWrapper>() : nullptr;
    HandPoint* hand = wrapper ? wrapper->self : nullptr;
    if (!hand) {
        engine::Log::Warning("SwitchWeaponInLevelCommand: the player has no weapon mount");
        return;
    }
    const ItemConfigData* row = tables->GetVO<ItemConfigData>(GameConsts::DataTable::Item, *itemId);
    // The empty test comes first so that Get(1) is read only from a filled row; a weapon id of 0
    // counts as no weapon.
    if (!row || row->EffectParams.empty() || row->EffectParams.Get(1) == 0) {
        engine::Log::Error("文件中不存在ID 为 : {0} 的配置项！", *itemId);
        return;
    }
    hand->SwitchWeapon(row->EffectParams.Get(1), row->EffectParams.Get(2),
                       row->EffectParams.Get(3));
}

}  // namespace game
