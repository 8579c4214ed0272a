// Fingers, the back key and typing: what the platform feeds in, and what scripts read each frame.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "engine/geometry.h"
#include "engine/handle.h"

namespace pier {

class Control;
class InputField;
class ScrollList;

enum class TouchPhase { Began, Moved, Resting, Ended, Cancelled };

struct Touch {
    int finger = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position{};  // a screen point
    Vec2 delta{};     // since the last frame
    // Whether the interface lay under the finger when it came down, and when it last came down or lifted.
    // Both are judged before any button reacts, so the tap that closes a window is not taken for a tap on the world.
    bool began_over_interface = false;
    bool over_interface = false;
};

enum class EditKey { Backspace, Enter };

class Input {
public:
    // From the platform, between frames. A finger that comes down and lifts within one frame takes two.
    void feed_touch(int finger, TouchPhase phase, Vec2 position);
    // Scrolls the list under the point or, over the world, pinches about it. Positive is away from the player.
    void feed_wheel(Vec2 position, float notches);
    // Two fingers either side of `centre` that move that much farther apart in one frame. A window keeps them from
    // the world.
    void feed_pinch(float distance, Vec2 centre = kScreenSize / 2.0f);
    void feed_back_key(bool down);
    // These reach the input field that has the focus. The composition is what an input method has not settled yet.
    void feed_text(std::string_view text);
    void feed_composition(std::string_view text);
    void feed_edit_key(EditKey key);

    // In the order in which they came down.
    const std::vector<Touch>& touches() const { return touches_; }
    // Where the latest touch is, or was.
    Vec2 pointer_position() const { return pointer_; }
    bool is_back_held() const { return back_held_; }

    Handle<InputField> focus;

    // The engine's own business: takes in what was fed and lets buttons, lists and colliders react.
    void begin_frame();

private:
    // What a finger has hold of.
    struct Grip {
        int finger;
        Vec2 start;
        Handle<Control> control;
        Handle<ScrollList> list;
        bool scrolls = false;
    };

    void take_in_touches();
    void press(Touch& touch);
    void follow(Touch& touch, Grip& grip);

    std::deque<Touch> fed_;
    std::vector<Touch> touches_;
    std::vector<Grip> grips_;
    Vec2 pointer_ = kScreenSize / 2.0f;
    float fed_pinch_ = 0;
    Vec2 pinch_centre_ = kScreenSize / 2.0f;
    bool back_is_down_ = false;
    bool back_was_pressed_ = false;
    bool back_held_ = false;
};

inline Input input;

}  // namespace pier
