// The game's pictures: gathers a frame's sprites and glyphs as quads, and hands what shows of them to a rasteriser.
#pragma once

#include "engine/services/renderer.h"
#include "platform/drawing/glyph_cache.h"
#include "platform/drawing/overdraw.h"
#include "platform/drawing/sprite_library.h"

namespace pier {

class QuadRenderer final : public Renderer {
public:
    // Throws std::runtime_error when the sprites or the fonts are not in the folder.
    QuadRenderer(Rasteriser& rasteriser, const std::filesystem::path& assets);

    // Fits the screen into the rasteriser's target, with bars at the sides.
    void begin_frame();
    // Draws all that has been gathered since.
    void end_frame();

    // Between the target's pixels (y down) and screen points.
    Vec2 pixel_to_screen(Vec2 pixel) const { return to_pixels_.inverse_of(pixel); }
    SDL_Rect screen_to_pixels(const Rect& area) const;

    const SpriteInfo* find_sprite(std::string_view name) const override { return sprites_.find(name); }
    std::optional<float> glyph_advance(char32_t character) override { return fonts_.advance(character); }
    void set_clip(const Rect& screen_area) override;
    void draw_sprite(const SpriteInfo& sprite, const Rect& part, const Rect& area, const Affine& to_screen,
                     Color tint) override;
    void draw_glyph(char32_t character, float size, float outline, Vec2 pen, const Affine& to_screen,
                    Color color) override;
    void draw_line(Vec2 from, Vec2 to, float width, Color color) override;

private:
    float pixels_per_unit(const Affine& to_screen) const;
    void add(const Picture& picture, const Rect& part, const Rect& area, const Affine& to_screen, Color tint);

    Rasteriser& rasteriser_;
    SpriteLibrary sprites_;
    Fonts fonts_;
    GlyphCache glyphs_;
    OverdrawFilter filter_;
    std::vector<std::pair<const Picture*, Quad>> gathered_;
    Affine to_pixels_;
    Rect clip_;
    SDL_Rect clip_pixels_{};
};

}  // namespace pier
