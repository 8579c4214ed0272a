// A straight line between two objects, wherever they are when the picture is drawn.
#pragma once

#include "engine/graphics/graphic.h"
#include "engine/services/renderer.h"

namespace pier {

class Stroke : public Graphic {
public:
    Handle<Object> from;
    Handle<Object> to;
    float width = 1.5f;

    void draw(const Brush& brush) override {
        if (!from || !to) return;
        brush.renderer.draw_line(brush.view * from->world_position(), brush.view * to->world_position(),
                                 width * length(brush.view.x_axis), color.faded(brush.alpha));
    }
};

}  // namespace pier
