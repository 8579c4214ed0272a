/*
 * Touches fed between frames wait in a queue until begin_frame folds them into one phase per
 * finger. Each new finger then gets a Grip, which remembers the control and the list it came down
 * on, and later news of that finger goes to those two until it lifts. The wheel scrolls a list at
 * once, or adds to a pinch that begin_frame shows to scripts as two made-up touches. Typing skips
 * the queue and goes straight to the focused field.
 */
#include "engine/input.h"

#include <algorithm>

#include "engine/graphics/survey.h"
#include "engine/physics.h"
#include "engine/roster.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/scroll_list.h"

namespace pier {
namespace {

constexpr int kPinchFinger = -1;
constexpr float kScrollThreshold = 10;
constexpr float kScrollPerNotch = 70;
constexpr float kPinchPerNotch = 100;

bool has_lifted(const Touch& touch) {
    return touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Cancelled;
}

Object* foremost_hit(Vec2 point) {
    const std::vector<Object*> hits = interface_hits(point);
    return hits.empty() ? nullptr : hits.front();
}

}  // namespace

void Input::feed_touch(int finger, TouchPhase phase, Vec2 position) {
    // The bars beside a wide window lie outside every cover, and over parts of the world that are not shown.
    if (phase == TouchPhase::Began && !kScreen.contains(position)) return;
    // Only the start is tested against the screen: a finger that began inside may move or lift
    // outside, and its grip still has to hear of it.
    fed_.push_back({finger, phase, position});
}

void Input::feed_wheel(Vec2 position, float notches) {
    if (!kScreen.contains(position)) return;
    if (const Object* hit = foremost_hit(position)) {
        if (auto* list = hit->get_above<ScrollList>()) list->scroll_by(-notches * kScrollPerNotch);
    } else {
        feed_pinch(notches * kPinchPerNotch, position);
    }
}

void Input::feed_pinch(float distance, Vec2 centre) {
    if (is_over_interface(centre)) return;
    // Distances fed before the next frame add up, while the last centre wins.
    fed_pinch_ += distance;
    pinch_centre_ = centre;
}

void Input::feed_back_key(bool down) {
    back_is_down_ = down;
    // Remembers a press that is released before the next frame, so that a quick tap still reads as
    // held for one frame.
    back_was_pressed_ |= down;
}

void Input::feed_text(std::string_view text) {
    if (focus) focus->insert(text);
}

void Input::feed_composition(std::string_view text) {
    if (focus) focus->compose(text);
}

void Input::feed_edit_key(EditKey key) {
    if (focus) focus->edit(key);
}

void Input::begin_frame() {
    back_held_ = std::exchange(back_was_pressed_, false) || back_is_down_;
    take_in_touches();
    for (Touch& touch : touches_) {
        if (touch.phase == TouchPhase::Began) {
            press(touch);
        } else if (auto grip = std::ranges::find(grips_, touch.finger, &Grip::finger); grip != grips_.end()) {
            follow(touch, *grip);
            if (has_lifted(touch)) grips_.erase(grip);
        }
    }
    // The exchange uses up the distance even while real fingers are down, so a pinch never waits
    // for them to lift.
    if (const float pinch = std::exchange(fed_pinch_, 0); pinch != 0 && touches_.empty()) {
        // Two fingers about the centre, of which only the second moves: the first would drag the world.
        const Vec2 half{(std::abs(pinch) + 100 + pinch) / 2, 0};
        // A pinch of 50 gives a half of 100: the fingers end 200 apart, and the delta tells that
        // they were 150 apart. A pinch of -50 gives 50, so 150 shrinks to 100.
        touches_.push_back({kPinchFinger, TouchPhase::Moved, pinch_centre_ - half});
        touches_.push_back({kPinchFinger, TouchPhase::Moved, pinch_centre_ + half, {pinch, 0}});
    }
}

void Input::take_in_touches() {
    // Lifted touches stayed for one frame so that scripts could read how they ended.
    std::erase_if(touches_, [](const Touch& touch) { return has_lifted(touch) || touch.finger == kPinchFinger; });
    for (Touch& touch : touches_) {
        touch.phase = TouchPhase::Resting;
        touch.delta = {};
    }
    for (; !fed_.empty(); fed_.pop_front()) {
        const Touch& news = fed_.front();
        const auto touch = std::ranges::find(touches_, news.finger, &Touch::finger);
        if (touch == touches_.end()) {
            // Drops the rest of a touch whose start was refused.
            if (news.phase != TouchPhase::Began) continue;
            touches_.push_back(news);
        } else {
            // Scripts see one phase a finger a frame; whatever would hide one waits for the next.
            const bool adds_up = touch->phase == TouchPhase::Moved && news.phase == TouchPhase::Moved;
            // Holds back the whole queue, other fingers' news included, so events keep their
            // order.
            if (touch->phase != TouchPhase::Resting && !adds_up) break;
            // A second start for a finger that is already down counts as a move, so it gets no
            // second grip.
            touch->phase = news.phase == TouchPhase::Began ? TouchPhase::Moved : news.phase;
            touch->delta += news.position - touch->position;
            touch->position = news.position;
        }
        pointer_ = news.position;
    }
}

void Input::press(Touch& touch) {
    const Object* hit = foremost_hit(touch.position);
    touch.began_over_interface = touch.over_interface = is_over_interface(touch.position);
    Grip& grip = grips_.emplace_back(Grip{touch.finger, touch.position});
    if (hit) {
        // The control must be the hit object's own, but the list may be an ancestor's, so a button
        // inside a list has both.
        grip.control = hit->get<Control>();
        grip.list = hit->get_above<ScrollList>();
        if (grip.list) grip.list->hold();
        if (grip.control) grip.control->finger_down(touch.position);
    } else if (Collider* collider = collider_at(touch.position); collider && !touch.began_over_interface) {
        // A plate keeps the world's things from the finger too.
        Roster::send_press(collider->object());
    }
}

void Input::follow(Touch& touch, Grip& grip) {
    // Beyond 10 points up or down the list takes the finger for good and the control is released
    // without a click. From a start at 300, 309 still presses and 311 scrolls.
    if (!grip.scrolls && grip.list && std::abs(touch.position.y - grip.start.y) > kScrollThreshold) {
        grip.scrolls = true;
        if (grip.control) grip.control->finger_up(false);
        grip.control = nullptr;
    }
    if (has_lifted(touch)) {
        const Object* hit = foremost_hit(touch.position);
        touch.over_interface = is_over_interface(touch.position);
        if (grip.list) grip.list->let_go();
        // Only a lift over the object first pressed counts as a click; a cancelled touch or one
        // that slid off does not.
        if (grip.control) grip.control->finger_up(touch.phase == TouchPhase::Ended && hit == &grip.control->object());
    } else if (grip.scrolls && grip.list) {
        grip.list->drag_by(touch.delta.y);
    } else if (grip.control && touch.phase == TouchPhase::Moved) {
        grip.control->finger_moved(touch.position);
    }
}

}  // namespace pier
