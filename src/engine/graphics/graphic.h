// The base of everything that is drawn.
#pragma once

#include "engine/object.h"

namespace pier {

class Renderer;

// How and where one graphic is drawn.
struct Brush {
    Renderer& renderer;
    Affine to_screen;  // from the object's own space
    Affine view;       // from the world
    Rect clip;
    float alpha;
};

class Graphic : public Component {
public:
    // Multiplies a picture; paints a text or a line.
    Color color;

    virtual void draw(const Brush& brush) = 0;
};

// Marks the object under which the interface lies. It ignores the camera, covers the world and takes the touches.
// Its origin is the centre of the screen. Widgets under any other object are part of the world, and only seen.
class ScreenCanvas : public Component {
public:
    static Object& add_to(Object& parent, std::string name);
};

}  // namespace pier
