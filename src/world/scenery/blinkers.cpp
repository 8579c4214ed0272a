/*
 * Repeating timers flip objects on and off or turn them. `StuffBirth` also keeps a mark in the
 * store, so its blink runs once for each name.
 */
#include "world/scenery/blinkers.h"

#include <array>

#include "engine/services/services.h"

namespace pier {

void StuffBirth::on_enable() {
    if (services.store->get_int(object().name) == 1 || is_call_pending(&StuffBirth::blink)) return;
    steps_ = 0;
    // Marked before the first flip, because showing the object again in mid-blink runs `on_enable`
    // anew.
    services.store->set_int(object().name, 1);
    call_every(0.2f, 0.2f, &StuffBirth::blink);
}

void StuffBirth::blink() {
    // Eight steps of 0.2 s take 1.6 s; the last one forces the object on, whatever the flips left.
    const bool is_last = ++steps_ == 8;
    object().set_active(is_last || !object().is_active());
    if (is_last) cancel_call(&StuffBirth::blink);
}

namespace scenery {
namespace {

constexpr std::array kNuggets{"s_1", "s_2", "s_3"};

}  // namespace

void point::blink() {
    if (Object* mark = object().find("point")) mark->set_active(!mark->is_active());
}

void gigu_gold::on_enable() {
    for (const char* name : kNuggets) {
        if (Object* nugget = object().find(name)) nugget->set_active(false);
    }
    ensure_every(0.1f, 0.6f, &gigu_gold::reveal);
}

void gigu_gold::reveal() {
    if (Object* nugget = object().find(kNuggets[next_])) nugget->set_active(true);
    if (++next_ < std::ssize(kNuggets)) return;
    // Back to the first nugget for the next time it is enabled.
    next_ = 0;
    cancel_call(&gigu_gold::reveal);
}

void Gigu_Man::turn_round() {
    is_turned_ = !is_turned_;
    object().turn_y = is_turned_ ? 180 : 0;
}

}  // namespace scenery
}  // namespace pier
