/*
 * Reads the list of sprites once, then keeps pictures of them in up to three sizes. `picture`
 * picks a size, stamps it with the frame's number and queues it if it has no texture; `load`
 * decodes a few of the queue at once; `end_frame` empties the queue and starts the next number.
 * The stamps also decide what is let go when memory runs short.
 */
#include "platform/drawing/sprite_library.h"

#include <algorithm>
#include <fstream>
#include <future>
#include <thread>
#include <utility>

#include "engine/defects.h"

namespace pier {
namespace {

// Enough for the pier and the factory with a window open. What one frame shows is kept whatever its size.
constexpr std::size_t kMostBytes = 56 << 20;

struct Decoded {
    OpacityMap opacity;
    Bitmap bordered;
};

// Uses nothing but its arguments, so several can run at once. What it throws comes out of the
// future's `get`.
Decoded decode(const std::filesystem::path& file, int halvings) {
    Bitmap bitmap = Bitmap::load_png(file);
    bitmap.premultiply();
    for (int i = 0; i < halvings; ++i) bitmap = bitmap.halved();
    // Taken before the border is added, so that it maps the picture alone.
    OpacityMap opacity(bitmap);
    bitmap.add_border();
    return {std::move(opacity), std::move(bitmap)};
}

}  // namespace

SpriteLibrary::SpriteLibrary(Rasteriser& rasteriser, std::filesystem::path folder)
    : rasteriser_(rasteriser), folder_(std::move(folder)) {
    std::ifstream list(folder_ / "sprites.txt");
    if (!list) throw std::runtime_error("cannot read " + (folder_ / "sprites.txt").string());
    SpriteInfo sprite;
    Insets& edges = sprite.borders;
    // The list gives each frame as the sheets do, with y pointing down.
    for (float x, y, w, h, scale;
         list >> sprite.name >> x >> y >> w >> h >> edges.left >> edges.top >> edges.right >> edges.bottom >> scale;
         ++sprite.index) {
        // A y of 10 and a height of 20 become -30 to -10.
        sprite.frame = {{x, -y - h}, {x + w, -y}};
        // A repeated name replaces the earlier sprite, yet still gets an entry, so that indices
        // and entries stay in step. Entries are added only here: later growth would move the
        // pictures that the queue and `loaded_` point to.
        sprites_[sprite.name] = sprite;
        entries_.emplace_back().texels_per_unit = scale;
    }
}

const SpriteInfo* SpriteLibrary::find(std::string_view name) const {
    const auto found = sprites_.find(name);
    return found == sprites_.end() ? nullptr : &found->second;
}

const Picture& SpriteLibrary::picture(const SpriteInfo& sprite, float pixels_per_unit) {
    // Bilinear filtering is sharp up to about this much reduction, and shimmers beyond it.
    constexpr float kMostTexelsPerPixel = 2.4f;
    Entry& entry = entries_[static_cast<std::size_t>(sprite.index)];
    int size = 0;
    // A ratio of 4 is halved once, to 2, and gives size 1. A ratio of 5 is still 2.5 after one
    // halving and gives size 2, the smallest.
    for (float ratio = entry.texels_per_unit / pixels_per_unit; ratio > kMostTexelsPerPixel; ratio /= 2) {
        if (++size == kSizes - 1) break;
    }
    Picture& picture = entry.sizes[size];
    // Stamped at every call, which protects it from make_room during this frame, but queued only
    // at the first, however often it is drawn.
    const bool is_first_use = std::exchange(picture.last_drawn, frame_) != frame_;
    if (is_first_use && !picture.texture && !entry.is_broken) wanted_.push_back({&sprite, size, &picture});
    return picture;
}

void SpriteLibrary::load(const Picture& picture) {
    static const std::ptrdiff_t at_once = std::clamp(std::thread::hardware_concurrency(), 1u, 6u);
    const auto found = std::ranges::find(wanted_, &picture, &Wanted::picture);
    if (found == wanted_.end()) return;
    // The batch ends with the picture asked for. The renderer goes through its quads backwards, so
    // those queued just before are likely to be next: for the eighth of a queue, four at once
    // means the fifth to the eighth.
    const auto end = found + 1, first = end - std::min(at_once, end - wanted_.begin());
    load_side_by_side({first, end});
    // Only now, as the batch is a view into this very list.
    wanted_.erase(first, end);
}

void SpriteLibrary::load_side_by_side(std::span<const Wanted> batch) {
    std::vector<std::future<Decoded>> decoding;
    for (const Wanted& wanted : batch) {
        // The first is decoded on this thread, inside `get`, after the others have been started. A
        // batch of one starts no thread.
        const auto where = decoding.empty() ? std::launch::deferred : std::launch::async;
        decoding.push_back(std::async(where, decode, folder_ / (wanted.sprite->name + ".png"), wanted.size));
    }
    for (std::size_t i = 0; i < batch.size(); ++i) {
        try {
            Decoded decoded = decoding[i].get();
            Picture& picture = *batch[i].picture;
            picture.bytes = decoded.bordered.bytes();
            picture.opacity = std::move(decoded.opacity);
            // Textures are made one after another on the calling thread; only the decoding is
            // spread.
            picture.texture = rasteriser_.make_texture(std::move(decoded.bordered));
            loaded_.push_back(&picture);
        } catch (const std::runtime_error& error) {
            // This holds for all sizes, as they come from the same file, and keeps the sprite from
            // being queued again. The rest of the batch goes on.
            entries_[static_cast<std::size_t>(batch[i].sprite->index)].is_broken = true;
            report_defect(error.what());
        }
    }
    last_loading_ = frame_;
    make_room();
}

void SpriteLibrary::make_room() {
    std::size_t bytes = 0;
    for (const Picture* picture : loaded_) bytes += picture->bytes;
    while (bytes > kMostBytes) {
        const auto stalest = std::ranges::min_element(loaded_, {}, &Picture::last_drawn);
        // If even the stalest was drawn in this frame, so were all the others, and the limit gives
        // way.
        if ((*stalest)->last_drawn == frame_) return;
        // Subtracted before the picture is emptied, which sets its count to 0.
        bytes -= (*stalest)->bytes;
        **stalest = {};
        loaded_.erase(stalest);
    }
}

void SpriteLibrary::end_frame() {
    // What is still wanted lies hidden, as the world does behind the title. Idle frames get it ready bit by bit.
    if (!wanted_.empty() && last_loading_ != frame_) load_side_by_side({&wanted_.front(), 1});
    wanted_.clear();
    // Raised after the last load, since make_room spares what bears the current number.
    ++frame_;
}

}  // namespace pier
