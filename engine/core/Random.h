#pragma once

#include <cstdint>

namespace engine {

// The one seedable random source of the game. Same seed, same sequence, on every machine:
// the distributions are our own, not the standard library's.
class Random {
public:
    static void Seed(uint64_t seed);
    // Back to the state of a fresh process, before any seed: tests start from it.
    static void Reset();
    static uint32_t NextUInt();
    static int Range(int minInclusive, int maxExclusive);  // min when the range is empty
    static float Range(float minInclusive, float maxInclusive);
    static float value();  // [0, 1]
};

}  // namespace engine
