#pragma once

#include "game/data/profile/ChestData.h"

#include <functional>

namespace game {

// The body of "OpenPackCommand": which chest to open and how. Every sender of a chest (battle
// result, shop, bag) fills one.
struct OpenPackCommandParam {
    int packId = 0;   // a "DropsPack_Hybrid_C" row, or the chest's "Item_C" row when fixed
    ChestData chest;  // its id picks the 3D model
    bool isFixRewardTreasureBox = false;  // the chest row's fixed rewards instead of a roll
    std::function<void()> onOpenPackPanelCloseCallback;  // when the pack window closes
    bool IsForBag = false;                               // carried into the window's parameters
};

}  // namespace game
