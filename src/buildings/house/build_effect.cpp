/*
 * Shows five puffs in turn to the sound of hammers, hides them one by one, and then switches its
 * own object off so that it can be shown again.
 */
#include "buildings/house/build_effect.h"

#include "buildings/house/house_manager.h"
#include "core/fx/feedback.h"

namespace pier {
namespace {

constexpr int kPuffs = 5;
constexpr int kSteps = 21;

}  // namespace

void build_effect_obj::on_create() {
    ahouse_manager = find_tagged<house_manager>("house_manager");
}

void build_effect_obj::on_enable() {
    // The object is reused, so the count must start afresh each time it appears.
    index = 0;
    play("hammer_1");
    call_every(0.01f, 0.1f, &build_effect_obj::show_next);
}

Object& build_effect_obj::puff(int number) const {
    return *object().find("effect_" + std::to_string(number));
}

void build_effect_obj::show_next() {
    const int number = index % kPuffs + 1;
    puff(number).set_active(true);
    if (number == 3) play("hammer_2");
    if (number == 5) play("hammer_1");
    if (++index < kSteps) return;
    cancel_call(&build_effect_obj::show_next);
    start_routine(hide());
}

Routine build_effect_obj::hide() {
    for (int number = 1; number < kPuffs; ++number) {
        puff(number).set_active(false);
        co_await Seconds(0.15f);
    }
    puff(kPuffs).set_active(false);
    if (construct_sort == "floor") ahouse_manager->change_house();
    object().set_active(false);
}

}  // namespace pier
