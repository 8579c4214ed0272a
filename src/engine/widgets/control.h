// The base of the widgets that a finger works.
#pragma once

#include "engine/object.h"

namespace pier {

// Only the foremost blocking object under a finger hears of it, so a cover over a control really blocks it.
class Control : public Component {
public:
    virtual void finger_down(Vec2 /*screen_point*/) {}
    virtual void finger_moved(Vec2 /*screen_point*/) {}
    // `tapped`: it lifted on the control, without having scrolled a list.
    virtual void finger_up(bool /*tapped*/) {}

protected:
    void on_create() override { object().blocks_pointer = true; }
};

}  // namespace pier
