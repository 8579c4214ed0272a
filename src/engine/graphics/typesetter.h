// Turns a text into placed glyphs: colour tags, line breaks, shrinking to fit.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/geometry.h"
#include "engine/layout.h"

namespace pier {

struct TextStyle {
    float size = 22;
    Color color = Color::hex(0x3b2a2a);  // what the Text's `color` starts as
    Align align = Align::Centre;
    Align vertical = Align::Centre;
    float outline = 0;
    Color outline_color = Color::hex(0x3b2a2a);
    float line_height = 1.25f;
    // Reads <color=#RRGGBB> and <color=red> ... </color>. Switch it off for whatever the player has typed.
    bool markup = true;
    float smallest_size = 15;  // a text shrinks to fit its box, but no further than this
};

struct Glyph {
    char32_t character;
    std::optional<Color> color;
    float advance = 0;  // as a share of the font size
    Vec2 pen{};
};

struct Typeset {
    std::vector<Glyph> glyphs;
    float size = 0;
    Rect bounds;
    bool fits = true;
};

std::vector<Glyph> read_glyphs(std::string_view text, bool markup);

// Sets the text in a box centred on the origin. A side of 0 puts no limit on that side.
Typeset typeset(std::string_view text, const TextStyle& style, Vec2 box);

}  // namespace pier
