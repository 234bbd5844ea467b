#pragma once

#include "game/battle/objectives/PointerCreaterType.h"
#include "game/data/tables/NpcType.h"

#include <string>

namespace game {

// The objective-pointer settings of the task last received.
struct CreatePointerProperty {
    PointerCreaterType type = PointerCreaterType::None;  // the kind of candidates
    int screenCanHasCount = 0;                           // most arrows at once
    bool isInScreen = false;  // arrows may stay while their target is in view
    int targetId = 0;         // NPC id common candidates must have; 0 = any enemy
    NpcType targetType = NpcType::None;
    std::string groupName;  // the one enemy of a kill-one task
    std::string npcName;
    int createrType = -1;         // which task kind wrote the settings
    bool weakHintSwitch = false;  // wait before the first arrow
    float waitTime = 0;           // seconds of that wait

    // Leaves the wait as it is.
    void SetDefultValue() {
        type = PointerCreaterType::None;
        createrType = -1;
        groupName.clear();
        npcName.clear();
        isInScreen = false;
        screenCanHasCount = 0;
        targetId = 0;
        targetType = NpcType::None;
    }
};

}  // namespace game
