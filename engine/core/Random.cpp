/*
 * Keeps one process-wide state of four 32-bit words and draws numbers from it. Seed spreads 64
 * bits over the words, Reset puts the built-in ones back, and both Range overloads and value take
 * their bits from NextUInt. Each draw moves the shared state on, so an extra draw anywhere shifts
 * what later callers get.
 */
#include "engine/core/Random.h"

namespace engine {
namespace {

// xoshiro128** seeded through splitmix64.
struct RandomState {
    uint32_t s[4] = {0x9E3779B9u, 0x243F6A88u, 0xB7E15162u, 0x85A308D3u};
};

RandomState& S() {
    static RandomState state;
    return state;
}

uint32_t Rotl(uint32_t x, int k) {
    return (x << k) | (x >> (32 - k));
}

uint64_t SplitMix(uint64_t& x) {
    uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

}  // namespace

void Random::Seed(uint64_t seed) {
    RandomState& st = S();
    uint64_t x = seed;
    uint64_t a = SplitMix(x), b = SplitMix(x);
    st.s[0] = static_cast<uint32_t>(a);
    st.s[1] = static_cast<uint32_t>(a >> 32);
    st.s[2] = static_cast<uint32_t>(b);
    st.s[3] = static_cast<uint32_t>(b >> 32);
    // With all words zero, XOR and rotation would keep them zero and every draw would be 0.
    if ((st.s[0] | st.s[1] | st.s[2] | st.s[3]) == 0) st.s[0] = 1;
}

void Random::Reset() {
    S() = RandomState{};
}

uint32_t Random::NextUInt() {
    uint32_t* s = S().s;
    const uint32_t result = Rotl(s[1] * 5, 7) * 9;
    const uint32_t t = s[1] << 9;
    s[2] ^= s[0];
    s[3] ^= s[1];
    s[1] ^= s[2];
    s[0] ^= s[3];
    s[2] ^= t;
    s[3] = Rotl(s[3], 11);
    return result;
}

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    // Widened first, because the span from INT_MIN to INT_MAX does not fit an int. Range(-3, 4)
    // has span 7, so remainders 0 to 6 give -3 to 3.
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
    return static_cast<int>(minInclusive + static_cast<int64_t>(NextUInt() % span));
}

float Random::Range(float minInclusive, float maxInclusive) {
    return minInclusive + (maxInclusive - minInclusive) * value();
}

float Random::value() {
    // 24 random bits give every float step in [0, 1].
    return static_cast<float>(NextUInt() >> 8) / static_cast<float>(1u << 24);
}

}  // namespace engine
