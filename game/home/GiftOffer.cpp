/*
 * Picks the gift to offer by walking the ids from lowest to highest and returning the first whose
 * limit type still allows it. The walk can add missing limit records to the character, so asking
 * is not a pure read. EventText is a separate helper that finishes the text built by EventList.
 */
#include "game/home/GiftOffer.h"

#include "engine/core/Log.h"
#include "game/data/profile/CharacterProxy.h"
#include "game/data/tables/DataTableProxy.h"
#include "game/data/tables/GameConsts.h"
#include "game/data/tables/ShopConfigDataVO.h"

#include <algorithm>

namespace game {

int GiftOffer::GetShowGift(CharacterProxy& character, DataTableProxy& tables,
                           std::vector<int> shopConfigDataVOs) {
    // A copy is sorted: the configuration's own lists keep their order.
    std::sort(shopConfigDataVOs.begin(), shopConfigDataVOs.end());
    for (int id : shopConfigDataVOs) {
        const ShopConfigDataVO* row =
            tables.GetVO<ShopConfigDataVO>(GameConsts::DataTable::Shop, id);
        if (!row) {
            // Our fix: no limit record is made for a commodity the shop does not have.
            engine::Log::Error("GiftOffer::GetShowGift: no Shop_C row {}", id);
            continue;
        }
        std::vector<ShopLimitData>* limits = character.ShopLimitData();
        // Without a limit list no id can be judged, so the whole search ends with no offer.
        if (!limits) return 0;
        auto find = [&] {
            return std::find_if(limits->begin(), limits->end(),
                                [id](const ShopLimitData& l) { return l.commodityId == id; });
        };
        if (find() == limits->end()) character.AddShopLimitData(id, row->LimitNum);
        // Searched again because adding a record may move the vector's storage and leave an
        // earlier iterator dangling.
        auto limit = find();
        if (limit == limits->end()) continue;
        switch (row->LimitType) {
            case ShopLimitType::EveryDayLimit:
            case ShopLimitType::ThreeDayLimit:
                if (limit->limitTimes != 0) return id;
                break;
            case ShopLimitType::Forever:
                // This asks one question of the character, not of the limit record, so it has the
                // same answer for each id of this type.
                if (!character.IsReceivedFirstPay()) return id;
                break;
            case ShopLimitType::NoLimit:
                break;
        }
    }
    return 0;
}

std::string GiftOffer::EventText(const std::string& json) {
    std::string out = "\"" + json + "\"";
    // Replaces colons inside string values too, and inner quotes are not escaped: [{"id":5}]
    // becomes "[{"id"=5}]", outer quotes included.
    std::replace(out.begin(), out.end(), ':', '=');
    return out;
}

}  // namespace game
