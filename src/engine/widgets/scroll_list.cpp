/*
 * Places the content by an offset between 0 and the height that overflows the list. Dragging,
 * gliding and jumping all go through scroll_by, which clamps; late_step calls it even without
 * movement, so a change of size is caught up with.
 */
#include "engine/widgets/scroll_list.h"

#include <algorithm>

namespace pier {

void ScrollList::on_create() {
    object().clips = true;
    object().blocks_pointer = true;
}

float ScrollList::range() const {
    return std::max(content->size().y - object().size().y, 0.0f);
}

void ScrollList::scroll_by(float distance) {
    arrange_layouts();
    offset_ = clamp(offset_ + distance, 0.0f, range());
    // Positions are between centres: a view of 400 and content of 1000 give -300 at the top and
    // 300 at the end.
    content->position.y = (object().size().y - content->size().y) / 2 + offset_;
}

void ScrollList::scroll_to(const Object& item) {
    speed_ = 0;
    scroll_by(0);
    scroll_by(-object().to_world().inverse_of(item.world_position()).y);
}

void ScrollList::hold() {
    is_held_ = true;
    speed_ = 0;
}

void ScrollList::drag_by(float distance) {
    // Smooths the speed over frames, and skips a frame of no length, which would divide by zero.
    if (real_frame_time() > 0) speed_ = mix(speed_, distance / real_frame_time(), 0.4f);
    scroll_by(distance);
}

void ScrollList::late_step() {
    constexpr float kFriction = 4;
    if (!is_held_) speed_ = std::abs(speed_) < 5 ? 0 : mix(speed_, 0.0f, kFriction * real_frame_time());
    scroll_by(is_held_ ? 0 : speed_ * real_frame_time());
}

void ScrollList::pose() {
    if (!thumb) return;
    thumb->alpha = range() > 0 ? 1 : 0;
    if (range() <= 0) return;
    const Vec2 view = object().size();
    // View 400 and content 1000 give 160; very long content stops at 36.
    const float length = std::max(view.y * view.y / content->size().y, 36.0f);
    thumb->set_size({thumb->size().x, length});
    thumb->position = {(view.x - thumb->size().x) / 2, (view.y - length) * (0.5f - offset_ / range())};
}

}  // namespace pier
