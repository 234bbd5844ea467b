#pragma once

namespace engine {

// Easing curves of the tweening facility. Unset means "the default ease".
enum class Ease {
    Unset,
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InElastic,
    OutElastic,
    InOutElastic,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
};

// The ease a tween gets when none is set: OutQuad, as the tweening facility's default.
constexpr Ease DefaultEase = Ease::OutQuad;

// The eased value of t in 0..1 (t = 0 gives 0 and t = 1 gives 1 for every curve).
float Evaluate(Ease ease, float t);

}  // namespace engine
