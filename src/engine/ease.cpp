/*
 * Turns the progress of a tween into a position on a curve. The ends are settled before the
 * formulas, some of which do not land on 1 by themselves: OutExpo would stop at 1 - 1/1024.
 */
#include "engine/ease.h"

#include "engine/geometry.h"

namespace pier {
namespace {

float in_back(float t) {
    constexpr float kOvershoot = 1.70158f;
    // Negative until t is about 0.63, so the motion first backs away from its target.
    return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

// Four arcs of one parabola, each a quarter as high as the one before.
float out_bounce(float t) {
    // The arcs meet at x = 1, 2 and 2.5. For t = 0.6, x is 1.65, in the second arc: 1 + 0.0225 -
    // 0.25 = 0.7725.
    const float x = t * 2.75f;
    if (x < 1) return x * x;
    const float middle = x < 2 ? 1.5f : x < 2.5f ? 2.25f : 2.625f;
    const float half_width = x < 2 ? 0.5f : x < 2.5f ? 0.25f : 0.125f;
    return 1 + (x - middle) * (x - middle) - half_width * half_width;
}

}  // namespace

float eased(Ease ease, float t) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    const float left = 1 - t;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return 1 - left * left;
        case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : 1 - 2 * left * left;
        case Ease::InCubic: return t * t * t;
        case Ease::OutCubic: return 1 - left * left * left;
        case Ease::InSine: return 1 - std::cos(t * kPi / 2);
        case Ease::OutSine: return std::sin(t * kPi / 2);
        case Ease::InOutSine: return (1 - std::cos(t * kPi)) / 2;
        case Ease::OutExpo: return 1 - std::exp2(-10 * t);
        case Ease::InBack: return in_back(t);
        case Ease::OutBack: return 1 - in_back(left);
        case Ease::OutBounce: return out_bounce(t);
        case Ease::OutElastic: return 1 - std::exp2(-10 * t) * std::cos(t * 2 * kPi / 0.3f);
    }
    return t;
}

}  // namespace pier
