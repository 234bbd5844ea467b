/*
 * Turns a rolled drop into a short text, with a label for a known kind and the bare number
 * otherwise.
 */
#include "game/data/tables/DropItem.h"

#include <fmt/format.h>

namespace game {

namespace {

// Null means the number has no label, 14 to 19 for example, and ToString tests for it before
// formatting.
const char* ItemTypeName(int type) {
    switch (type) {
        case 1:
            return "GOLD";
        case 2:
            return "STRENGTH";
        case 3:
            return "WEAPON";
        case 4:
            return "BUFF";
        case 5:
            return "DIAMOND";
        case 6:
            return "Integral";
        case 7:
            return "TalentPoint";
        case 8:
            return "Chest";
        case 9:
            return "Key";
        case 10:
            return "Material";
        case 11:
            return "DailyActivePoint";
        case 12:
            return "Letter";
        case 13:
            return "FixRewardChest";
        case 20:
            return "OccupyDropItem";
        default:
            return nullptr;
    }
}

}  // namespace

std::string DropItem::ToString() const {
    // Type 5 with item 30 gives DIAMOND:30, while type 26 with item 3 gives 26:3.
    if (const char* name = ItemTypeName(type)) return fmt::format("{}:{}", name, item);
    return fmt::format("{}:{}", type, item);
}

}  // namespace game
