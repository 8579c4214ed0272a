/*
 * Moves an object left until it reaches its limit, then lets it re-enter at the right after a wait
 * or hides it until it is activated again. Two flags hold the movement still: one for the wait,
 * one for other code to set.
 */
#include "world/sea/cloud_mover.h"

#include "core/fx/feedback.h"
#include "world/sea/vessels.h"

namespace pier {

void CloudMover::ResetState() {
    isStopped = hasPlayedSound = isWaiting = false;
}

void CloudMover::step() {
    if (isWaiting || isStopped) return;
    Object& self = object();
    self.translate({-moveSpeed * frame_time(), 0});
    // The flag limits the sound to one per pass; re-entry and ResetState() clear it.
    if (!hasPlayedSound && self.position.x <= soundTriggerX) {
        hasPlayedSound = true;
        if (self.name == "gift_sheep") play("gift_ship");
        if (self.name == "motor_boat") play("motor_boat");
    }
    if (self.position.x <= leftLimit) leave();
}

void CloudMover::leave() {
    // A rocking ship strays a little on every pass; over a day that would add up and run it aground.
    object().position.y = lane_;
    if (useInternalRespawn) start_routine(re_enter());
    if (!useInternalRespawn || object().name == "gift_sheep") object().set_active(false);
    show_wake(false);
}

Routine CloudMover::re_enter() {
    isWaiting = true;
    // Parked beyond the limit, it would call leave() every frame if isWaiting were not set.
    object().position.x = leftLimit - 5;
    co_await Seconds(respawnDelay);
    object().position.x = rightLimit;
    hasPlayedSound = isWaiting = false;
    EnableEffect();
}

void CloudMover::EnableEffect() {
    show_wake(true);
    if (auto* gifts = object().get<gift_sheep>(); gifts && object().name == "motor_boat") gifts->ResetCycle();
}

void CloudMover::show_wake(bool shown) {
    const std::string& name = object().name;
    if (name != "gift_sheep" && name != "motor_boat") return;
    if (Object* wake = object().find(name == "gift_sheep" ? "effect" : "motor_boat/effect")) wake->set_active(shown);
}

}  // namespace pier
