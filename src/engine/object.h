// The nodes of the scene: a name, a place, children and components.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/component.h"
#include "engine/geometry.h"
#include "engine/layout.h"

namespace pier {

class Graphic;

// A parent owns its children; everything else holds a Handle.
class Object : public Mortal {
public:
    explicit Object(std::string name);
    ~Object();

    std::string name;

    // The place within the parent.
    Vec2 position{};
    Vec2 scale{1, 1};
    float rotation = 0;  // degrees, counter-clockwise
    float turn_x = 0;    // degrees about the x and the y axis: they foreshorten, and 180 mirrors
    float turn_y = 0;

    // The look of the object and all below it. Things are drawn by rising order (inherited when unset), then from
    // the greatest depth to the least, then parents before children and elder children before younger.
    std::optional<int> order;
    float depth = 0;
    float alpha = 1;
    float squeeze = 1;   // a scale for the eye only: how a button gives
    bool clips = false;  // children show and take touches only inside the object's rectangle

    // On the screen canvas: the object's rectangle stops touches from reaching what lies behind it.
    bool blocks_pointer = false;
    // On the screen canvas: a plate that takes no touch itself, but keeps touches from the world behind it. The
    // interface behind it still takes them, so that a plate on a button leaves the button pressable.
    bool shields_world = false;

    Affine to_parent() const;
    // Under the screen canvas, "world" coordinates are screen points.
    Affine to_world() const;
    Vec2 world_position() const { return to_world().origin; }
    void set_world_position(Vec2 point);
    // Moves along the object's own, turned axes.
    void translate(Vec2 offset);

    // The rectangle that widgets fill, centred on the object's origin. Either side may be kFill; see layout.h.
    Object& set_size(Vec2 size);
    Vec2 size() const { return layout_.size; }
    Rect rect() const { return Rect::centred(layout_.size); }
    // Lines the children up in a row or a column.
    Object& set_flow(const Flow& flow);
    // Takes the object out of its parent's flow and holds its centre at a point of the parent's rectangle.
    Object& pin(Vec2 anchor, Vec2 offset = {});
    LayoutState& layout() { return layout_; }

    // The object's own switch, and whether all its ancestors' are on too.
    bool is_active() const { return active_; }
    bool is_active_in_hierarchy() const { return live_; }
    void set_active(bool active);

    const std::string& tag() const { return tag_; }
    void set_tag(std::string tag);

    Object* parent() const { return parent_; }
    // A copy, so the tree may change while it is walked. Destroyed children are left out.
    std::vector<Object*> children() const;
    Object& add_child(std::string name, Vec2 position = {});
    Object& adopt(std::unique_ptr<Object> child);
    // Becomes the last child of `parent`, staying where it is on the screen unless told otherwise.
    void set_parent(Object& parent, bool keep_world_position = true);
    void move_to_front();
    // The descendant at a path such as "bg/text", hidden or not.
    Object* find(std::string_view path) const;

    // Handles are empty and hooks have run when this returns; the memory lasts until the end of the frame.
    void destroy();
    void destroy_after(float seconds);

    // On an object that is active already the component is created at once, before the caller can set its fields.
    template <class T, class... Arguments>
    T& add(Arguments&&... arguments) {
        return static_cast<T&>(attach(new T(std::forward<Arguments>(arguments)...)));
    }
    template <class T>
    T* get() const {
        for (const auto& component : components_) {
            if (T* found = dynamic_cast<T*>(component.get())) return found;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> get_all() const {
        std::vector<T*> found;
        collect(found, false);
        return found;
    }
    // These look at the object itself first, and then at hidden relatives as well as shown ones.
    template <class T>
    T* get_above() const {
        T* found = get<T>();
        return found || !parent_ ? found : parent_->get_above<T>();
    }
    template <class T>
    T* get_below() const {
        T* found = get<T>();
        for (std::size_t i = 0; !found && i < children_.size(); ++i) {
            if (!children_[i]->is_destroyed()) found = children_[i]->get_below<T>();
        }
        return found;
    }
    template <class T>
    std::vector<T*> get_all_below() const {
        std::vector<T*> found;
        collect(found, true);
        return found;
    }

    // For the engine's own walks, which do not change the tree.
    const std::vector<std::unique_ptr<Object>>& owned_children() const { return children_; }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    // Those of them that draw, in the same order. They are noted as each is attached, so that drawing need not test the
    // type of every component in every frame.
    const std::vector<Graphic*>& graphics() const { return graphics_; }

private:
    friend class Stage;

    template <class T>
    void collect(std::vector<T*>& found, bool below) const {
        if (is_destroyed()) return;
        for (const auto& component : components_) {
            if (T* match = dynamic_cast<T*>(component.get())) found.push_back(match);
        }
        for (std::size_t i = 0; below && i < children_.size(); ++i) children_[i]->collect(found, true);
    }

    Component& attach(Component* component);
    std::unique_ptr<Object> release(Object& child);
    void sync_live();
    void spread_live(bool live, std::vector<Component*>& affected);
    void bury();

    // What every walk of the tree reads of each object lies together, in as few lines of the cache as may be, just
    // after the place and the look above.
    Object* parent_ = nullptr;
    std::vector<std::unique_ptr<Object>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    std::vector<Graphic*> graphics_;
    bool active_ = true;
    bool live_ = false;
    bool dying_ = false;
    std::string tag_;
    LayoutState layout_;
};

}  // namespace pier
