/*
 * Runs the game frame by frame over shared state: the constructor resets the clock, the roster and
 * the input, and run_frame advances the clock before anything that reads it. Drawing is a separate
 * call, which uses the physics time still owed.
 */
#include "engine/engine.h"

#include <algorithm>

#include "engine/graphics/survey.h"
#include "engine/input.h"
#include "engine/physics.h"
#include "engine/roster.h"
#include "engine/scheduler.h"
#include "engine/services/services.h"
#include "engine/tween.h"

namespace pier {
namespace {

// A longer stall is not made up for: the game slows down instead of leaping.
constexpr float kLongestFrame = 1.0f / 3;
constexpr int kFramesBetweenPrunings = 256;

bool quit_requested = false;

}  // namespace

Engine::Engine() {
    frame_clock = {};
    roster = {};
    input = {};
    quit_requested = false;
}

Engine::~Engine() {
    // This body runs before stage_ is destroyed, so pending calls and tweens are dropped while the
    // objects still exist.
    clear_schedule();
    clear_tweens();
}

void Engine::run_frame(float real_seconds) {
    frame_clock.advance(std::min(real_seconds, kLongestFrame));
    roster.start_newcomers();
    input.begin_frame();
    roster.start_newcomers();
    // Game time is paid off in fixed steps and the rest carried over: a debt of 0.05 s gives two
    // steps and leaves about 0.01 for the next frame.
    for (physics_debt_ += frame_time(); physics_debt_ >= kPhysicsStep; physics_debt_ -= kPhysicsStep) {
        roster.run_physics_steps();
        report_contacts();
    }
    roster.run_steps();
    run_due_calls();
    resume_due_routines();
    run_tweens();
    roster.start_newcomers();
    roster.run_late_steps();
    stage_.end_frame();
    // A new scene starts before the platform can ask it to save.
    roster.start_newcomers();
    arrange_layouts();
    if (frame_count() % kFramesBetweenPrunings == 0) roster.prune();
    services.store->commit_frame();
    services.audio->update();
}

void Engine::draw() {
    const BodyLead lead(static_cast<float>(physics_debt_));
    draw_stage();
}

void Engine::set_paused(bool paused) {
    // The exchange stores the new value and returns the old one, so a repeated notice sends no
    // hooks.
    if (std::exchange(paused_, paused) == paused) return;
    services.audio->set_paused(paused);
    Roster::send_pause(stage_.root(), paused);
    services.store->flush();
}

void Engine::set_focused(bool focused) {
    Roster::send_focus(stage_.root(), focused);
    services.store->flush();
}

void Engine::quit() {
    Roster::send_quit(stage_.root());
    services.store->flush();
}

bool Engine::is_quit_requested() const {
    return quit_requested;
}

void request_quit() {
    quit_requested = true;
}

}  // namespace pier
