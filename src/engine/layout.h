// Rows and columns: how objects with a size are arranged inside their parents.
//
// An arrangement is redone only when a size changes or a child of a flow comes, goes, shows or hides, so scripts and
// tweens may move an arranged object in between.
#pragma once

#include <optional>

#include "engine/geometry.h"

namespace pier {

class Object;

// As a width or height: all the room that the parent has left. Several children share it; `2 * kFill` takes two shares.
inline constexpr float kFill = -1;

// Points of a rectangle, for `Object::pin`.
inline constexpr Vec2 kCentre{0, 0}, kLeft{-1, 0}, kRight{1, 0}, kTop{0, 1}, kBottom{0, -1};
inline constexpr Vec2 kTopLeft{-1, 1}, kTopRight{1, 1}, kBottomLeft{-1, -1}, kBottomRight{1, -1};

// Start is the left or the top.
enum class Align { Start, Centre, End };

struct Insets {
    float left = 0, top = 0, right = 0, bottom = 0;

    constexpr Insets() = default;
    constexpr Insets(float all) : Insets(all, all) {}
    constexpr Insets(float sides, float ends) : Insets(sides, ends, sides, ends) {}
    constexpr Insets(float left, float top, float right, float bottom)
        : left(left), top(top), right(right), bottom(bottom) {}
};

struct Flow {
    float gap = 0;
    Insets padding;
    Align along = Align::Centre;   // where the children gather when none fills the room
    Align across = Align::Centre;  // where a child that is thinner than the row or column lies
    bool hugs = false;             // the row or column is as long as its children, which then cannot fill along it
    bool is_row = false;
};

struct LayoutState {
    Vec2 size{};
    Vec2 shares{};  // of the parent's room; 0 for a fixed side
    std::optional<Flow> flow;
    std::optional<Vec2> anchor;
    Vec2 offset{};
    bool is_stale = false;
};

void note_child_changed(Object& parent);
// The engine calls this before it draws or hit-tests. Call it to read fresh positions straight after a change.
void arrange_layouts();

}  // namespace pier
