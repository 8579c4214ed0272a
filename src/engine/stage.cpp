/*
 * Holds the tree of objects, with the current scene as one child of the root, and the tables of
 * scenes and templates. Changes of scene and the freeing of objects are only noted during a frame
 * and carried out in `end_frame`. New trees are built and laid out on their own before they join
 * the stage.
 */
#include "engine/stage.h"

#include <deque>

#include "engine/log.h"

namespace pier {
namespace {

Stage* current = nullptr;

}  // namespace

// Valid only while a Stage exists.
Stage& stage() {
    return *current;
}

Stage::Stage() {
    // Set first, so that code run while the scene is added can already reach the stage.
    current = this;
    root_.live_ = true;
    scene_ = &root_.add_child("scene");
}

Stage::~Stage() {
    current = nullptr;
}

void Stage::add_scene(std::string name, Builder builder) {
    scenes_[std::move(name)] = std::move(builder);
}

void Stage::load_scene(std::string name) {
    if (scenes_.contains(name)) {
        // Only noted: the last valid request in a frame wins, and an unknown name leaves an
        // earlier one standing.
        next_scene_ = std::move(name);
    } else {
        log_error("there is no scene named " + name);
    }
}

void Stage::keep_across_scenes(Object& object) {
    // Directly under the root the object is no longer part of the scene that gets destroyed.
    object.set_parent(root_);
}

void Stage::add_resource(std::string path, Template resource) {
    resources_[std::move(path)] = std::move(resource);
}

Template Stage::resource(const std::string& path) const {
    const auto found = resources_.find(path);
    return found == resources_.end() ? Template{} : found->second;
}

Object* Stage::find_tagged(std::string_view tag) const {
    for (Object* object : tagged_) {
        if (object && object->is_active_in_hierarchy() && object->tag() == tag) return object;
    }
    return nullptr;
}

// Searches level by level, so the match nearest the root wins. An inactive object hides everything
// below it, and the root itself is not compared.
Object* Stage::find_named(std::string_view name) {
    for (std::deque<Object*> waiting{&root_}; !waiting.empty(); waiting.pop_front()) {
        for (const auto& child : waiting.front()->owned_children()) {
            if (!child->is_active_in_hierarchy()) continue;
            if (child->name == name) return child.get();
            waiting.push_back(child.get());
        }
    }
    return nullptr;
}

void Stage::note_tagged(Object& object) {
    std::erase(tagged_, nullptr);
    tagged_.emplace_back(object);
}

void Stage::note_destroyed(Object& object) {
    destroyed_.push_back(&object);
}

void Stage::end_frame() {
    if (!next_scene_.empty()) {
        // Taken out before building, so a scene requested by the builder waits for the next
        // frame's end.
        const std::string name = std::exchange(next_scene_, {});
        scene_->destroy();
        auto next = std::make_unique<Object>(name);
        // Set before the builder runs, so that it already refers to the new scene.
        scene_ = next.get();
        scenes_[name](*next);
        arrange_layouts();
        root_.adopt(std::move(next));
    }
    // All are cut loose before any is freed: one may lie below another.
    std::vector<std::unique_ptr<Object>> remains;
    // The list is swapped out first, so objects noted during the loop go into a fresh one. Those
    // without a parent are skipped.
    for (Object* object : std::exchange(destroyed_, {})) {
        if (object->parent_) remains.push_back(object->parent_->release(*object));
    }
}

Object& spawn(const Template& original, Object* parent, std::optional<Vec2> world_position) {
    Object& home = parent ? *parent : stage().scene();
    auto copy = std::make_unique<Object>(original.name + "(Clone)");
    original.build(*copy);
    // Turns the world position into the parent's own space, after the build so that it overrides
    // the template's. In a parent merely shifted by (3, 0), the point (5, 0) becomes (2, 0).
    if (world_position) copy->position = home.to_world().inverse_of(*world_position);
    arrange_layouts();
    return home.adopt(std::move(copy));
}

}  // namespace pier
