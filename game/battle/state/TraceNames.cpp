/*
 * Builds the short labels that timeline lines use for fighters and pickups. Both functions look up
 * what they need through the facade on each call and keep nothing between calls. Each falls back
 * step by step when a proxy, record or table row is missing, so a label still comes out early in
 * the run or for something already gone.
 */
#include "game/battle/state/TraceNames.h"

#include "engine/mvc/Facade.h"
#include "game/battle/state/BattlePropertyVO.h"
#include "game/battle/state/BattleProxy.h"
#include "game/data/tables/DataTableProxy.h"
#include "game/data/tables/DropItem.h"
#include "game/data/tables/GameConsts.h"
#include "game/data/tables/ItemConfigData.h"
#include "game/data/tables/NpcConfigData.h"

#include <fmt/format.h>

#include <filesystem>

namespace game {

std::string TraceNames::Fighter(const std::string& uid) {
    // Tries the player first, then the template's file name, then the npc id, then the bare uid. A
    // template path ending in "Boss01.prefab" with uid "ab12cd" gives "Boss01#ab12".
    engine::Facade& facade = engine::Facade::Instance();
    const auto* battle = facade.RetrieveProxy<BattleProxy>(BattleProxy::NAME);
    // The empty test comes first, so a blank uid can't match a player uid that is still blank.
    if (battle && !uid.empty() && uid == battle->PlayerUid()) return "hero";
    // A uid shorter than four characters is taken whole, and an empty one gives an empty string.
    const std::string shortUid = uid.substr(0, 4);
    const BattlePropertyVO* vo = battle ? battle->GetProperty(uid) : nullptr;
    auto* tables = facade.RetrieveProxy<DataTableProxy>(DataTableProxy::NAME);
    const NpcConfigData* row =
        vo && tables ? tables->GetVO<NpcConfigData>(GameConsts::DataTable::NPC, vo->npcId)
                     : nullptr;
    if (row && !row->templatePath.empty())
        return std::filesystem::path(row->templatePath).stem().string() + "#" + shortUid;
    if (vo) return fmt::format("npc{}#{}", vo->npcId, shortUid);
    return shortUid.empty() ? std::string("?") : shortUid;
}

std::string TraceNames::Pickup(const DropItem& item) {
    auto* tables = engine::Facade::Instance().RetrieveProxy<DataTableProxy>(DataTableProxy::NAME);
    std::string name = item.vo && tables ? tables->GetLocalization(item.vo->NameId) : "";
    // Reached without a row, without tables or with an empty translation; only the first of these
    // has to fall back to the item's own text.
    if (name.empty()) name = item.vo ? fmt::format("item{}", item.type) : item.ToString();
    // Weapon and buff pools carry the item id where others carry the amount.
    const bool oneThing = item.type == static_cast<int>(ItemType::WEAPON) ||
                          item.type == static_cast<int>(ItemType::BUFF);
    return fmt::format("{} x{}", name, oneThing ? 1 : item.item);
}

}  // namespace game
