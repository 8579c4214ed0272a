/*
 * Keeps the routines and delayed calls of all components in two shared lists and runs those that
 * are due. A routine runs at once up to its first wait, which writes the wake time into its task;
 * later frames resume it from there. Stopping or cancelling only marks an entry, and the frame
 * functions sweep the marked ones after their walk.
 */
#include "engine/scheduler.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/object.h"

namespace pier {
namespace {

// Frame times are single-precision: six frames of 1/60 s must still count as a tenth of a second.
constexpr double kTolerance = 1e-5;

// Lives on the heap, because the routine's promise points at `state` and the list may move its
// entries as it grows.
struct Task {
    RoutineState state;
    Handle<Component> owner;
    std::int64_t last_frame = 0;
    bool stopped = false;
    RoutineId id;
    Routine routine;

    bool is_over() const { return stopped || !owner; }
    void resume() {
        // Noted before resuming, so a wait of zero seconds cannot wake the routine twice in one
        // frame.
        last_frame = frame_count();
        state.innermost.resume();
        if (routine.frame().done()) stopped = true;
    }
};

struct Call {
    double due;
    float period;
    Handle<Component> owner;  // emptied when the call is over
    Component::Method method;
    std::function<void()> function;
};

// Both lists grow while they are walked, so entries are only marked as over, and swept afterwards.
std::vector<std::unique_ptr<Task>> tasks;
std::vector<std::unique_ptr<Call>> calls;
std::uint64_t routines_started = 0;

}  // namespace

// Stores the routine that waits, which may be a nested one, so the task resumes it directly.
// Waiting 0.1 s from 2.0 gives a wake time of 2.09999.
void Seconds::await_suspend(Routine::Frame waiting) const {
    const double now = in_real_time_ ? frame_clock.real : frame_clock.game;
    *waiting.promise().state = {waiting, now + seconds_ - kTolerance, in_real_time_};
}

RoutineId Component::start_routine(Routine routine) {
    // On an inactive object the routine is destroyed without having run.
    if (!object_->is_active_in_hierarchy()) return {};
    has_run_routines_ = true;
    const RoutineId id{++routines_started};
    Task& task = *tasks.emplace_back(new Task{.owner = this, .id = id, .routine = std::move(routine)});
    // Must be set before the first resume, since a wait writes through this pointer.
    task.routine.frame().promise().state = &task.state;
    task.state.innermost = task.routine.frame();
    task.resume();
    return id;
}

void Component::stop_routine(RoutineId id) {
    for (auto& task : tasks) task->stopped |= task->id == id;
}

void Component::stop_routines() {
    // The flag spares components that never started a routine the walk through the list.
    if (!std::exchange(has_run_routines_, false)) return;
    for (auto& task : tasks) task->stopped |= task->owner == this;
}

bool Component::is_routine_running(RoutineId id) const {
    return std::ranges::any_of(tasks, [=](const auto& task) { return task->id == id && !task->is_over(); });
}

void Component::call_after(float seconds, std::function<void()> call) {
    calls.emplace_back(new Call{game_time() + seconds, 0, this, nullptr, std::move(call)});
}

void Component::schedule(Method method, float first, float period) {
    calls.emplace_back(new Call{game_time() + first, period, this, method, nullptr});
}

// Calls made with `call_after` hold no method, so they are not found by method; only
// `cancel_calls` ends them early.
bool Component::is_scheduled(Method method) const {
    return std::ranges::any_of(calls, [&](const auto& call) { return call->owner == this && call->method == method; });
}

void Component::unschedule(Method method) {
    for (auto& call : calls) {
        if (call->owner == this && call->method == method) call->owner = nullptr;
    }
}

void Component::cancel_calls() {
    for (auto& call : calls) {
        if (call->owner == this) call->owner = nullptr;
    }
}

void run_due_calls() {
    const double now = game_time() + kTolerance;
    // The count is fixed beforehand, so calls added during the walk wait for the next one.
    for (std::size_t i = 0, count = calls.size(); i < count; ++i) {
        Call& call = *calls[i];
        // Catches up on missed periods: due at 1.0 with a period of 0.5, a call runs three times
        // at 2.1 and is next due at 2.5.
        while (call.due <= now && call.owner) {
            Component& owner = *call.owner;
            call.due += call.period;
            // Emptied before the call, so a single call no longer counts as scheduled while it
            // runs and may schedule itself again.
            if (call.period <= 0) call.owner = nullptr;
            call.method ? (owner.*call.method)() : call.function();
        }
    }
    std::erase_if(calls, [](const auto& call) { return !call->owner; });
}

void resume_due_routines() {
    for (std::size_t i = 0, count = tasks.size(); i < count; ++i) {
        Task& task = *tasks[i];
        const double now = task.state.in_real_time ? frame_clock.real : frame_clock.game;
        if (task.state.wake_time <= now && task.last_frame < frame_count() && !task.is_over()) task.resume();
    }
    // Ending a routine destroys its locals, which may call back in here: the list must be whole again by then.
    std::vector<std::unique_ptr<Task>> over;
    for (auto& task : tasks) {
        if (task->is_over()) over.push_back(std::move(task));
    }
    if (!over.empty()) std::erase(tasks, nullptr);
}

void clear_schedule() {
    // The list is emptied before the routines are destroyed, so locals that call back in here find
    // no half-cleared entries.
    std::exchange(tasks, {}).clear();
    calls.clear();
}

}  // namespace pier
