#pragma once

#include <cstdint>
#include <string>

namespace game {

struct ItemConfigData;

// One rolled result of a drop pack, an opened chest or a pack.
struct DropItem {
    int type = 0;      // the pool's kind (ItemType 1..5), or an "Item_C" id
    int64_t item = 0;  // the amount; for weapons and buff pickups (kinds 3, 4) the item id
    // The "Item_C" row that describes the result; null when it has no row (consumers skip it).
    // Rows live as long as the tables, that is the whole run.
    const ItemConfigData* vo = nullptr;

    // "{type}:{item}", the type as its ItemType name where it is one (GOLD:500).
    std::string ToString() const;
};

}  // namespace game
