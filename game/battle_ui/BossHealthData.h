#pragma once

#include <cstdint>

namespace game {

// One state of a boss's health bars, as the boss bar draws it.
struct BossHealthData {
    int64_t hpBarCount = 0;     // bars of this boss
    int64_t everyBarCount = 0;  // health per bar
    int64_t maxHp = 0;
    int64_t personalHp = 0;  // health now

    bool operator==(const BossHealthData&) const = default;
};

}  // namespace game
