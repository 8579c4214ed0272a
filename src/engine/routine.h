// Routines: coroutines that wait for frames and seconds. A component runs them with `start_routine`.
//
//     Routine lamp::blink(int times) {
//         for (int i = 0; i < times; ++i) {
//             toggle();
//             co_await Seconds(0.5f);
//         }
//     }
//
// Pass arguments by value, and never make a capturing lambda a routine: its captures dangle.
#pragma once

#include <coroutine>
#include <exception>
#include <utility>

namespace pier {

// Where a started routine stands: which of its nested routines goes on, and when.
struct RoutineState {
    std::coroutine_handle<> innermost;
    double wake_time = 0;
    bool in_real_time = false;
};

class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    struct promise_type {
        RoutineState* state = nullptr;
        std::coroutine_handle<> caller = std::noop_coroutine();

        struct ReturnToCaller : std::suspend_always {
            std::coroutine_handle<> await_suspend(Frame done) const noexcept { return done.promise().caller; }
        };

        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() const { return {}; }
        ReturnToCaller final_suspend() const noexcept { return {}; }
        void return_void() const {}
        void unhandled_exception() const { std::terminate(); }
    };

    Routine(Routine&& other) noexcept : frame_(std::exchange(other.frame_, {})) {}
    ~Routine() {
        if (frame_) frame_.destroy();
    }

    Frame frame() const { return frame_; }

    // Awaiting a routine runs it to its end, as part of the one that waits.
    bool await_ready() const { return false; }
    Frame await_suspend(Frame caller) const {
        frame_.promise().state = caller.promise().state;
        frame_.promise().caller = caller;
        return frame_;
    }
    void await_resume() const {}

private:
    explicit Routine(Frame frame) : frame_(frame) {}

    Frame frame_;
};

// Waits that many seconds of game time, and at least until the next frame.
class Seconds : public std::suspend_always {
public:
    explicit Seconds(float seconds) : seconds_(seconds) {}
    void await_suspend(Routine::Frame waiting) const;

protected:
    float seconds_;
    bool in_real_time_ = false;
};

struct RealSeconds : Seconds {
    explicit RealSeconds(float seconds) : Seconds(seconds) { in_real_time_ = true; }
};

struct NextFrame : Seconds {
    NextFrame() : Seconds(0) {}
};

}  // namespace pier
