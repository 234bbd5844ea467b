#pragma once

namespace game {

// The shape of an entity's target search: distance only, or distance and angle from its facing.
// The battle records spell the values without the prefix; both spellings name the same value.
enum class RangeCheckEnum {
    RANGEENUM_SPHERE = 0,
    RANGEENUM_SECTOR = 1,
    SPHERE = RANGEENUM_SPHERE,
    SECTOR = RANGEENUM_SECTOR,
};

}  // namespace game
