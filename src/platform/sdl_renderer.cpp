/*
 * Draws sprites, glyphs and lines as textured quads on an SDL renderer. A frame starts by fitting
 * the screen's units to the target and painting the bars. A drawing call then gets a texture,
 * works out which part of it to show and ends in one routine that maps the corners to pixels, and
 * that cuts large quads up when SDL draws in software. Units run upward but pixels and texels
 * downward, so y is flipped on the way. The end of the frame presents it before the texture caches
 * do their upkeep.
 */
#include "platform/sdl_renderer.h"

#include <algorithm>
#include <utility>

namespace pier {
namespace {

constexpr SDL_Color kBarColor{43, 46, 59, 255};
constexpr SDL_Color kSkyColor{143, 214, 247, 255};
constexpr float kLargestSoftwareQuad = 256 * 256;  // pixels

bool is_software(SDL_Renderer& renderer) {
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(&renderer, &info);
    return (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

Uint8 to_byte(float channel) {
    return static_cast<Uint8>(clamp01(channel) * 255 + 0.5f);
}

}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer& target, const std::filesystem::path& assets)
    : target_(target),
      sprites_(target, assets / "sprites"),
      fonts_(assets / "fonts"),
      glyphs_(target, fonts_),
      is_software_(is_software(target)) {
    fit_to_target();
}

// Takes the smaller scale and centres the picture in the room left over. A screen of 800 by 600
// units, say, on 1600 by 900 pixels gets scale 1.5 and bars of 200 pixels left and right; y 0
// lands on row 900 and y 600 on row 0.
void SdlRenderer::fit_to_target() {
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(&target_, &width, &height);
    const Vec2 room(width, height);
    const float scale = std::min(room.x / kScreenSize.x, room.y / kScreenSize.y);
    const Vec2 bars = (room - kScreenSize * scale) / 2.0f;
    to_pixels_ = {{scale, 0}, {0, -scale}, {std::floor(bars.x), std::floor(bars.y) + kScreenSize.y * scale}};
}

void SdlRenderer::begin_frame() {
    // Anew for each frame, as the target may have changed size.
    fit_to_target();
    SDL_RenderSetClipRect(&target_, nullptr);
    // Must match the clip just lifted, or `set_clip` would skip an area equal to the last frame's.
    clip_ = {};
    const SDL_Rect screen = screen_to_pixels(kScreen);
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(&target_, &width, &height);
    const SDL_Rect bars[] = {{0, 0, width, screen.y},
                             {0, screen.y + screen.h, width, height},
                             {0, 0, screen.x, height},
                             {screen.x + screen.w, 0, width, height}};
    SDL_SetRenderDrawColor(&target_, kSkyColor.r, kSkyColor.g, kSkyColor.b, kSkyColor.a);
    SDL_RenderClear(&target_);
    SDL_SetRenderDrawColor(&target_, kBarColor.r, kBarColor.g, kBarColor.b, kBarColor.a);
    for (const SDL_Rect& bar : bars) {
        if (!SDL_RectEmpty(&bar)) SDL_RenderFillRect(&target_, &bar);
    }
}

void SdlRenderer::end_frame() {
    SDL_RenderPresent(&target_);
    // After presenting, because the glyph cache may replace its texture in its own `end_frame`.
    sprites_.end_frame();
    glyphs_.end_frame();
}

SDL_Rect SdlRenderer::screen_to_pixels(const Rect& area) const {
    const Rect pixels = to_pixels_.bounds_of(area);
    const auto whole = [](float value) { return static_cast<int>(std::lround(value)); };
    // Rounds edges, not sizes, so areas that touch still touch: 10.4 to 20.6 becomes 10 to 21,
    // width 11, and the neighbour starts at 21.
    return {whole(pixels.min.x), whole(pixels.min.y), whole(pixels.max.x) - whole(pixels.min.x),
            whole(pixels.max.y) - whole(pixels.min.y)};
}

void SdlRenderer::set_clip(const Rect& screen_area) {
    if (std::exchange(clip_, screen_area) == screen_area) return;
    const SDL_Rect pixels = screen_to_pixels(screen_area);
    SDL_RenderSetClipRect(&target_, &pixels);
}

float SdlRenderer::pixels_per_unit(const Affine& to_screen) const {
    // The larger axis decides, so a lopsided transform gets enough pixels in both directions.
    return to_pixels_.x_axis.x * std::max(length(to_screen.x_axis), length(to_screen.y_axis));
}

void SdlRenderer::draw_sprite(const SpriteInfo& sprite, const Rect& part, const Rect& area, const Affine& to_screen,
                              Color tint) {
    if (part.is_empty()) return;
    const Vec2 stretch = area.size() / part.size();
    // A part of 10 units shown over 20 needs twice the pixels.
    SDL_Texture* texture = sprites_.texture(sprite, pixels_per_unit(to_screen) * std::max(stretch.x, stretch.y));
    const Vec2 low = (part.min - sprite.frame.min) / sprite.frame.size();
    const Vec2 high = (part.max - sprite.frame.min) / sprite.frame.size();
    // A part from 0.25 to 0.5 of the height, counted from below, is 0.5 to 0.75 of the texture.
    draw_quad(texture, {{low.x, 1 - high.y}, {high.x, 1 - low.y}}, area, to_screen, tint);
}

void SdlRenderer::draw_glyph(char32_t character, float size, float outline, Vec2 pen, const Affine& to_screen,
                             Color color) {
    const GlyphAtlas::Entry glyph = glyphs_.find(character, size * pixels_per_unit(to_screen), outline / size);
    if (glyph.area.is_empty()) return;
    const Rect area{pen + glyph.area.min * size, pen + glyph.area.max * size};
    // Asked for after `find`, which may have put a new texture in place.
    draw_quad(glyphs_.texture(), glyph.texels, area, to_screen, color);
}

void SdlRenderer::draw_line(Vec2 from, Vec2 to, float width, Color color) {
    // A picture with soft edges, stretched along the line, spares it the jagged steps of a bare triangle.
    const SpriteInfo* thread = sprites_.find("thread");
    // Equal ends would divide by zero below.
    if (!thread || from == to) return;
    const Vec2 along = (to - from) / distance(from, to);
    draw_sprite(*thread, thread->frame, {{0, -width}, {distance(from, to), width}}, {along, {-along.y, along.x}, from},
                color);
}

void SdlRenderer::draw_quad(SDL_Texture* texture, const Rect& texels, const Rect& area, const Affine& to_screen,
                            Color color) {
    if (!texture) return;
    const Affine place = to_pixels_ * to_screen;
    if (is_software_) {
        // Tested again for each half, so the recursion drops the pieces that lie off the screen.
        if (!to_screen.bounds_of(area).overlaps(kScreen)) return;
        // The software renderer's whole-number arithmetic overflows on large triangles and garbles the picture, so
        // those go in halves.
        const Vec2 sides = area.size() * Vec2{length(place.x_axis), length(place.y_axis)};
        // 512 by 256 pixels is 131072 and splits across its longer side into two of 65536, which
        // pass.
        if (sides.x * sides.y > kLargestSoftwareQuad) {
            const int axis = sides.x > sides.y ? 0 : 1;
            Rect low = area, high = area, low_texels = texels, high_texels = texels;
            low.max[axis] = high.min[axis] = area.centre()[axis];
            // The texture's y runs downward.
            (axis == 0 ? low_texels.max : low_texels.min)[axis] = texels.centre()[axis];
            (axis == 0 ? high_texels.min : high_texels.max)[axis] = texels.centre()[axis];
            draw_quad(texture, low_texels, low, to_screen, color);
            draw_quad(texture, high_texels, high, to_screen, color);
            return;
        }
    }
    const SDL_Color tint{to_byte(color.r), to_byte(color.g), to_byte(color.b), to_byte(color.a)};
    // Of the quad's width and height, from its lower left corner.
    const auto vertex = [&](Vec2 share) {
        const Vec2 pixel = place * (area.min * (1.0f - share) + area.max * share);
        const Vec2 texel = texels.min + texels.size() * Vec2{share.x, 1 - share.y};
        return SDL_Vertex{{pixel.x, pixel.y}, tint, {clamp01(texel.x), clamp01(texel.y)}};
    };
    // Six indices a call send both triangles at once, three send them one by one.
    const auto draw_cell = [&](Vec2 low, Vec2 high, int indices_a_call) {
        static constexpr int kTriangles[] = {0, 1, 2, 0, 2, 3};
        const SDL_Vertex corners[] = {vertex({low.x, high.y}), vertex(high), vertex({high.x, low.y}), vertex(low)};
        for (int first = 0; first < 6; first += indices_a_call) {
            SDL_RenderGeometry(&target_, texture, corners, 4, kTriangles + first, indices_a_call);
        }
    };
    if (!is_software_) return draw_cell({0, 0}, {1, 1}, 6);

    // The software renderer needs nursing. Its integers overflow in a large triangle, so a quad is cut into cells; and
    // given two triangles at once it makes a rectangle of them and rounds that, which opens seams.
    constexpr float kLongestSide = 400;
    const Vec2 sides = area.size() * Vec2{length(place.x_axis), length(place.y_axis)};
    // A thin quad of 1000 by 50 escapes the halving and gets ceil(2.5) = 3 cells by 1. A side of
    // length zero gives no cells and draws nothing.
    const Vec2 cells{std::ceil(sides.x / kLongestSide), std::ceil(sides.y / kLongestSide)};
    for (Vec2 cell{}; cell.y < cells.y; ++cell.y) {
        // One cell's high share is computed just as the next one's low share, so they meet without
        // a gap.
        for (cell.x = 0; cell.x < cells.x; ++cell.x) draw_cell(cell / cells, (cell + 1.0f) / cells, 3);
    }
}

}  // namespace pier
