/*
 * Moves buoys by an endless tween or by a frame-by-frame patrol between two world positions.
 */
#include "world/scenery/buoys.h"

#include "engine/object.h"
#include "engine/tween.h"

namespace pier {

void bupyo::StartFloating() {
    float& y = object().position.y;
    tween_field(object(), y, y + 20, 1.5f).ease(Ease::InOutSine).loops(kForever, Loop::Yoyo);
}

void bupyo_4::on_start() {
    const Vec2 start = object().world_position();
    startX = start.x;
    startY = start.y;
    targetX = startX + moveDistance;
}

void bupyo_4::step() {
    const float end = goingRight ? targetX : startX;
    const float x = move_towards(object().world_position().x, end, moveSpeed * frame_time());
    if (std::abs(x - end) < 0.01f) {
        goingRight = !goingRight;
        // Only the sign changes, so the object keeps its width while it is mirrored.
        object().scale.x = std::copysign(object().scale.x, goingRight ? 1.0f : -1.0f);
    }
    // The swell is added to the starting height, not the current one, so it never builds up.
    object().set_world_position({x, startY + floatAmplitude * static_cast<float>(std::sin(game_time() * floatSpeed))});
}

}  // namespace pier
