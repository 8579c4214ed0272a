// The base of every behaviour that hangs on an object.
#pragma once

#include <cstdint>
#include <functional>

#include "engine/frame_clock.h"
#include "engine/handle.h"
#include "engine/routine.h"

namespace pier {

class Object;

// Names one run of a routine. The default names none.
enum class RoutineId : std::uint64_t {};

// The hooks come in this order: `on_create` the first time the object is active in the hierarchy (also for a disabled
// component), `on_enable`, `on_start` once before the first step, the steps, `on_disable`, `on_destroy`. Objects that
// become active together are all created before any of them is enabled.
class Component : public Mortal {
public:
    virtual ~Component();

    Object& object() const { return *object_; }

    bool is_enabled() const { return enabled_; }
    void set_enabled(bool enabled);
    // Enabled, on an object that is active in the hierarchy.
    bool is_running() const { return running_; }

    // Runs the routine up to its first wait. It ends when the object is hidden, and does not start on a hidden one.
    RoutineId start_routine(Routine routine);
    // A routine that is stopped from within itself runs on to its next wait.
    void stop_routine(RoutineId id);
    void stop_routines();
    bool is_routine_running(RoutineId id) const;

    // Delayed and repeating calls count game time and go on while the object is hidden. A period shorter than a frame
    // gives several calls in one.
    void call_after(float seconds, std::function<void()> call);
    template <class T>
    void call_after(float seconds, void (T::*method)()) {
        schedule(static_cast<Method>(method), seconds, 0);
    }
    template <class T>
    void call_every(float first, float period, void (T::*method)()) {
        schedule(static_cast<Method>(method), first, period);
    }
    // The same, unless that method is pending already.
    template <class T>
    void ensure_every(float first, float period, void (T::*method)()) {
        if (!is_call_pending(method)) call_every(first, period, method);
    }
    template <class T>
    bool is_call_pending(void (T::*method)()) const {
        return is_scheduled(static_cast<Method>(method));
    }
    template <class T>
    void cancel_call(void (T::*method)()) {
        unschedule(static_cast<Method>(method));
    }
    void cancel_calls();

    using Method = void (Component::*)();

protected:
    virtual void on_create() {}
    virtual void on_enable() {}
    virtual void on_start() {}
    virtual void on_disable() {}
    virtual void on_destroy() {}

    // A step that is not overridden takes itself off the engine's lists, so never call the base version.
    virtual void physics_step() { drop_out(kPhysicsPhase); }
    virtual void step() { drop_out(kStepPhase); }
    virtual void late_step() { drop_out(kLatePhase); }
    // Runs only before a picture is drawn: the place for motion that is a mere look and a function of time.
    // No rule may depend on it, and it draws no random numbers.
    virtual void pose() { drop_out(kPosePhase); }

    // A finger came down on the object's collider, clear of the interface.
    virtual void on_press() {}
    // The object's collider began to touch another, one of the two being a trigger.
    virtual void on_contact(Object& /*other*/) {}

    virtual void on_application_pause(bool /*paused*/) {}
    virtual void on_application_focus(bool /*focused*/) {}
    virtual void on_application_quit() {}

private:
    friend class Object;
    friend class Roster;

    enum Phase { kPhysicsPhase, kStepPhase, kLatePhase, kPosePhase, kPhases };

    void create_if_due();
    void sync_running();
    void drop_out(Phase phase);
    void schedule(Method method, float first, float period);
    bool is_scheduled(Method method) const;
    void unschedule(Method method);

    Object* object_ = nullptr;
    bool enabled_ = true;
    bool created_ = false;
    bool running_ = false;
    bool started_ = false;
    bool has_run_routines_ = false;
    bool lacks_phase_[kPhases] = {};
    bool listed_[kPhases] = {};
};

}  // namespace pier
