// The engine's lists of the components that have something to do in a frame. Hidden ones cost nothing.
#pragma once

#include <vector>

#include "engine/component.h"

namespace pier {

class Roster {
public:
    // Called when a component begins to run. It leaves a list the next time that list finds it not running.
    void enlist(Component& component);

    void start_newcomers();
    void run_physics_steps() { run(Component::kPhysicsPhase, &Component::physics_step); }
    void run_steps() { run(Component::kStepPhase, &Component::step); }
    void run_late_steps() { run(Component::kLatePhase, &Component::late_step); }
    void run_poses() { run(Component::kPosePhase, &Component::pose); }
    // Forgets the destroyed; needed only by the list of poses, which a run without pictures never walks.
    void prune();

    // These reach the running components of one object, or of a whole tree.
    static void send_press(Object& object);
    static void send_contact(Object& object, Object& other);
    static void send_pause(Object& root, bool paused);
    static void send_focus(Object& root, bool focused);
    static void send_quit(Object& root);

private:
    void list(Component& component);
    void run(Component::Phase phase, Component::Method hook);

    std::vector<Handle<Component>> newcomers_;
    std::vector<Handle<Component>> lists_[Component::kPhases];
};

inline Roster roster;

}  // namespace pier
