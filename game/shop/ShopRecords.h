#pragma once

#include "game/data/tables/ShopConfigDataVO.h"

namespace engine {
class Notifier;
}

namespace game {

class CharacterProxy;
class DataTableProxy;
struct ShopLimitData;
struct ShopSpecialLimitData;

// A commodity's records in the profile and what its chest purchases send out, shared by the
// chest cell and the chest pop-up.
class ShopRecords {
public:
    static ShopLimitData* FindLimit(const CharacterProxy* charProxy, int commodityId);
    static ShopSpecialLimitData* FindSpecial(const CharacterProxy* charProxy, int commodityId);
    // The chest the next purchase gives: the next special chest while any is left, else the
    // first item.
    static int NextChestItem(const ShopConfigDataVO& vo, const ShopSpecialLimitData* special);
    // "OpenPackCommand" for one chest item, rolled from its "Item_C" pack.
    static void OpenChest(engine::Notifier& sender, DataTableProxy* dataProxy, int chestItemId);
    // The analytics event of a shop purchase paid inside the game.
    static void TrackShopEvent(const CharacterProxy* charProxy, int commodityId);
};

}  // namespace game
