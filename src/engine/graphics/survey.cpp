#include "engine/graphics/survey.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>

#include "engine/graphics/camera.h"
#include "engine/graphics/graphic.h"
#include "engine/roster.h"
#include "engine/services/renderer.h"
#include "engine/services/services.h"
#include "engine/stage.h"

namespace pier {
namespace {

std::vector<Handle<Object>> canvases;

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

    // The canvases are walked apart from the world, each from the screen: the walk down the world passes them by.
    void note_canvases() {
        canvases_.clear();
        for (const Handle<Object>& canvas : canvases) canvases_.push_back(canvas.get());
    }
    bool is_canvas(const Object& object) const { return std::ranges::find(canvases_, &object) != canvases_.end(); }

private:
    struct Step {
        const void* object;
        const void* children;
    };
    std::vector<Shown>* found_ = nullptr;
    std::vector<Step> last_, now_;
    std::vector<const Object*> canvases_;
};

// Below an object that nothing above it squeezes, the place at rest is the place shown, to the bit: it is copied
// rather than worked out again.
void visit(Object& object, Shown shown, bool is_squeezed, Walk& walk) {
    walk.step(object);
    const Affine at_rest = object.to_parent();
    shown.object = &object;
    is_squeezed = is_squeezed || object.squeeze != 1;
    if (is_squeezed) {
        Affine local = at_rest;
        local.x_axis *= object.squeeze;
        local.y_axis *= object.squeeze;
        shown.to_screen = shown.to_screen * local;
        shown.at_rest = shown.at_rest * at_rest;
    } else {
        shown.to_screen = shown.to_screen * at_rest;
        shown.at_rest = shown.to_screen;
    }
    shown.alpha *= object.alpha;
    shown.order = object.order.value_or(shown.order);
    shown.depth += object.depth;
    if (object.blocks_pointer || object.shields_world || !object.components().empty()) walk.found().push_back(shown);
    if (object.clips) {
        shown.clip = shown.clip.clipped(shown.screen_bounds());
        shown.clip_at_rest = is_squeezed ? shown.clip_at_rest.clipped(shown.bounds_at_rest()) : shown.clip;
    }
    const auto& children = object.owned_children();
    for (const auto& child : children) ask_ahead(child.get());
    for (const auto& child : children) {
        if (child->is_active_in_hierarchy() && !walk.is_canvas(*child)) visit(*child, shown, is_squeezed, walk);
    }
}

// Back to front: by canvas, rising order and falling depth, and otherwise as the walk found them. Each thing's place
// in that order is one number, which ends with its index among those found, so that no two are equal and the sort
// compares whole numbers. A depth that is not a number is drawn as the nearest.
using Rank = unsigned __int128;

Rank rank_of(const Shown& shown, std::uint32_t index) {
    // Each float turned into a whole number that sorts as it does, -0 with 0.
    const float nearness = -shown.depth + 0.0f;
    const auto bits = std::bit_cast<std::uint32_t>(nearness);
    const std::uint32_t depth = std::isnan(nearness) ? ~0u : bits >> 31 ? ~bits : bits | 1u << 31;
    const std::uint32_t order = static_cast<std::uint32_t>(shown.order) ^ 1u << 31;
    const std::uint64_t high = std::uint64_t{shown.on_canvas} << 32 | order, low = std::uint64_t{depth} << 32 | index;
    return Rank{high} << 64 | low;
}

// What one kind of walk found, and the order in which it is drawn, as indices into what was found. All of it is kept
// from one walk to the next, so that each finds room for as many as the last one found.
struct Survey {
    Walk walk;
    std::vector<Shown> found;
    std::vector<std::uint32_t> order;
    std::vector<Rank> ranks, spare;
    std::vector<std::size_t> ends;
};

// The walk finds things mostly in drawing order, in rising runs broken where an order or a depth steps back: the runs
// are merged a pair at a time, in a few passes.
void sort_in_runs(Survey& survey) {
    std::vector<Rank>& ranks = survey.ranks;
    std::vector<std::size_t>& ends = survey.ends;
    ends.clear();
    for (std::size_t at = 1; at < ranks.size(); ++at) {
        if (ranks[at] < ranks[at - 1]) ends.push_back(at);
    }
    ends.push_back(ranks.size());
    survey.spare.resize(ranks.size());
    while (ends.size() > 1) {
        std::size_t begin = 0, runs = 0;
        for (std::size_t run = 0; run < ends.size(); run += 2) {
            const std::size_t middle = ends[run], end = run + 1 < ends.size() ? ends[run + 1] : middle;
            const auto from = ranks.begin();
            std::merge(from + begin, from + middle, from + middle, from + end, survey.spare.begin() + begin);
            ends[runs++] = end;
            begin = end;
        }
        ends.resize(runs);
        std::swap(ranks, survey.spare);
    }
}

void put_in_drawing_order(Survey& survey) {
    std::vector<Rank>& ranks = survey.ranks;
    ranks.resize(survey.found.size());
    for (std::size_t at = 0; at < ranks.size(); ++at)
        ranks[at] = rank_of(survey.found[at], static_cast<std::uint32_t>(at));
    // A frame mostly shows what the last one showed, found in the same order, though some of it has moved. Where the
    // last frame's order still puts each thing before the next, it is the one order that sorting gives, and the sort
    // is not done again.
    const std::vector<std::uint32_t>& last = survey.order;
    bool holds = last.size() == ranks.size();
    for (std::size_t at = 1; holds && at < last.size(); ++at) holds = ranks[last[at - 1]] < ranks[last[at]];
    if (holds) return;
    sort_in_runs(survey);
    survey.order.resize(ranks.size());
    for (std::size_t at = 0; at < ranks.size(); ++at) survey.order[at] = static_cast<std::uint32_t>(ranks[at]);
}

// The walks over the interface alone, for the pointer, go another way than those behind the pictures.
const Survey& walk_stage(bool interface_only) {
    arrange_layouts();
    static Survey surveys[2];
    Survey& survey = surveys[interface_only];
    survey.found.clear();
    Walk& walk = survey.walk;
    walk.begin(survey.found);
    walk.note_canvases();
    if (!interface_only)
        visit(stage().root(), {nullptr, camera_view(), kScreen, 1, false, 0, 0, camera_view(), kScreen}, false, walk);
    for (Object* canvas : canvases) {
        if (canvas && canvas->is_active_in_hierarchy())
            visit(*canvas, {nullptr, {}, kScreen, 1, true, 0, 0, {}, kScreen}, false, walk);
    }
    put_in_drawing_order(survey);
    return survey;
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
    const Survey& survey = walk_stage(interface_only);
    std::vector<Shown> sorted;
    sorted.reserve(survey.found.size());
    for (const std::uint32_t index : survey.order) sorted.push_back(survey.found[index]);
    return sorted;
}

void pose_stage() {
    arrange_layouts();
    roster.run_poses();
}

void draw_stage() {
    pose_stage();
    Renderer& renderer = *services.renderer;
    const Affine view = camera_view();
    // What the walk found is drawn where it lies, in the order found for it, rather than copied into that order.
    const Survey& survey = walk_stage(false);
    const std::vector<std::uint32_t>& order = survey.order;
    // Each object, the list of its graphics and each graphic lie apart in memory, and each is found only through the
    // one before: they are asked for a few objects ahead, each a step further along, so that they come while the
    // objects before them are drawn.
    constexpr std::size_t kObjectAhead = 12, kListAhead = 6, kGraphicAhead = 3;
    const auto ahead = [&](std::size_t at) { return at < order.size() ? survey.found[order[at]].object : nullptr; };
    for (std::size_t at = 0; at < order.size(); ++at) {
        if (const Object* object = ahead(at + kObjectAhead)) __builtin_prefetch(&object->graphics());
        if (const Object* object = ahead(at + kListAhead)) __builtin_prefetch(object->graphics().data());
        if (const Object* object = ahead(at + kGraphicAhead); object && !object->graphics().empty()) {
            __builtin_prefetch(object->graphics().front());
        }
        const Shown& shown = survey.found[order[at]];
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
