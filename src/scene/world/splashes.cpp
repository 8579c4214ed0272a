// The three water splashes: a crown that shoots up and sinks, rings, foam and flying drops.
#include "engine/animator.h"
#include "engine/ease.h"
#include "scene/game_scene.h"
#include "scene/kit/widgets.h"
#include "scene/world/catch_templates.h"

namespace pier {
namespace {

// One row for each size of splash. `drops` must be at least 2, as splash_template divides by one
// less than that.
struct SplashSize {
    float ring, foam;  // final scales
    int drops;
    float drop_scale;
    Vec2 drop_speed;  // the most, sideways and upward
};
constexpr SplashSize kSplashSizes[] = {
    {0.9f, 0.7f, 5, 0.6f, {90, 320}},
    {1.4f, 1.1f, 8, 0.85f, {140, 430}},
    {2.1f, 1.7f, 12, 1.15f, {200, 540}},
};
constexpr float kDropGravity = 1100;

// A picture that spreads over the water and fades.
void add_spreading(Object& splash, const char* sprite, float scale, float delay, float life) {
    Object& self = add_sprite(splash, sprite).object();
    self.order = kAfloatOrder - 10;
    // The numbers are copied because the motion outlives this call. `self` can be a reference,
    // since the motion belongs to that very object.
    self.add<Motion>([=, &self](float seconds) {
        const float spent = (seconds - delay) / life;
        self.scale = Vec2{mix(0.3f, scale, eased(Ease::OutCubic, spent))};
        // Before the delay is over `spent` is negative, and clamping 1 - spent would give full
        // alpha. Hence the extra case: the second ring, 0.15 s late, stays hidden until its turn.
        self.alpha = spent < 0 ? 0 : clamp01(1 - spent);
    });
}

void add_crown(Object& splash, int size) {
    Object& self = add_sprite(splash, "splash_crown_" + std::to_string(size)).object();
    self.add<Motion>([&self](float seconds) {
        const float risen = eased(Ease::OutBack, seconds / 0.18f);
        const float sunk = eased(Ease::InQuad, (seconds - 0.18f) / 0.42f);
        // Shoots up in 0.18 s and sinks in the next 0.42 s. The height goes from 0 to 1 and back,
        // while the width grows from 0.5 through 1 to 1.25, as if the water fell outward.
        self.scale = {0.5f + 0.5f * risen + 0.25f * sunk, risen * (1 - sunk)};
        // Opaque until the crown is half sunk, then fading to nothing.
        self.alpha = clamp01((1 - sunk) * 2);
    });
}

void add_drop(Object& splash, Vec2 launch, float scale) {
    Object& self = add_sprite(splash, "splash_drop").object();
    self.add<Motion>([=, &self](float seconds) {
        // The share of the flight, which lasts until the drop is back at its starting height: 2 *
        // 540 / 1100 is about 0.98 s. The upward launch speed must be above zero.
        const float spent = seconds / (2 * launch.y / kDropGravity);
        const Vec2 velocity = launch - Vec2{0, kDropGravity * seconds};
        // Under constant gravity the mean of the first and the present velocity, times the time,
        // is the exact path, so a low frame rate doesn't bend it.
        self.position = (launch + velocity) * (seconds / 2);
        // The round end leads.
        self.rotation = std::atan2(velocity.y, velocity.x) / radians(1) + 90;
        self.scale = Vec2{scale * mix(1.0f, 0.6f, spent)};
        // Full for four fifths of the flight, then gone by the time it lands.
        self.alpha = clamp01((1 - spent) * 5);
    });
}

}  // namespace

// `size` runs from 0 to 2. It picks the row of kSplashSizes, unchecked, and the crown's picture.
Template splash_template(int size) {
    return {"splash_" + std::to_string(size), [size](Object& self) {
                const SplashSize& look = kSplashSizes[size];
                self.order = kEffectOrder;
                add_spreading(self, "splash_foam", look.foam, 0, 1);
                add_spreading(self, "splash_ring", look.ring, 0, 0.8f);
                add_spreading(self, "splash_ring", look.ring * 0.7f, 0.15f, 0.8f);
                add_crown(self, size);
                for (int i = 0; i < look.drops; ++i) {
                    const float side = 2 * static_cast<float>(i) / static_cast<float>(look.drops - 1) - 1;
                    // Five drops get the sides -1, -0.5, 0, 0.5 and 1. Every other one is thrown
                    // lower, and the outer ones lose up to 0.2, so the second has 0.8 - 0.05 =
                    // 0.75. The lift never falls below 0.6, which keeps the flight time in
                    // add_drop above zero.
                    const float lift = (i % 2 == 0 ? 1 : 0.8f) - 0.2f * side * side;
                    add_drop(self, look.drop_speed * Vec2{side, lift}, look.drop_scale);
                }
            }};
}

}  // namespace pier
