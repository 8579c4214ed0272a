/*
 * Sets idle and pick flags on background figures and walks a guard to and fro. His `walk` and
 * `rest` schedule each other, while `step` does the moving.
 */
#include "world/scenery/bystanders.h"

namespace pier::scenery {
namespace {

constexpr float kSpellSeconds = 10;

Animator* figure_of(const Object& person) {
    const Object* figure = person.find("stickman");
    return figure ? figure->get<Animator>() : nullptr;
}

}  // namespace

void Security::on_create() {
    figure_ = figure_of(object());
    // Without a figure the round never starts, which is why `walk` and `rest` use `figure_`
    // unchecked.
    if (!figure_) return;
    figure_->set_speed(0.6f);
    walk();
}

void Security::walk() {
    // Flipped first, so the opening walk heads left.
    heads_left_ = !heads_left_;
    walks_ = true;
    goal_ = {heads_left_ ? -4331 : 480, object().position.y};
    object().turn_y = heads_left_ ? 180 : 0;
    figure_->set_flag("idle", false);
    call_after(kSpellSeconds, &Security::rest);
}

void Security::rest() {
    walks_ = false;
    figure_->set_flag("idle", true);
    call_after(kSpellSeconds, &Security::walk);
}

void Security::step() {
    constexpr float kPaceEachFrame = 2.5f;
    // The pace is per frame: at 60 frames a second a spell covers 1500 units.
    if (walks_) object().position = move_towards(object().position, goal_, kPaceEachFrame);
}

void Meeting_Kim::on_enable() {
    if (Animator* figure = figure_of(object())) figure->set_flag("idle", true);
}

void family_miner::on_enable() {
    if (Animator* figure = object().get<Animator>()) figure->set_flag("kok", false);
}

}  // namespace pier::scenery
