// Things that show, hide or turn round on a timer. The timers go on while the object is hidden.
#pragma once

#include "engine/object.h"

namespace pier {

// Blinks the first time ever that an object of its name is shown; the store remembers the name.
class StuffBirth : public Component {
    void on_enable() override;
    void blink();

    int steps_ = 0;
};

namespace scenery {

// Blinks its child "point".
class point : public Component {
    void on_enable() override { ensure_every(0.5f, 0.5f, &point::blink); }
    void blink();
};

// Hides its children "s_1" to "s_3", then shows them one by one.
class gigu_gold : public Component {
    void on_enable() override;
    void reveal();

    int next_ = 0;
};

// Looks the other way every five seconds.
class Gigu_Man : public Component {
    void on_enable() override { ensure_every(5, 5, &Gigu_Man::turn_round); }
    void turn_round();

    bool is_turned_ = false;
};

// Grows from half its size, without end.
class Star1 : public Component {
    void on_create() override { object().scale = {0.5f, 0.5f}; }
    void on_enable() override { ensure_every(0.02f, 0.02f, &Star1::grow); }
    void grow() { object().scale += 0.003f; }
};

}  // namespace scenery
}  // namespace pier
