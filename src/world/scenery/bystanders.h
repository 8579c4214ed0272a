// Figures in the background.
#pragma once

#include "engine/animator.h"
#include "engine/object.h"

namespace pier::scenery {

// A guard on his round: ten seconds' walk, ten seconds' rest, and back. His figure is the child "stickman".
class Security : public Component {
    void on_create() override;
    void step() override;
    void walk();
    void rest();

    Handle<Animator> figure_;
    Vec2 goal_{};
    bool heads_left_ = false;
    bool walks_ = false;
};

// Lets his child "stickman" stand idle.
class Meeting_Kim : public Component {
    void on_enable() override;
};

// Stops swinging his pick.
class family_miner : public Component {
    void on_enable() override;
};

}  // namespace pier::scenery
