/*
 * Renders a glyph once for each raster size and outline, then hands out the kept picture. A lookup
 * tries a small table of recent finds, then the map, and only then draws and uploads. Once enough
 * new bytes have gathered, the end of a frame drops what that frame left unused.
 */
#include "platform/drawing/glyph_cache.h"

#include <algorithm>

namespace pier {
namespace {

constexpr std::size_t kMostNewBytes = 4 << 20;

// Few sizes, so that a text that grows or is zoomed reuses its glyphs. Small ones are drawn larger than needed,
// because they land between pixels.
int raster_size_for(float pixel_size) {
    // 20 pixels ask for 28 and get 32; 30 pixels ask for 38, as adding 8 is now the smaller step,
    // and get 44.
    const float wanted = std::min(pixel_size * 1.4f, pixel_size + 8);
    for (const int size : {24, 32, 44, 64, 96}) {
        if (static_cast<float>(size) >= wanted) return size;
    }
    return 128;
}

}  // namespace

const GlyphCache::Entry& GlyphCache::find(char32_t character, float pixel_size, float outline) {
    const int size = raster_size_for(pixel_size);
    const auto em = static_cast<float>(size);
    const auto half_pixels = static_cast<std::uint64_t>(std::lround(outline * em * 2));
    const std::uint64_t key = half_pixels << 40 | std::uint64_t(size) << 32 | character;
    Recent& recent = recent_[(key * 0x9E3779B97F4A7C15ull) >> (64 - kRecentBits)];
    if (recent.entry && recent.key == key) {
        recent.entry->picture.last_drawn = frame_;
        return *recent.entry;
    }
    const auto [found, is_new] = entries_.try_emplace(key);
    Entry& entry = found->second;
    entry.picture.last_drawn = frame_;
    // Later insertions leave this pointer valid, as an unordered_map does not move its elements.
    // Erasing does not, so end_frame() empties the table too.
    recent = {key, &entry};
    if (!is_new) return entry;

    auto [bitmap, left, top] = fonts_.render(character, size, static_cast<float>(half_pixels) / 2);
    // A blank glyph stays in the map without a texture, so it is not rendered again.
    if (bitmap.pixels.empty()) return entry;
    entry.area = {Vec2(left, -top - bitmap.height) / em, Vec2(left + bitmap.width, -top) / em};
    entry.picture.opacity = OpacityMap(bitmap);
    bitmap.add_border();
    new_bytes_ += bitmap.bytes();
    entry.picture.texture = rasteriser_.make_texture(std::move(bitmap));
    return entry;
}

void GlyphCache::end_frame() {
    if (new_bytes_ > kMostNewBytes) {
        std::erase_if(entries_, [&](const auto& entry) { return entry.second.picture.last_drawn < frame_; });
        recent_.fill({});
        new_bytes_ = 0;
    }
    ++frame_;
}

}  // namespace pier
