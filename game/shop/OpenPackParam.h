#pragma once

#include "game/data/ChestData.h"
#include "game/data/DropItem.h"
#include "game/data/WeaponDataParam.h"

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
