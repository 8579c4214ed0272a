// The frames of windows.
#pragma once

#include "scene/game_scene.h"
#include "scene/kit/widgets.h"

namespace pier {

// A hidden object as large as the screen.
Object& add_screen(GameScene& scene, std::string name, int order);

// The same, dimming what lies behind it and taking its touches.
Object& add_shaded_screen(GameScene& scene, std::string name, int order);

// The button at the foot of a window.
inline constexpr Vec2 kAnswerSize{220, 68};

struct WindowPlan {
    std::string name;
    std::string title_key;  // empty when a script writes the title
    Vec2 size;              // of the paper
    Action close;           // empty for a window without a close button
    int order = kWindowOrder;
};

struct Window {
    Object& root;   // hidden; the script goes here
    Object& frame;  // the paper, which pops in when the window is shown
    Object& body;   // a column inside its margins
    Text& title;
};

// A paper window with a title ribbon, in the middle of a shaded screen.
Window add_window(GameScene& scene, const WindowPlan& plan);

// Lets an object spring to its size each time it is shown.
void pop_in(Object& object);

}  // namespace pier
