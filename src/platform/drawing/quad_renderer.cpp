/*
 * Turns sprites, glyphs and lines into quads in the target's pixels and draws them all at once.
 * begin_frame fits the screen to the target and empties the list, the drawing calls append to it
 * from back to front, and end_frame walks it from the front, so that a picture's file is read only
 * when the quad is not already hidden. Until then a quad has no texture, only a pointer to its
 * picture, which must stay where it is until the frame has been drawn.
 */
#include "platform/drawing/quad_renderer.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace pier {
namespace {

constexpr Bitmap::Pixel kBarColor{.b = 59, .g = 46, .r = 43, .a = 255};

}  // namespace

QuadRenderer::QuadRenderer(Rasteriser& rasteriser, const std::filesystem::path& assets)
    : rasteriser_(rasteriser),
      sprites_(rasteriser, assets / "sprites"),
      fonts_(assets / "fonts"),
      glyphs_(rasteriser, fonts_) {
    begin_frame();
}

void QuadRenderer::begin_frame() {
    const Vec2 room(rasteriser_.size().x, rasteriser_.size().y);
    const float scale = std::min(room.x / kScreenSize.x, room.y / kScreenSize.y);
    const Vec2 bars = (room - kScreenSize * scale) / 2.0f;
    const auto whole = [](float pixels) { return std::floor(std::max(pixels, 0.0f)); };
    // The screen's y runs up and the target's down, so the origin lies at the bottom of the fitted
    // screen: the bar above it plus its scaled height. Bars are cut to whole pixels, 10.5 to 10,
    // and rounding cannot make them negative.
    to_pixels_ = {{scale, 0}, {0, -scale}, {whole(bars.x), whole(bars.y) + kScreenSize.y * scale}};
    clip_ = kScreen;
    // The fit may have changed, and set_clip skips the conversion for a clip that it already has.
    clip_pixels_ = screen_to_pixels(clip_);
    gathered_.clear();
}

void QuadRenderer::end_frame() {
    filter_.begin(rasteriser_.size());
    for (auto entry = gathered_.rbegin(); entry != gathered_.rend(); ++entry) {
        auto& [picture, quad] = *entry;
        const SDL_Rect area = filter_.shown_area(quad);
        if (filter_.hides(area)) continue;
        // This does nothing for a picture that the sprite library has not queued. Whatever still
        // has no texture after it is left out of the drawing. Making room for new pictures cannot
        // take away those already added here, as they bear this frame's number.
        if (!picture->texture) sprites_.load(*picture);
        quad.texture = picture->texture.get();
        if (quad.texture) filter_.add(quad, area, picture->opacity);
    }
    rasteriser_.draw(kBarColor, filter_.finish());
    sprites_.end_frame();
    glyphs_.end_frame();
}

SDL_Rect QuadRenderer::screen_to_pixels(const Rect& area) const {
    const Rect pixels = to_pixels_.bounds_of(area);
    // Rounded by the quads' own rule, so that a clip and a quad with the same edge agree on its
    // pixels.
    return Quad{.place = {{pixels.size().x, 0}, {0, pixels.size().y}, pixels.min}}.bounds();
}

void QuadRenderer::set_clip(const Rect& screen_area) {
    if (std::exchange(clip_, screen_area) != screen_area) clip_pixels_ = screen_to_pixels(screen_area);
}

float QuadRenderer::pixels_per_unit(const Affine& to_screen) const {
    // The longer axis' length, with one root: a root keeps the order of what it is taken of.
    const auto squared = [](Vec2 v) { return v.x * v.x + v.y * v.y; };
    // With axes 3 and 4 long and 2 pixels to a screen point, this gives 8.
    return to_pixels_.x_axis.x * std::sqrt(std::max(squared(to_screen.x_axis), squared(to_screen.y_axis)));
}

void QuadRenderer::draw_sprite(const SpriteInfo& sprite, const Rect& part, const Rect& area, const Affine& to_screen,
                               Color tint) {
    if (part.is_empty() || tint.a <= 0) return;
    const Vec2 stretch = area.size() / part.size();
    // A part stretched to twice its size needs twice the detail, and the axis stretched more
    // decides.
    const Picture& picture = sprites_.picture(sprite, pixels_per_unit(to_screen) * std::max(stretch.x, stretch.y));
    const Vec2 low = (part.min - sprite.frame.min) / sprite.frame.size();
    const Vec2 high = (part.max - sprite.frame.min) / sprite.frame.size();
    // Frames have y up and shares have y down, so the two ends swap: the upper half, 0.5 to 1,
    // becomes 0 to 0.5.
    add(picture, {{low.x, 1 - high.y}, {high.x, 1 - low.y}}, area, to_screen, tint);
}

void QuadRenderer::draw_glyph(char32_t character, float size, float outline, Vec2 pen, const Affine& to_screen,
                              Color color) {
    const auto& [picture, area] = glyphs_.find(character, size * pixels_per_unit(to_screen), outline / size);
    add(picture, {{0, 0}, {1, 1}}, {pen + area.min * size, pen + area.max * size}, to_screen, color);
}

void QuadRenderer::draw_line(Vec2 from, Vec2 to, float width, Color color) {
    // A picture with soft edges, stretched along the line, spares it the jagged steps of a bare triangle.
    const SpriteInfo* thread = sprites_.find("thread");
    // Equal ends would make the division below one by zero.
    if (!thread || from == to) return;
    const Vec2 along = (to - from) / distance(from, to);
    // The area reaches `width` to either side of the line, so the quad is twice that across. From
    // (0, 0) to (3, 4) its axes are (0.6, 0.8) and (-0.8, 0.6).
    draw_sprite(*thread, thread->frame, {{0, -width}, {distance(from, to), width}}, {along, {-along.y, along.x}, from},
                color);
}

void QuadRenderer::add(const Picture& picture, const Rect& part, const Rect& area, const Affine& to_screen,
                       Color tint) {
    // The picture's y runs downward.
    const Affine over_area{{area.size().x, 0}, {0, -area.size().y}, {area.min.x, area.max.y}};
    const Affine place = to_pixels_ * to_screen * over_area;
    constexpr float kFewestPixels = 0.01f;
    // The quad's size in pixels, from the determinant, whose sign only tells whether it is
    // mirrored. One squashed to almost nothing is dropped, as its place could not be inverted to
    // find points of the picture.
    const float pixels = std::abs(place.x_axis.x * place.y_axis.y - place.x_axis.y * place.y_axis.x);
    if (pixels > kFewestPixels) gathered_.emplace_back(&picture, Quad{nullptr, part, place, tint, clip_pixels_});
}

}  // namespace pier
