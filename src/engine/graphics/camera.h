// The view of the world.
#pragma once

#include "engine/object.h"

namespace pier {

// Its object stands at the lower-left corner of the view, which spans the screen's size divided by the zoom.
class Camera : public Component {
public:
    float zoom = 1;

    // The camera enabled last.
    static inline Handle<Camera> main;

private:
    void on_enable() override { main = this; }
};

// From the world to the screen, through the main camera if there is one.
inline Affine camera_view() {
    if (!Camera::main) return {};
    const float zoom = Camera::main->zoom;
    return {{zoom, 0}, {0, zoom}, -Camera::main->object().world_position() * zoom};
}

inline Vec2 world_to_screen(Vec2 point) {
    return camera_view() * point;
}

inline Vec2 screen_to_world(Vec2 point) {
    return camera_view().inverse_of(point);
}

}  // namespace pier
