// One texture that holds the glyphs in use, at the sizes in use. When it is full it starts afresh.
#pragma once

#include <unordered_map>

#include "engine/geometry.h"
#include "platform/fonts.h"

namespace pier {

class GlyphAtlas {
public:
    struct Entry {
        Rect texels;  // as shares of the texture, y down
        Rect area;    // round the pen, as shares of the font size
    };

    GlyphAtlas(SDL_Renderer& renderer, Fonts& fonts) : renderer_(renderer), fonts_(fonts) {}

    // For a glyph that will be about `pixel_size` high on the screen; `outline` is a share of the font size.
    Entry find(char32_t character, float pixel_size, float outline);
    SDL_Texture* texture() const { return texture_.get(); }
    // Grows the texture when one frame alone has overflowed it.
    void end_frame();

private:
    Entry add(const GlyphBitmap& glyph, int pixel_size);
    void start_afresh();

    SDL_Renderer& renderer_;
    Fonts& fonts_;
    SdlPtr<SDL_Texture> texture_;
    std::unordered_map<std::uint64_t, Entry> entries_;
    int side_ = 1024;
    SDL_Point cursor_{};
    int shelf_height_ = 0;
    int overflows_ = 0;  // less one for each frame since
};

}  // namespace pier
