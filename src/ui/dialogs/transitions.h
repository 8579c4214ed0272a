// Two screen transitions. Each plays when its object is shown, and hides it at the end.
#pragma once

#include <string>
#include <string_view>

#include "engine/object.h"

namespace pier {

class Text;

// A door of two halves that shuts over the screen and opens again.
class screen_move : public Component {
public:
    // Heights of the upper half: the door is shut below the first and open above the second.
    static constexpr float kShutY = 777;
    static constexpr float kOpenY = 2207;

    Handle<Object> up_t, down_t;
    std::string where;

    void SetPlace(std::string_view s) { where = s; }

private:
    void on_enable() override;
    void on_disable() override { cancel_calls(); }

    void start_moving(void (screen_move::*move)());
    void part_halves(float distance);
    void shut();
    void start_opening() { start_moving(&screen_move::open); }
    void open();
};

// 3, 2, 1. At 0 it clears the modal flag.
class TimeCount : public Component {
public:
    Handle<Text> count_txt;
    int c = 3;

private:
    void on_enable() override;
    void on_disable() override { cancel_calls(); }
    void count_down();
};

}  // namespace pier
