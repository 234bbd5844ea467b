#pragma once

#include <concepts>
#include <limits>

namespace engine {

// Integer arithmetic that stops at the type's limits instead of overflowing. Balances, counts
// and clock ticks come from saved files and outside answers; an edited value at a limit must
// not turn a sum into undefined behaviour.
class Saturating {
public:
    template <std::signed_integral T>
    static T Add(T a, T b) {
        T out;
        if (!__builtin_add_overflow(a, b, &out)) return out;
        return b > 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
    }

    template <std::signed_integral T>
    static T Sub(T a, T b) {
        T out;
        if (!__builtin_sub_overflow(a, b, &out)) return out;
        return b < 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
    }

    template <std::signed_integral T>
    static T Mul(T a, T b) {
        T out;
        if (!__builtin_mul_overflow(a, b, &out)) return out;
        return (a < 0) != (b < 0) ? std::numeric_limits<T>::min() : std::numeric_limits<T>::max();
    }

    // `value` narrowed to T, clamped to T's range.
    template <std::signed_integral T, std::signed_integral U>
    static T Narrow(U value) {
        if constexpr (sizeof(U) > sizeof(T)) {
            if (value > static_cast<U>(std::numeric_limits<T>::max()))
                return std::numeric_limits<T>::max();
            if (value < static_cast<U>(std::numeric_limits<T>::min()))
                return std::numeric_limits<T>::min();
        }
        return static_cast<T>(value);
    }
};

}  // namespace engine
