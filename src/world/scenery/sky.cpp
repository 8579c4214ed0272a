/*
 * Moves the distant layers after a front object, and the blimp and crow by their own speeds.
 */
#include "world/scenery/sky.h"

#include "core/fx/feedback.h"
#include "world/scenery/depths.h"

namespace pier {

void Far_gun::on_create() {
    constexpr std::pair<std::string_view, float> kDivisors[] = {
        {"far_1", 2}, {"far_2", 5}, {"far_3", 10}, {"far_4", 20}, {"cloud", 1000}};
    for (const auto& [name, divisor] : kDivisors) {
        if (object().name == name) bun = divisor;
    }
}

void Far_gun::late_step() {
    // A `bun` of 0 means no listed name, and must not reach the division. With the front at x
    // 1000, "far_2" stands at 200.
    if (bun == 0 || !Front_gun_t) return;
    const Vec2 front = Front_gun_t->world_position();
    object().set_world_position({front.x / bun, front.y});
    object().depth = Front_gun_t->depth;
}

void SkySheep::late_step() {
    Vec2 at = object().world_position();
    at.x += (goes_right_ ? 50 : -50) * smooth_frame_time();
    object().set_world_position(at);
    if (at.x > 1200) goes_right_ = false;
    if (at.x < -350) goes_right_ = true;
    object().turn_y = goes_right_ ? 0 : 180;
}

void Bird::late_step() {
    float& x = object().position.x;
    x += 230 * smooth_frame_time();
    object().depth = kMovingDepth;
    // The position is tested first, so the flag is set only on arrival and the crow caws once a
    // crossing.
    if (x >= -759 && !std::exchange(has_cawed_, true)) play("crow");
    if (x >= 5400) {
        x = kStart;
        has_cawed_ = false;
    }
}

}  // namespace pier
