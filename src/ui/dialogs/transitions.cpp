// The door and the countdown.
#include "ui/dialogs/transitions.h"

#include "core/fx/feedback.h"
#include "core/game_var.h"
#include "engine/graphics/text.h"

namespace pier {
namespace {

// Drives both transitions by timed calls, which start when the object is shown and are cancelled
// when it is hidden. The door repeats `shut` down to its lower height, rests, then repeats `open`
// until it hides its own object. The countdown keeps its figure in `c` and ends the same way.
constexpr float kDoorTick = 0.005f;
constexpr float kDoorStride = 15;
constexpr float kSecondsShut = 0.7f;

}  // namespace

void screen_move::on_enable() {
    start_moving(&screen_move::shut);
}

void screen_move::start_moving(void (screen_move::*move)()) {
    play("door_space");
    call_every(kDoorTick, kDoorTick, move);
}

void screen_move::part_halves(float distance) {
    up_t->position.y += distance;
    down_t->position.y -= distance;
}

void screen_move::shut() {
    part_halves(-kDoorStride);
    // Tests for a crossing, since strides of 15 need not land exactly on the height.
    if (up_t->position.y >= kShutY) return;
    cancel_call(&screen_move::shut);
    call_after(kSecondsShut, &screen_move::start_opening);
}

void screen_move::open() {
    part_halves(kDoorStride);
    // Hiding the object cancels the repeating call through `on_disable`, so no `cancel_call` is
    // needed here.
    if (up_t->position.y > kOpenY) object().set_active(false);
}

void TimeCount::on_enable() {
    c = 3;
    count_txt->set_text(std::to_string(c));
    call_every(1.5f, 1, &TimeCount::count_down);
}

void TimeCount::count_down() {
    count_txt->set_text(std::to_string(--c));
    if (c > 0) return;
    GameVar.POP_UP = false;
    object().set_active(false);
}

}  // namespace pier
