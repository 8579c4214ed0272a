// The game's pictures, drawn through SDL into a window or into memory.
#pragma once

#include "engine/services/renderer.h"
#include "platform/glyph_atlas.h"
#include "platform/sprite_library.h"

namespace pier {

class SdlRenderer final : public Renderer {
public:
    // Throws std::runtime_error when the sprites or the fonts are not in the folder.
    SdlRenderer(SDL_Renderer& target, const std::filesystem::path& assets);

    // Clears the target and fits the screen into it, with bars at the sides.
    void begin_frame();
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
    void fit_to_target();
    float pixels_per_unit(const Affine& to_screen) const;
    void draw_quad(SDL_Texture* texture, const Rect& texels, const Rect& area, const Affine& to_screen, Color color);

    SDL_Renderer& target_;
    SpriteLibrary sprites_;
    Fonts fonts_;
    GlyphAtlas glyphs_;
    Affine to_pixels_;
    Rect clip_;
    bool is_software_;
};

}  // namespace pier
