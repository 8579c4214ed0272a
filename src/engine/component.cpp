/*
 * Derives whether a component runs from its own switch, its creation and its object's activity,
 * and calls the hooks only when that changes.
 */
#include "engine/component.h"

#include "engine/object.h"
#include "engine/roster.h"

namespace pier {

Component::~Component() = default;

void Component::set_enabled(bool enabled) {
    enabled_ = enabled;
    sync_running();
}

void Component::create_if_due() {
    if (created_ || !object_->is_active_in_hierarchy()) return;
    created_ = true;
    on_create();
}

void Component::sync_running() {
    const bool should_run = created_ && enabled_ && object_->is_active_in_hierarchy();
    if (should_run == running_) return;
    // Set before the hook, so that a hook which calls set_enabled compares with the new state.
    running_ = should_run;
    if (running_) {
        roster.enlist(*this);
        on_enable();
    } else {
        on_disable();
    }
}

void Component::drop_out(Phase phase) {
    lacks_phase_[phase] = true;
}

}  // namespace pier
