/*
 * Starts components and runs their frame hooks from one list for each phase. A component waits
 * among the newcomers until its start, then enters the lists of the phases it does not lack, and a
 * run drops it once it has stopped. Flags in the component mirror the lists and keep it from being
 * entered twice.
 */
#include "engine/roster.h"

#include "engine/object.h"

namespace pier {
namespace {

template <class Hook>
void send(const std::vector<Component*>& components, Hook hook) {
    for (Component* component : components) {
        // Checked just before the hook, as an earlier component may have stopped this one.
        if (component->is_running()) hook(*component);
    }
}

}  // namespace

void Roster::enlist(Component& component) {
    if (component.started_) {
        list(component);
    } else {
        newcomers_.emplace_back(component);
    }
}

void Roster::list(Component& component) {
    for (int phase = 0; phase < Component::kPhases; ++phase) {
        if (component.lacks_phase_[phase] || component.listed_[phase]) continue;
        component.listed_[phase] = true;
        lists_[phase].emplace_back(component);
    }
}

void Roster::start_newcomers() {
    // By index: a component that starts may bring in others.
    for (std::size_t i = 0; i < newcomers_.size(); ++i) {
        Component* component = newcomers_[i];
        // One that stopped before its start is dropped here and has to be enlisted again.
        if (!component || !component->running_ || component->started_) continue;
        // Set before the hook, so a second entry for the same component is skipped.
        component->started_ = true;
        list(*component);
        component->on_start();
    }
    newcomers_.clear();
}

void Roster::run(Component::Phase phase, Component::Method hook) {
    auto& members = lists_[phase];
    std::size_t kept = 0;
    // The size is read anew each time, so members that a hook adds still run in this pass.
    for (std::size_t i = 0; i < members.size(); ++i) {
        Component* component = members[i];
        if (!component) continue;
        if (component->running_) (component->*hook)();
        // Tested after the hook, so a component that stops itself leaves at once. Clearing the
        // flag lets it be listed again.
        if (!component->running_ || component->lacks_phase_[phase]) {
            component->listed_[phase] = false;
            continue;
        }
        // Closes gaps and keeps the order: if the second of four leaves, the third moves to index
        // 1, the fourth to 2, and three are kept.
        if (kept != i) members[kept] = std::move(members[i]);
        ++kept;
    }
    members.resize(kept);
}

void Roster::prune() {
    std::erase(lists_[Component::kPosePhase], nullptr);
}

void Roster::send_press(Object& object) {
    send(object.get_all<Component>(), [](Component& c) { c.on_press(); });
}

void Roster::send_contact(Object& object, Object& other) {
    send(object.get_all<Component>(), [&](Component& c) { c.on_contact(other); });
}

void Roster::send_pause(Object& root, bool paused) {
    send(root.get_all_below<Component>(), [=](Component& c) { c.on_application_pause(paused); });
}

void Roster::send_focus(Object& root, bool focused) {
    send(root.get_all_below<Component>(), [=](Component& c) { c.on_application_focus(focused); });
}

void Roster::send_quit(Object& root) {
    send(root.get_all_below<Component>(), [](Component& c) { c.on_application_quit(); });
}

}  // namespace pier
