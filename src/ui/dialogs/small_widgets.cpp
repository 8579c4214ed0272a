// The side panel, the edge anchor, the pulse and the zoom glide.
#include "ui/dialogs/small_widgets.h"

#include <algorithm>

#include "core/fx/feedback.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/sprite.h"
#include "engine/tween.h"

namespace pier {

// Moves, places or scales scene objects with four components that share no state. The panel slides
// while a flag is up: a press raises it, `late_step` acts on it and a delayed call drops it. The
// edge anchor and the pulse do their work once at the start, while the zoom advances frame by
// frame.
void PopMoveLeft::on_create() {
    arrow_sprite->set_sprite("a_btn");
}

void PopMoveLeft::Move_Btn() {
    // The pending call is the lock: presses during the half second are ignored, so `UP` cannot
    // flip in the middle of a slide.
    if (is_call_pending(&PopMoveLeft::end_move)) return;
    play("bolloc");
    target_pos = {object().position.x, UP ? -798 : -75};
    MOVE = true;
    call_after(0.5f, &PopMoveLeft::end_move);
}

void PopMoveLeft::late_step() {
    // The step is not scaled by time: the 723 units between the two heights take nine frames.
    constexpr float kUnitsAFrame = 90;
    if (MOVE) object().position = move_towards(object().position, target_pos, kUnitsAFrame);
}

void PopMoveLeft::end_move() {
    MOVE = false;
    arrow_sprite->set_sprite(UP ? "a_1_btn" : "a_btn");
    UP = !UP;
}

void StartPos::on_start() {
    // On a screen twice as wide for its height as the canvas, this is one whole canvas width, and
    // `extra_height` is minus half a canvas height. Both are 0 when the shapes match.
    const float extra_width = screen_size.x / screen_size.y * kScreenSize.y - kScreenSize.x;
    const float extra_height = screen_size.y / screen_size.x * kScreenSize.x - kScreenSize.y;
    const Vec2 edge = aLeft ? kLeft : aRight ? kRight : aTop ? kTop : aBottom ? kBottom : kCentre;
    object().position += edge * Vec2{extra_width, extra_height} / 2.0f;
}

void IconPulse::on_start() {
    tween_scale(*icon, 1.1f, 0.5f).ease(Ease::InOutSine).loops(kForever, Loop::Yoyo);
}

void CtrlCamZoomMove::step() {
    if (boolmax ? currentvalue >= valueMax : currentvalue <= valueMin) {
        // Arrival rewinds the clock, so that flipping `boolmax` afterwards starts a full glide
        // from the other end.
        timePassed = 0;
        return;
    }
    timePassed += frame_time();
    const float share = timePassed / accelerateTime;
    currentvalue = boolmax ? mix(valueMin, valueMax, share) : mix(valueMax, valueMin, share);
    camera->zoom = std::max(currentvalue, 0.01f);
}

}  // namespace pier
