#pragma once

#include "game/data/tables/ItemData.h"

#include <cstdint>
#include <optional>

namespace game {

// Body of "OpenLevelUpCommand": levels gained and the remould points they gave (item 41).
struct LevelUpParam {
    int32_t upgradeLevel = 0;
    std::optional<ItemData> reward;
    bool openBag = false;
};

}  // namespace game
