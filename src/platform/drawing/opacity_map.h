// A coarse map of where a picture is clear and where it is opaque.
#pragma once

#include <utility>
#include <vector>

#include "engine/geometry.h"
#include "platform/bitmap.h"

namespace pier {

// As bits, so that the opacities of two areas combine with `|`.
enum Opacity : std::uint8_t { kClear = 1, kOpaque = 2, kMixed = kClear | kOpaque };

// The blocks of a picture that lie in a band of its rows, combined column by column, so that many areas side by side
// within the band are each answered from one row of blocks.
struct OpacityBand {
    int top = 0, bottom = 0;  // the rows of blocks, both included
    int first_column = 0;
    std::vector<std::uint8_t> columns;
};

class OpacityMap {
public:
    OpacityMap() = default;
    explicit OpacityMap(const Bitmap& bitmap);

    // Of all that filtering may read between two corners, which are shares of the picture's size: `band` gathers what
    // lies between their heights and their widths; `across` then tells what lies between two widths at the same
    // heights, answered from the band's columns where they reach.
    void band(Vec2 corner, Vec2 opposite, OpacityBand& band) const;
    Opacity across(const OpacityBand& band, float left, float right) const;

private:
    // The blocks, both included, that filtering may read between two shares of the picture's size along an axis.
    std::pair<int, int> span(int axis, float low, float high) const;

    Vec2 size_{};
    int columns_ = 0;
    std::vector<std::uint8_t> blocks_;
};

}  // namespace pier
