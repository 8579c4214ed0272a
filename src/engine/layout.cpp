/*
 * Setters only put objects on a stale list, and arrange_layouts works through it, so positions lag
 * behind until it runs. Arranging a parent sizes and places its children; a child whose size
 * changes joins the end of the list, which carries the work down the tree. A hugging row or column
 * can also send it back up to its parent.
 */
#include "engine/layout.h"

#include <algorithm>

#include "engine/object.h"

namespace pier {
namespace {

std::vector<Handle<Object>> stale;

void mark_stale(Object* object) {
    // The flag keeps an object from being listed twice.
    if (object && !std::exchange(object->layout().is_stale, true)) stale.emplace_back(object);
}

void resize(Object& object, Vec2 size) {
    // An unchanged size queues nothing, which lets the work come to an end.
    if (std::exchange(object.layout().size, size) != size) mark_stale(&object);
}

float share_before(Align align) {
    return align == Align::Start ? 0 : align == Align::Centre ? 0.5f : 1;
}

// A child that is in no flow fills the parent where it asks to, and keeps to its pin if it has one.
void arrange_loose(Object& child, Vec2 room) {
    const LayoutState& layout = child.layout();
    resize(child, {layout.shares.x > 0 ? room.x : layout.size.x, layout.shares.y > 0 ? room.y : layout.size.y});
    // In a room of 200 by 100, the anchor {1, 1} gives {100, 50} before the offset. Without an
    // anchor the position stays as it was.
    if (layout.anchor) child.position = *layout.anchor * room / 2.0f + layout.offset;
}

void arrange_flow(Object& parent, const Flow& flow, const std::vector<Object*>& children) {
    const int along = flow.is_row ? 0 : 1;
    const int across = 1 - along;
    const Vec2 lead{flow.padding.left, flow.padding.top};
    const Vec2 padding = lead + Vec2{flow.padding.right, flow.padding.bottom};

    float taken = children.empty() ? 0 : flow.gap * static_cast<float>(children.size() - 1);
    float shares = 0;
    for (Object* child : children) {
        const float share = child->layout().shares[along];
        shares += share;
        if (share == 0) taken += child->size()[along];
    }
    // Written directly, since resize would queue this object again while it is being arranged.
    if (const float hugged = taken + padding[along]; flow.hugs && parent.size()[along] != hugged) {
        parent.layout().size[along] = hugged;
        if (parent.parent()) note_child_changed(*parent.parent());
    }

    const Vec2 room = parent.size() - padding;
    const float spare = room[along] - taken;
    // Children that fill leave nothing to align. Otherwise spare may be negative, and a centred
    // row then sticks out equally at both ends.
    float cursor = shares > 0 ? 0 : spare * share_before(flow.along);
    for (Object* child : children) {
        const Vec2 wish = child->layout().shares;
        Vec2 size = child->size();
        // With 300 spare, shares of 1 and 2 become 100 and 200.
        if (wish[along] > 0) size[along] = std::max(spare, 0.0f) * wish[along] / shares;
        if (wish[across] > 0) size[across] = std::max(room[across], 0.0f);
        resize(*child, size);

        Vec2 from_top_left = lead + size / 2.0f;
        from_top_left[along] += cursor;
        from_top_left[across] += (room[across] - size[across]) * share_before(flow.across);
        // Goes from top left with y down to the centre with y up: in a parent of 200 by 100, {30,
        // 20} becomes {-70, 30}.
        child->position = (from_top_left - parent.size() / 2.0f) * Vec2{1, -1};
        cursor += size[along] + flow.gap;
    }
}

void arrange(Object& parent) {
    const std::optional<Flow>& flow = parent.layout().flow;
    std::vector<Object*> flowing;
    std::vector<Object*> loose;
    for (Object* child : parent.children()) {
        if (!flow || child->layout().anchor) {
            loose.push_back(child);
        } else if (child->is_active()) {
            flowing.push_back(child);
        }
    }
    // The flow goes first because hugging may change the size that loose children are placed by.
    if (flow) arrange_flow(parent, *flow, flowing);
    for (Object* child : loose) arrange_loose(*child, parent.size());
}

}  // namespace

Object& Object::set_size(Vec2 size) {
    // Negative sides become shares: {-1, 40} gives shares {1, 0} and size {0, 40}.
    layout_.shares = {std::max(-size.x, 0.0f), std::max(-size.y, 0.0f)};
    layout_.size = {std::max(size.x, 0.0f), std::max(size.y, 0.0f)};
    if (!children_.empty()) mark_stale(this);
    if (parent_ && (parent_->layout_.flow || layout_.shares != Vec2{})) mark_stale(parent_);
    return *this;
}

Object& Object::set_flow(const Flow& flow) {
    layout_.flow = flow;
    mark_stale(this);
    return *this;
}

Object& Object::pin(Vec2 anchor, Vec2 offset) {
    layout_.anchor = anchor;
    layout_.offset = offset;
    mark_stale(parent_);
    return *this;
}

void note_child_changed(Object& parent) {
    if (parent.layout().flow) mark_stale(&parent);
}

void arrange_layouts() {
    // By index: arranging one object makes the children that it resizes stale.
    for (std::size_t i = 0; i < stale.size(); ++i) {
        Object* object = stale[i];
        // An object destroyed since it was queued leaves an empty handle.
        if (!object) continue;
        // Cleared before arranging, so that a change made meanwhile can queue the object again.
        object->layout().is_stale = false;
        arrange(*object);
    }
    stale.clear();
}

}  // namespace pier
