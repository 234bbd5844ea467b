/*
 * Finds a commodity's records in the profile, picks the chest its next purchase gives, and sends
 * out the opening command and the analytics event. The finders return pointers straight into the
 * profile's vectors, so a caller's write changes the profile, and a pointer must not be kept
 * across anything that grows or reorders those vectors. Nothing here holds state, and a missing
 * proxy, list or table row is answered with null, zero or false rather than an error.
 */
#include "game/shop/ShopRecords.h"

#include "engine/mvc/Notifier.h"
#include "game/data/profile/CharacterProxy.h"
#include "game/data/tables/DataTableProxy.h"
#include "game/data/tables/GameConsts.h"
#include "game/data/tables/ItemConfigData.h"
#include "game/data/ui/OpenPackCommandParam.h"
#include "game/platform/EventValues.h"
#include "game/platform/PlatformManager.h"
#include "game/shop/OpenPackCommand.h"

#include <algorithm>

namespace game {

ShopLimitData* ShopRecords::FindLimit(const CharacterProxy* charProxy, int commodityId) {
    std::vector<ShopLimitData>* limits = charProxy ? charProxy->ShopLimitData() : nullptr;
    if (!limits) return nullptr;
    auto it = std::find_if(limits->begin(), limits->end(),
                           [&](const ShopLimitData& d) { return d.commodityId == commodityId; });
    return it == limits->end() ? nullptr : &*it;
}

ShopSpecialLimitData* ShopRecords::FindSpecial(const CharacterProxy* charProxy, int commodityId) {
    std::vector<ShopSpecialLimitData>* specials =
        charProxy ? charProxy->ShopSpecialLimitData() : nullptr;
    if (!specials) return nullptr;
    auto it = std::find_if(specials->begin(), specials->end(), [&](const ShopSpecialLimitData& d) {
        return d.commodityId == commodityId;
    });
    return it == specials->end() ? nullptr : &*it;
}

int ShopRecords::NextChestItem(const ShopConfigDataVO& vo, const ShopSpecialLimitData* special) {
    // specialIndex counts from 0 while the map's keys start at 1: with three special chests, index
    // 0 gives key 1, index 2 gives key 3, and index 3 falls through to the first item.
    if (special && special->specialIndex < vo.SpecialBuy.size())
        return vo.SpecialBuy.Get(special->specialIndex + 1);
    return vo.ItemID.Get(1);
}

void ShopRecords::OpenChest(engine::Notifier& sender, DataTableProxy* dataProxy, int chestItemId) {
    const auto* row =
        dataProxy ? dataProxy->GetVO<ItemConfigData>(GameConsts::DataTable::Item, chestItemId)
                  : nullptr;
    OpenPackCommandParam param;
    // A chest item without a table row still sends the command, with pack id 0.
    param.packId = row ? row->OpenPack : 0;
    param.chest.id = chestItemId;
    param.chest.amount = 1;
    param.chest.timestamp = 0;
    sender.SendNotification(OpenPackCommand::NAME, param);
}

void ShopRecords::TrackShopEvent(const CharacterProxy* charProxy, int commodityId) {
    EventValues values;
    values.Add("af_shop_id", commodityId);
    values.Add("af_shop_stageid", charProxy ? charProxy->Stage() : 0);
    values.Add("af_purchase", charProxy && charProxy->IsPurchaseUser());
    if (PlatformManager* platform = PlatformManager::instance())
        platform->trackRichEvent("af_shop", values);
}

}  // namespace game
