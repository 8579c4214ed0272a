/*
 * Turns a character at a wanted size into a place in one shared texture. A lookup rounds the size
 * up to one of a few raster sizes and answers from the cache, or else has the font render the
 * glyph and packs it into rows from the top. A full texture is replaced and the cached places
 * dropped, so a caller must fetch the texture after the lookup, not before.
 */
#include "platform/glyph_atlas.h"

#include <algorithm>
#include <utility>

namespace pier {
namespace {

// Few sizes, so that a text that grows or is zoomed reuses its glyphs. Small ones are drawn larger than needed,
// because they land between pixels.
int raster_size_for(float pixel_size) {
    // The factor governs below 20 pixels and the fixed 8 above: 10 wants 14 and gets 24, 40 wants
    // 48 and gets 64.
    const float wanted = std::min(pixel_size * 1.4f, pixel_size + 8);
    for (const int size : {24, 32, 44, 64, 96}) {
        if (static_cast<float>(size) >= wanted) return size;
    }
    return 128;
}

}  // namespace

GlyphAtlas::Entry GlyphAtlas::find(char32_t character, float pixel_size, float outline) {
    const int size = raster_size_for(pixel_size);
    const auto half_pixels = static_cast<std::uint64_t>(std::lround(outline * static_cast<float>(size) * 2));
    // Sizes reach 128 at most, so they fit the eight bits between character and outline.
    const std::uint64_t key = half_pixels << 40 | static_cast<std::uint64_t>(size) << 32 | character;
    if (const auto known = entries_.find(key); known != entries_.end()) return known->second;
    const Entry entry = add(fonts_.render(character, size, static_cast<float>(half_pixels) / 2), size);
    // `add` may clear the map, so the entry goes in after it.
    return entries_[key] = entry;
}

GlyphAtlas::Entry GlyphAtlas::add(const GlyphBitmap& glyph, int pixel_size) {
    const Bitmap& bitmap = glyph.bitmap;
    if (bitmap.pixels.empty()) return {};
    if (cursor_.x + bitmap.width > side_) cursor_ = {0, cursor_.y + std::exchange(shelf_height_, 0)};
    if (!texture_ || cursor_.y + bitmap.height > side_) start_afresh();

    const SDL_Rect place{cursor_.x, cursor_.y, bitmap.width, bitmap.height};
    SDL_UpdateTexture(texture_.get(), &place, bitmap.pixels.data(), bitmap.pitch());
    cursor_.x += bitmap.width;
    shelf_height_ = std::max(shelf_height_, bitmap.height);

    // Half a pixel in from the edge, so that filtering never reads a neighbour.
    const Vec2 size = Vec2(bitmap.width, bitmap.height) - 1.0f;
    const Vec2 corner = Vec2(place.x, place.y) + 0.5f;
    // `top` counts downward and the area upward: top -20 and height 24 put the bottom at -4, moved
    // in to -3.5.
    const Vec2 low = Vec2(glyph.left, -glyph.top - bitmap.height) + 0.5f;
    const auto side = static_cast<float>(side_);
    const auto em = static_cast<float>(pixel_size);
    return {{corner / side, (corner + size) / side}, {low / em, (low + size) / em}};
}

void GlyphAtlas::start_afresh() {
    if (texture_) overflows_ += 2;
    texture_ = sdl_checked(SDL_CreateTexture(&renderer_, Bitmap::kFormat, SDL_TEXTUREACCESS_STATIC, side_, side_),
                           "cannot make the glyph texture");
    SDL_SetTextureBlendMode(texture_.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture_.get(), SDL_ScaleModeLinear);
    entries_.clear();
    cursor_ = {};
    shelf_height_ = 0;
}

void GlyphAtlas::end_frame() {
    constexpr int kLargestSide = 4096;
    // One restart leaves 1, which a quiet frame clears. Two in one frame leave 3, and one in each
    // of two frames running leaves 2: both grow the texture.
    overflows_ = std::max(overflows_ - 1, 0);
    if (overflows_ < 2 || side_ >= kLargestSide) return;
    side_ *= 2;
    start_afresh();
    overflows_ = 0;
}

}  // namespace pier
