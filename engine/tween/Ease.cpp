/*
 * Maps progress through a tween to an eased value, with one formula per curve. Evaluate clamps its
 * input and picks the case; the bounce and elastic shapes live in helpers written as Out curves.
 * Their In forms mirror the helper as 1 - f(1 - t), and their InOut forms squeeze the mirrored
 * curve into the first half and the plain one into the second. Back and elastic curves leave the
 * range 0..1 on the way, so results must not be taken as bounded.
 */
#include "engine/tween/Ease.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr float Pi = std::numbers::pi_v<float>;
constexpr float BackOvershoot = 1.70158f;

// Four parabolas of equal steepness, each moved to its own centre and raised so that neighbours
// meet at 1. At t = 1 / 2.75 the first gives 7.5625 / 7.5625 = 1, and the second, 0.5 / 2.75 from
// its centre, gives 0.25 + 0.75 = 1.
float OutBounce(float t) {
    if (t < 1 / 2.75f) return 7.5625f * t * t;
    if (t < 2 / 2.75f) {
        t -= 1.5f / 2.75f;
        return 7.5625f * t * t + 0.75f;
    }
    if (t < 2.5f / 2.75f) {
        t -= 2.25f / 2.75f;
        return 7.5625f * t * t + 0.9375f;
    }
    t -= 2.625f / 2.75f;
    return 7.5625f * t * t + 0.984375f;
}

// A sine around 1 whose swing halves with every 0.1 of t.
float OutElastic(float t) {
    if (t <= 0) return 0;
    // The formula still swings a little here and would give about 1.0005, so the end value is
    // returned outright.
    if (t >= 1) return 1;
    const float period = 0.3f;
    // A shift of a quarter period starts the sine at -1, so the curve leaves from 0.
    const float s = period / 4;
    return std::pow(2.0f, -10 * t) * std::sin((t - s) * (2 * Pi) / period) + 1;
}

}  // namespace

float Evaluate(Ease ease, float t) {
    // Progress beyond either end holds the end value; it also keeps the square roots below from
    // going negative.
    t = std::clamp(t, 0.0f, 1.0f);
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return 1 - std::cos(t * Pi / 2);
        case Ease::OutSine:
            return std::sin(t * Pi / 2);
        case Ease::InOutSine:
            return -0.5f * (std::cos(Pi * t) - 1);
        case Ease::InQuad:
            return t * t;
        // Unset shares the formula of OutQuad, which matches DefaultEase.
        case Ease::Unset:
        case Ease::OutQuad:
            return -t * (t - 2);
        case Ease::InOutQuad:
            // The halves meet at 0.5: 2 * 0.25 on the left, -1 + 3 * 0.5 on the right.
            return t < 0.5f ? 2 * t * t : -1 + (4 - 2 * t) * t;
        case Ease::InCubic:
            return t * t * t;
        case Ease::OutCubic: {
            const float u = t - 1;
            return u * u * u + 1;
        }
        case Ease::InOutCubic:
            return t < 0.5f ? 4 * t * t * t : (t - 1) * (2 * t - 2) * (2 * t - 2) + 1;
        case Ease::InQuart:
            return t * t * t * t;
        case Ease::OutQuart: {
            const float u = t - 1;
            // An even power loses the sign of u, so it is subtracted from 1; the odd powers of the
            // cubic and quintic curves stay negative and are added.
            return 1 - u * u * u * u;
        }
        case Ease::InOutQuart: {
            if (t < 0.5f) return 8 * t * t * t * t;
            const float u = t - 1;
            return 1 - 8 * u * u * u * u;
        }
        case Ease::InQuint:
            return t * t * t * t * t;
        case Ease::OutQuint: {
            const float u = t - 1;
            return 1 + u * u * u * u * u;
        }
        case Ease::InOutQuint: {
            if (t < 0.5f) return 16 * t * t * t * t * t;
            const float u = t - 1;
            return 1 + 16 * u * u * u * u * u;
        }
        case Ease::InExpo:
            // The power alone would leave 2^-10, about 0.001, at t = 0. The other exponential
            // cases pin their ends for the same reason.
            return t <= 0 ? 0 : std::pow(2.0f, 10 * (t - 1));
        case Ease::OutExpo:
            return t >= 1 ? 1 : 1 - std::pow(2.0f, -10 * t);
        case Ease::InOutExpo:
            if (t <= 0) return 0;
            if (t >= 1) return 1;
            return t < 0.5f ? 0.5f * std::pow(2.0f, 20 * t - 10)
                            : 1 - 0.5f * std::pow(2.0f, -20 * t + 10);
        case Ease::InCirc:
            return 1 - std::sqrt(1 - t * t);
        case Ease::OutCirc: {
            const float u = t - 1;
            return std::sqrt(1 - u * u);
        }
        case Ease::InOutCirc:
            return t < 0.5f ? 0.5f * (1 - std::sqrt(1 - 4 * t * t))
                            : 0.5f * (std::sqrt(1 - (2 * t - 2) * (2 * t - 2)) + 1);
        case Ease::InElastic:
            return 1 - OutElastic(1 - t);
        case Ease::OutElastic:
            return OutElastic(t);
        case Ease::InOutElastic:
            return t < 0.5f ? 0.5f * (1 - OutElastic(1 - 2 * t))
                            : 0.5f * OutElastic(2 * t - 1) + 0.5f;
        case Ease::InBack:
            // Dips below 0 first: t = 0.5 gives 0.25 * (1.35079 - 1.70158), about -0.088.
            return t * t * ((BackOvershoot + 1) * t - BackOvershoot);
        case Ease::OutBack: {
            const float u = t - 1;
            return u * u * ((BackOvershoot + 1) * u + BackOvershoot) + 1;
        }
        case Ease::InOutBack: {
            // Each half is drawn at half height, with the overshoot enlarged to about 2.595.
            const float s = BackOvershoot * 1.525f;
            if (t < 0.5f) {
                const float u = 2 * t;
                return 0.5f * (u * u * ((s + 1) * u - s));
            }
            const float u = 2 * t - 2;
            return 0.5f * (u * u * ((s + 1) * u + s) + 2);
        }
        case Ease::InBounce:
            return 1 - OutBounce(1 - t);
        case Ease::OutBounce:
            return OutBounce(t);
        case Ease::InOutBounce:
            return t < 0.5f ? 0.5f * (1 - OutBounce(1 - 2 * t))
                            : 0.5f * OutBounce(2 * t - 1) + 0.5f;
    }
    // Reached only by a value outside the enum, which then eases linearly.
    return t;
}

}  // namespace engine
