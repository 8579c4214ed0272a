// The tree of all objects: scenes, templates, and the ways to find an object in it.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/object.h"

namespace pier {

// Fills an object that is not yet on the stage, so that no hook runs before every field is set.
using Builder = std::function<void(Object&)>;

struct Template {
    std::string name;
    Builder build;

    explicit operator bool() const { return static_cast<bool>(build); }
};

class Stage {
public:
    Stage();
    ~Stage();

    void add_scene(std::string name, Builder builder);
    // Replaces the current scene at the end of this frame.
    void load_scene(std::string name);
    // Moves the object out of its scene, so that it lasts as long as the program.
    void keep_across_scenes(Object& object);

    // Templates that scripts ask for by path. An unknown path gives an empty template.
    void add_resource(std::string path, Template resource);
    Template resource(const std::string& path) const;

    Object& root() { return root_; }
    Object& scene() { return *scene_; }

    // Searches by tag and by name find only objects that are active in the hierarchy.
    Object* find_tagged(std::string_view tag) const;
    Object* find_named(std::string_view name);

    // The engine's and the objects' own business.
    void note_tagged(Object& object);
    void note_destroyed(Object& object);
    void end_frame();

private:
    Object root_{"root"};
    Object* scene_;
    std::map<std::string, Builder> scenes_;
    std::map<std::string, Template> resources_;
    std::string next_scene_;
    std::vector<Handle<Object>> tagged_;
    std::vector<Object*> destroyed_;
};

// The stage of the running engine.
Stage& stage();

// Makes a copy named "NAME(Clone)" under `parent`, or at the top of the scene. With a world position, the copy stands
// there before it is created.
Object& spawn(const Template& original, Object* parent = nullptr, std::optional<Vec2> world_position = {});

template <class T>
T* find_tagged(std::string_view tag) {
    const Object* object = stage().find_tagged(tag);
    return object ? object->get<T>() : nullptr;
}

// Every component of the type on an object that is active in the hierarchy. Walks the whole tree: not for each frame.
template <class T>
std::vector<T*> find_all() {
    std::vector<T*> found = stage().root().get_all_below<T>();
    std::erase_if(found, [](T* component) { return !component->object().is_active_in_hierarchy(); });
    return found;
}

template <class T>
T* find_first() {
    const std::vector<T*> found = find_all<T>();
    return found.empty() ? nullptr : found.front();
}

}  // namespace pier
