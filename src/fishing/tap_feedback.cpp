/*
 * Drives the two pooled objects a tap shows. Each starts over whenever it is enabled and ends by
 * handing its object back to the TouchGather found by tag at creation.
 */
#include "fishing/tap_feedback.h"

#include "engine/graphics/text.h"
#include "engine/physics.h"
#include "fishing/touch_gather.h"

namespace pier {

void TouchEffect::on_create() {
    tg = find_tagged<TouchGather>("touch_gather");
}

void TouchEffect::hide() {
    tg->ReturnTouchEffect(object());
}

void rock::on_create() {
    rb = object().get<Body>();
    tg = find_tagged<TouchGather>("touch_gather");
}

void rock::on_enable() {
    stop_routines();
    // A reused label still carries the motion of its last flight; cleared, it gets the same throw
    // each time.
    rb->velocity = {};
    rb->spin = 0;
    rb->add_impulse({0, 850});
    start_routine(return_at_apex());
}

void rock::SetText(std::string_view text) {
    pointText->set_text(text);
}

Routine rock::return_at_apex() {
    while (rb->velocity.y > 0) co_await NextFrame();
    tg->ReturnTouchTime(object());
}

}  // namespace pier
