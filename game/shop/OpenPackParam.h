#pragma once

#include "game/data/profile/ChestData.h"
#include "game/data/profile/WeaponDataParam.h"
#include "game/data/tables/DropItem.h"

#include <functional>
#include <optional>
#include <vector>

namespace game {

// The pack-opening window's userdata: the chest to show and what it gave, in reveal order.
struct OpenPackParam {
    ChestData chest;
    std::vector<DropItem> items;
    // One record per weapon new to the profile; none when the pack held no weapon.
    std::optional<std::vector<WeaponDataParam>> weapons;
    std::function<void()> onOpenPackWindowClose;  // when the window is deleted
    bool IsForBag = false;
};

}  // namespace game
