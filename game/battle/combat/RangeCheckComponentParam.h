#pragma once

#include <cstdint>

namespace game {

// Userdata of a range check: the layers its candidates may be on.
struct RangeCheckComponentParam {
    int32_t supposeLayer = 0;  // layer mask
};

}  // namespace game
