// A sprite at one size, or a glyph, ready to be drawn.
#pragma once

#include "platform/drawing/opacity_map.h"
#include "platform/drawing/rasteriser.h"

namespace pier {

struct Picture {
    std::unique_ptr<Texture> texture;
    OpacityMap opacity;
    std::size_t bytes = 0;
    std::int64_t last_drawn = 0;  // a frame's number
};

}  // namespace pier
