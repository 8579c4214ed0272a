#include "engine/graphics/survey.h"

#include <algorithm>
#include <cstdint>
#include <tuple>

#include "engine/graphics/camera.h"
#include "engine/graphics/graphic.h"
#include "engine/roster.h"
#include "engine/services/renderer.h"
#include "engine/services/services.h"
#include "engine/stage.h"

namespace pier {
namespace {

std::vector<Handle<Object>> canvases;

bool is_canvas(const Object& object) {
    return std::ranges::any_of(canvases, [&](const Handle<Object>& canvas) { return canvas.get() == &object; });
}

// The children lie apart in memory: all asked for before the first is visited, they come while the walk goes down the
// ones before them. What the walk reads of an object lies in its first 192 bytes.
void ask_ahead(const void* object) {
    constexpr std::size_t kLine = 64, kRead = std::min<std::size_t>(192, sizeof(Object));
    const char* bytes = static_cast<const char*>(object);
    for (std::size_t at = 0; at < kRead; at += kLine) __builtin_prefetch(bytes + at);
    __builtin_prefetch(bytes + kRead - 1);  // the object need not begin a line
}

// A walk goes the way the last one went, but for a few steps. Each step notes where its object and the list of its
// children lie, and asks for those that the last walk found some steps further on, so that they come while the
// objects before them are visited, where the first child of each object would otherwise be waited for. What the last
// walk found is only asked for, never read: it may be gone.
class Walk {
public:
    void begin(std::vector<Shown>& found) {
        found_ = &found;
        std::swap(last_, now_);
        now_.clear();
    }
    void step(const Object& object) {
        constexpr std::size_t kAhead = 8;
        if (now_.size() + kAhead < last_.size()) {
            const Step& ahead = last_[now_.size() + kAhead];
            ask_ahead(ahead.object);
            __builtin_prefetch(ahead.children);
        }
        now_.push_back({&object, object.owned_children().data()});
    }
    std::vector<Shown>& found() { return *found_; }

private:
    struct Step {
        const void* object;
        const void* children;
    };
    std::vector<Shown>* found_ = nullptr;
    std::vector<Step> last_, now_;
};

void visit(Object& object, Shown shown, Walk& walk) {
    walk.step(object);
    const Affine at_rest = object.to_parent();
    Affine local = at_rest;
    local.x_axis *= object.squeeze;
    local.y_axis *= object.squeeze;
    shown.object = &object;
    shown.to_screen = shown.to_screen * local;
    shown.at_rest = shown.at_rest * at_rest;
    shown.alpha *= object.alpha;
    shown.order = object.order.value_or(shown.order);
    shown.depth += object.depth;
    if (object.blocks_pointer || object.shields_world || !object.components().empty()) walk.found().push_back(shown);
    if (object.clips) {
        shown.clip = shown.clip.clipped(shown.screen_bounds());
        shown.clip_at_rest = shown.clip_at_rest.clipped(shown.bounds_at_rest());
    }
    const auto& children = object.owned_children();
    for (const auto& child : children) ask_ahead(child.get());
    for (const auto& child : children) {
        if (child->is_active_in_hierarchy() && !is_canvas(*child)) visit(*child, shown, walk);
    }
}

// Back to front: by canvas, rising order and falling depth, and otherwise as the walk found them. A record is large, so
// the sort moves small keys that point at the records, and each record is then copied once, to its place.
std::vector<Shown> in_drawing_order(const std::vector<Shown>& found) {
    struct Key {
        bool on_canvas;
        int order;
        float depth;
        std::uint32_t index;

        auto rank() const { return std::tuple(on_canvas, order, -depth); }
    };
    std::vector<Key> keys;
    keys.reserve(found.size());
    for (const Shown& shown : found) {
        keys.push_back({shown.on_canvas, shown.order, shown.depth, static_cast<std::uint32_t>(keys.size())});
    }
    // A frame mostly shows what the last one showed, found in the same order, though some of it has moved. Where the
    // last frame's order still puts each key before the next, by rank and then as found, it is the one order that
    // sorting gives, and the sort is not done again. Ranks that are neither less, greater nor equal, as a depth that
    // is not a number makes them, leave it to the sort.
    static std::vector<std::uint32_t> last_order;
    const auto comes_before = [](const Key& key, const Key& next) {
        return key.rank() < next.rank() || (key.rank() == next.rank() && key.index < next.index);
    };
    bool holds = last_order.size() == keys.size();
    for (std::size_t at = 1; holds && at < last_order.size(); ++at) {
        holds = comes_before(keys[last_order[at - 1]], keys[last_order[at]]);
    }
    if (!holds) {
        std::ranges::stable_sort(keys, {}, [](const Key& key) { return key.rank(); });
        last_order.clear();
        for (const Key& key : keys) last_order.push_back(key.index);
    }
    std::vector<Shown> sorted;
    sorted.reserve(found.size());
    for (const std::uint32_t index : last_order) sorted.push_back(found[index]);
    return sorted;
}

}  // namespace

Object& ScreenCanvas::add_to(Object& parent, std::string name) {
    Object& canvas = parent.add_child(std::move(name), kScreenSize / 2.0f).set_size(kScreenSize);
    canvas.add<ScreenCanvas>();
    std::erase(canvases, nullptr);
    canvases.emplace_back(canvas);
    return canvas;
}

std::vector<Shown> survey(bool interface_only) {
    arrange_layouts();
    // Kept from one walk to the next, so that each finds room for as many as the last one found.
    static std::vector<Shown> found;
    found.clear();
    // The walks over the interface alone, for the pointer, go another way than those behind the pictures.
    static Walk walks[2];
    Walk& walk = walks[interface_only];
    walk.begin(found);
    if (!interface_only)
        visit(stage().root(), {nullptr, camera_view(), kScreen, 1, false, 0, 0, camera_view(), kScreen}, walk);
    for (Object* canvas : canvases) {
        if (canvas && canvas->is_active_in_hierarchy())
            visit(*canvas, {nullptr, {}, kScreen, 1, true, 0, 0, {}, kScreen}, walk);
    }
    return in_drawing_order(found);
}

void pose_stage() {
    arrange_layouts();
    roster.run_poses();
}

void draw_stage() {
    pose_stage();
    Renderer& renderer = *services.renderer;
    const Affine view = camera_view();
    const std::vector<Shown> all_shown = survey();
    // Each object, the list of its graphics and each graphic lie apart in memory, and each is found only through the
    // one before: they are asked for a few objects ahead, each a step further along, so that they come while the
    // objects before them are drawn.
    constexpr std::size_t kObjectAhead = 12, kListAhead = 6, kGraphicAhead = 3;
    const auto ahead = [&](std::size_t at) { return at < all_shown.size() ? all_shown[at].object : nullptr; };
    for (std::size_t at = 0; at < all_shown.size(); ++at) {
        if (const Object* object = ahead(at + kObjectAhead)) __builtin_prefetch(&object->graphics());
        if (const Object* object = ahead(at + kListAhead)) __builtin_prefetch(object->graphics().data());
        if (const Object* object = ahead(at + kGraphicAhead); object && !object->graphics().empty()) {
            __builtin_prefetch(object->graphics().front());
        }
        const Shown& shown = all_shown[at];
        if (shown.alpha <= 0 || shown.clip.is_empty()) continue;
        for (Graphic* graphic : shown.object->graphics()) {
            if (!graphic->is_enabled() || graphic->color.a <= 0) continue;
            renderer.set_clip(shown.clip);
            graphic->draw({renderer, shown.to_screen, shown.on_canvas ? Affine{} : view, shown.clip, shown.alpha});
        }
    }
}

namespace {

// Foremost first.
std::vector<Object*> hits_at(Vec2 screen_point, bool (*counts)(const Shown&)) {
    std::vector<Object*> hits;
    for (const Shown& shown : survey(true)) {
        // Squeezes are left out: a button that gives under the finger must not slip out from under it, and a window
        // that springs open takes taps where it comes to rest.
        if (counts(shown) && shown.clip_at_rest.contains(screen_point) &&
            shown.bounds_at_rest().contains(screen_point)) {
            hits.push_back(shown.object);
        }
    }
    std::ranges::reverse(hits);
    return hits;
}

// A plate shields only while it can be seen: a flash waiting in the clear shields nothing.
bool is_seen_plate(const Shown& shown) {
    if (!shown.object->shields_world || shown.alpha <= 0) return false;
    bool has_graphic = false;
    for (const Graphic* graphic : shown.object->graphics()) {
        if (!graphic->is_enabled()) continue;
        if (graphic->color.a > 0) return true;
        has_graphic = true;
    }
    return !has_graphic;
}

}  // namespace

std::vector<Object*> interface_hits(Vec2 screen_point) {
    return hits_at(screen_point, [](const Shown& shown) { return shown.object->blocks_pointer; });
}

Object* world_cover(Vec2 screen_point) {
    const std::vector<Object*> hits =
        hits_at(screen_point, [](const Shown& shown) { return shown.object->blocks_pointer || is_seen_plate(shown); });
    return hits.empty() ? nullptr : hits.front();
}

}  // namespace pier
