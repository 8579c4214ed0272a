/*
 * Sends off short-lived travellers, removed by a timer or, for the tractor, by contact. `drive`
 * works in world space, while `Drifter` moves within the parent.
 */
#include "world/scenery/drifters.h"

#include "core/fx/feedback.h"
#include "engine/random.h"
#include "world/scenery/depths.h"

namespace pier::scenery {
namespace {

void drive(Object& vehicle, float speed) {
    vehicle.set_world_position(vehicle.world_position() + Vec2{speed * smooth_frame_time(), 0});
}

}  // namespace

void Dust::on_create() {
    object().position.y += static_cast<float>(random_int(-100, 500));
    object().depth = kMovingDepth;
    object().destroy_after(4);
}

void prefab_dia::on_create() {
    object().depth = kMovingDepth;
}

Routine prefab_dia::expire() {
    // At 500 units a second the gem rises about 350 units first.
    co_await Seconds(0.7f);
    object().destroy();
}

void peal_table::on_enable() {
    // The random first delay keeps tables from shooting in step. The timer runs on after
    // `Peal_Stop`, which only clears the flag tested in `shoot`.
    ensure_every(random_float(1, 3), 2.5f, &peal_table::shoot);
}

void peal_table::shoot() {
    const Object* spout = object().find("p");
    if (shoots_ && spout && peal_pref) spawn(peal_pref, &object(), spout->world_position());
}

void STrain::on_create() {
    play("train");
}

void STrain::late_step() {
    drive(object(), -400);
}

void Tractor::on_start() {
    call_after(7, [] { play("tractor_sound"); });
}

void Tractor::late_step() {
    drive(object(), speed_);
}

void Tractor::on_contact(Object& other) {
    if (other.name == "Boundary") object().destroy();
}

}  // namespace pier::scenery
