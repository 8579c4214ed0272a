// The engine's life: one run of the game, frame by frame.
#pragma once

#include "engine/stage.h"

namespace pier {

// Plug the services in first. One engine exists at a time; destroying it ends the run at once, with no hook called.
class Engine {
public:
    Engine();
    ~Engine();

    // Input and presses, physics steps, steps, delayed calls and routines, tweens, late steps, removal of the
    // destroyed, the store's commit.
    void run_frame(float real_seconds);
    void draw();

    // The platform's news. Whatever the game saves in answer is flushed before these return.
    void set_paused(bool paused);
    void set_focused(bool focused);
    void quit();

    bool is_paused() const { return paused_; }
    bool is_quit_requested() const;

private:
    Stage stage_;
    double physics_debt_ = 0;
    bool paused_ = false;
};

// Asks the application to quit in order when this frame is over.
void request_quit();

}  // namespace pier
