// A coarse map of where a picture is clear and where it is opaque.
#pragma once

#include <vector>

#include "engine/geometry.h"
#include "platform/bitmap.h"

namespace pier {

// As bits, so that the opacities of two areas combine with `|`.
enum Opacity : std::uint8_t { kClear = 1, kOpaque = 2, kMixed = kClear | kOpaque };

class OpacityMap {
public:
    OpacityMap() = default;
    explicit OpacityMap(const Bitmap& bitmap);

    // Of all that filtering may read between two corners, which are shares of the picture's size.
    Opacity between(Vec2 corner, Vec2 opposite) const;

private:
    Vec2 size_{};
    int columns_ = 0;
    std::vector<std::uint8_t> blocks_;
};

}  // namespace pier
