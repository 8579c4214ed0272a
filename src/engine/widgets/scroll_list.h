// A window on something taller, scrolled by drag and wheel.
#pragma once

#include "engine/object.h"

namespace pier {

class ScrollList : public Component {
public:
    // A child that is taller than the list, as a rule a column that hugs its rows.
    Handle<Object> content;
    // An optional child that shows how far down the list is.
    Handle<Object> thumb;

    // Positive moves on down the list.
    void scroll_by(float distance);
    // Brings a descendant of the content to the middle, as far as the list allows.
    void scroll_to(const Object& item);

    // A finger's work: it stops the glide, drags, and leaves the list gliding.
    void hold();
    void drag_by(float distance);
    void let_go() { is_held_ = false; }

private:
    void on_create() override;
    void on_start() override { scroll_by(0); }
    void late_step() override;
    void pose() override;
    float range() const;

    float offset_ = 0;
    float speed_ = 0;
    bool is_held_ = false;
};

}  // namespace pier
