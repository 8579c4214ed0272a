// A horizontal slider with a value from 0 to 1.
#pragma once

#include <functional>

#include "engine/graphics/sprite.h"
#include "engine/widgets/control.h"

namespace pier {

class Slider : public Control {
public:
    float value = 1;
    std::function<void(float)> on_change;
    Handle<Object> knob;  // a child; it travels the width of the slider less its own
    Handle<Image> bar;    // filled up to the value

    void finger_down(Vec2 screen_point) override { finger_moved(screen_point); }
    void finger_moved(Vec2 screen_point) override {
        value = clamp01(object().to_world().inverse_of(screen_point).x / travel() + 0.5f);
        if (on_change) on_change(value);
    }

private:
    float travel() const { return object().size().x - knob->size().x; }

    void pose() override {
        knob->position.x = (value - 0.5f) * travel();
        bar->fill = value;
    }
};

}  // namespace pier
