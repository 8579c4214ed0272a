// The curves that tweens follow.
#pragma once

namespace pier {

enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InSine,
    OutSine,
    InOutSine,
    OutExpo,
    InBack,
    OutBack,
    OutBounce,
    OutElastic,
};

// Exactly 0 up to t = 0 and exactly 1 from t = 1; some curves overshoot in between.
float eased(Ease ease, float t);

}  // namespace pier
