// What is on show, back to front: the one walk behind drawing, the pointer ray cast and the playtest's eyes.
#pragma once

#include <vector>

#include "engine/object.h"

namespace pier {

struct Shown {
    Object* object;
    Affine to_screen;
    Rect clip;
    float alpha;
    bool on_canvas;
    int order;
    float depth;
    // The same without the squeezes, which are only a look: where a tap meets the object.
    Affine at_rest;
    Rect clip_at_rest;

    Rect screen_bounds() const { return to_screen.bounds_of(object->rect()); }
    Rect bounds_at_rest() const { return at_rest.bounds_of(object->rect()); }
};

// The active objects that have a component or block the pointer.
std::vector<Shown> survey(bool interface_only = false);

// Puts everything where the next picture will show it, for a script that needs the place of a posed object.
void pose_stage();

// Poses and draws all that is on show.
void draw_stage();

// The pointer ray cast: the interface objects that block a screen point, foremost first.
std::vector<Object*> interface_hits(Vec2 screen_point);

// The foremost interface object that keeps a screen point from the world: one that blocks the pointer, or a plate.
Object* world_cover(Vec2 screen_point);

inline bool is_over_interface(Vec2 screen_point) {
    return world_cover(screen_point) != nullptr;
}

}  // namespace pier
