/*
 * Keeps the tree of objects and tells components when they come to life or stop. An object is live
 * when it is active, not dying and under a live parent; showing, hiding, adopting and destroying
 * all go through sync_live, which updates the flags of a whole subtree before any hook runs.
 * Destruction first stops what is live, then buries the subtree from the leaves up, and last
 * informs the stage.
 */
#include "engine/object.h"

#include <algorithm>

#include "engine/graphics/graphic.h"
#include "engine/stage.h"

namespace pier {

Object::Object(std::string name) : name(std::move(name)) {}

Object::~Object() = default;

Affine Object::to_parent() const {
    Affine local{{scale.x, 0}, {0, scale.y}, position};
    if (rotation != 0) {
        const Vec2 right = direction(rotation);
        local.x_axis = right * scale.x;
        local.y_axis = Vec2{-right.y, right.x} * scale.y;
    }
    if (turn_x != 0 || turn_y != 0) {
        // Applied after the rotation, so it shortens along the parent's axes: a turn_y of 60
        // degrees halves the width.
        const Vec2 foreshortening{std::cos(radians(turn_y)), std::cos(radians(turn_x))};
        local.x_axis *= foreshortening;
        local.y_axis *= foreshortening;
    }
    return local;
}

Affine Object::to_world() const {
    return parent_ ? parent_->to_world() * to_parent() : to_parent();
}

void Object::set_world_position(Vec2 point) {
    position = parent_ ? parent_->to_world().inverse_of(point) : point;
}

void Object::translate(Vec2 offset) {
    const Vec2 right = direction(rotation);
    const Vec2 turned = right * offset.x + Vec2{-right.y, right.x} * offset.y;
    // The object's scale plays no part: an offset of 10 covers as much ground at scale 2 as at
    // scale 1.
    position += turned * Vec2{std::cos(radians(turn_y)), std::cos(radians(turn_x))};
}

void Object::set_active(bool active) {
    if (active_ == active || dying_) return;
    active_ = active;
    if (parent_) note_child_changed(*parent_);
    sync_live();
}

void Object::sync_live() {
    const bool live = active_ && !dying_ && parent_ && parent_->live_;
    // Nothing below can have changed either, so the walk is spared.
    if (live == live_) return;
    std::vector<Component*> affected;
    spread_live(live, affected);
    // The hooks may show, hide or destroy any of these again, so each component looks at its object afresh.
    for (Component* component : affected) live ? component->create_if_due() : component->stop_routines();
    // A second pass, so every component has had its chance to be created before any starts
    // running.
    for (Component* component : affected) component->sync_running();
}

void Object::spread_live(bool live, std::vector<Component*>& affected) {
    live_ = live;
    for (auto& component : components_) affected.push_back(component.get());
    for (auto& child : children_) {
        // A hidden child keeps its whole branch out of the change, as nothing in it was or becomes
        // live.
        if (child->active_ && !child->dying_) child->spread_live(live, affected);
    }
}

void Object::set_tag(std::string tag) {
    tag_ = std::move(tag);
    stage().note_tagged(*this);
}

std::vector<Object*> Object::children() const {
    std::vector<Object*> alive;
    for (const auto& child : children_) {
        if (!child->is_destroyed()) alive.push_back(child.get());
    }
    return alive;
}

Object& Object::add_child(std::string child_name, Vec2 child_position) {
    auto child = std::make_unique<Object>(std::move(child_name));
    child->position = child_position;
    return adopt(std::move(child));
}

Object& Object::adopt(std::unique_ptr<Object> child) {
    Object& adopted = *children_.emplace_back(std::move(child));
    // Must come before sync_live, which reads the parent.
    adopted.parent_ = this;
    note_child_changed(*this);
    adopted.sync_live();
    return adopted;
}

// The child must be in children_. Its parent_ and live flag stay as they are, so a move between
// two live parents runs no hooks.
std::unique_ptr<Object> Object::release(Object& child) {
    const auto place = std::ranges::find(children_, &child, &std::unique_ptr<Object>::get);
    auto released = std::move(*place);
    children_.erase(place);
    note_child_changed(*this);
    return released;
}

void Object::set_parent(Object& parent, bool keep_world_position) {
    // Worked out while the old parent still counts. Under the same parent the position is left
    // alone, which spares it rounding errors.
    if (keep_world_position && &parent != parent_) position = parent.to_world().inverse_of(world_position());
    parent.adopt(parent_->release(*this));
}

void Object::move_to_front() {
    set_parent(*parent_);
}

Object* Object::find(std::string_view path) const {
    const std::size_t slash = path.find('/');
    for (const auto& child : children_) {
        if (child->is_destroyed() || child->name != path.substr(0, slash)) continue;
        // The first living child of that name decides: if the rest of the path fails below it,
        // later namesakes are not tried.
        return slash == std::string_view::npos ? child.get() : child->find(path.substr(slash + 1));
    }
    return nullptr;
}

Component& Object::attach(Component* component) {
    components_.emplace_back(component);
    if (auto* graphic = dynamic_cast<Graphic*>(component)) graphics_.push_back(graphic);
    // Set before the hooks below, which may need the object.
    component->object_ = this;
    component->create_if_due();
    component->sync_running();
    return *component;
}

void Object::destroy() {
    if (dying_) return;
    dying_ = true;
    // Stops routines while the handles to the subtree still work; bury then empties them.
    sync_live();
    bury();
    stage().note_destroyed(*this);
}

void Object::bury() {
    dying_ = true;
    for (Object* child : children()) child->bury();
    for (Component* component : get_all<Component>()) {
        // Only a component that was created gets the hook, and it runs before its own handles and
        // the object's go empty.
        if (component->created_) component->on_destroy();
        component->mark_destroyed();
    }
    // Comes last, since get_all finds nothing on a destroyed object.
    mark_destroyed();
}

void Object::destroy_after(float seconds) {
    add<Component>().call_after(seconds, [this] { destroy(); });
}

}  // namespace pier
