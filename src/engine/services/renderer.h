// The picture maker: knows the sprites and the fonts, and draws in screen points.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/geometry.h"
#include "engine/layout.h"

namespace pier {

struct SpriteInfo {
    std::string name;
    Rect frame;      // round the pivot
    Insets borders;  // of a nine-slice picture
    int index = 0;   // the renderer's own
};

class Renderer {
public:
    virtual ~Renderer() = default;

    // The answer lasts as long as the renderer.
    virtual const SpriteInfo* find_sprite(std::string_view name) const = 0;
    // How far the pen moves, as a share of the font size; nothing when no font has the character.
    virtual std::optional<float> glyph_advance(char32_t character) = 0;

    virtual void set_clip(const Rect& screen_area) = 0;
    // Stretches `part` of the sprite's frame over `area`.
    virtual void draw_sprite(const SpriteInfo& sprite, const Rect& part, const Rect& area, const Affine& to_screen,
                             Color tint) = 0;
    // `pen` is on the baseline. The glyph is fattened by `outline` units on every side.
    virtual void draw_glyph(char32_t character, float size, float outline, Vec2 pen, const Affine& to_screen,
                            Color color) = 0;
    virtual void draw_line(Vec2 from, Vec2 to, float width, Color color) = 0;
};

}  // namespace pier
