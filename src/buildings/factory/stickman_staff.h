// The script of a worker's figure.
#pragma once

#include "engine/animator.h"
#include "engine/object.h"

namespace pier {

// Sets the figure to work as soon as it appears.
class stickman_staff : public Component {
    void on_create() override { object().get<Animator>()->set_flag("staff_1", true); }
};

}  // namespace pier
