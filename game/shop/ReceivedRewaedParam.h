#pragma once

#include "game/data/tables/ItemData.h"

#include <vector>

namespace game {

// The received-rewards pop-up's own data: the items to list.
struct ReceivedRewaedParam {
    std::vector<ItemData> reward;
};

}  // namespace game
