// The glyphs in use, at the sizes in use.
#pragma once

#include <array>
#include <unordered_map>

#include "platform/drawing/fonts.h"
#include "platform/drawing/picture.h"

namespace pier {

class GlyphCache {
public:
    struct Entry {
        Picture picture;  // without a texture when the glyph is blank
        Rect area;        // round the pen, as shares of the font size
    };

    GlyphCache(Rasteriser& rasteriser, Fonts& fonts) : rasteriser_(rasteriser), fonts_(fonts) {}

    // For a glyph that will be about `pixel_size` high on the screen; `outline` is a share of the font size.
    // The entry lasts until the end of the frame.
    const Entry& find(char32_t character, float pixel_size, float outline);
    // When the glyphs have grown too many, forgets those that this frame did not show.
    void end_frame();

private:
    Rasteriser& rasteriser_;
    Fonts& fonts_;
    std::unordered_map<std::uint64_t, Entry> entries_;
    // The entries last found, each in the slot that its key picks: a text shows the same glyphs frame after frame, and
    // this finds them without a division or a walk through the map. They are forgotten when the map lets go of any.
    struct Recent {
        std::uint64_t key = 0;
        Entry* entry = nullptr;
    };
    static constexpr int kRecentBits = 9;
    std::array<Recent, 1 << kRecentBits> recent_{};
    std::size_t new_bytes_ = 0;  // since the last clearing out
    std::int64_t frame_ = 0;
};

}  // namespace pier
