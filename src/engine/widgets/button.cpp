#include "engine/widgets/button.h"

namespace pier {

void Button::finger_down(Vec2 /*screen_point*/) {
    if (gives && interactable) object().squeeze = 0.94f;
}

void Button::finger_up(bool tapped) {
    object().squeeze = 1;
    // A copy: the operation may bind the button anew.
    if (const auto run = action.run; tapped && interactable && is_running() && run) run();
}

}  // namespace pier
