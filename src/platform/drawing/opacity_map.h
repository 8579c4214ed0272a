// A coarse map of where a picture is clear and where it is opaque.
#pragma once

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/geometry.h"
#include "platform/bitmap.h"

namespace pier {

// As bits, so that the opacities of two areas combine with `|`.
enum Opacity : std::uint8_t { kClear = 1, kOpaque = 2, kMixed = kClear | kOpaque };

// The blocks, along one axis, that filtering may read about a point of a picture: the first and the last.
struct Reach {
    int first, last;
};

// The blocks of a picture that lie in a band of its rows, combined column by column: a bit for each column that is
// clear somewhere in the band, and one for each that is opaque somewhere, so that many areas side by side within the
// band are each answered with a few words.
struct OpacityBand {
    std::vector<std::uint64_t> clear, opaque;

    // Of the columns between the reaches of two widths, which are shares of the picture's width.
    Opacity across(float left, Reach at_left, float right, Reach at_right) const {
        const bool is_turned = right < left;
        // Blocks count from 0, so that they split into words and bits without a sign to mind.
        const auto first = static_cast<unsigned>((is_turned ? at_right : at_left).first);
        const auto last = static_cast<unsigned>((is_turned ? at_left : at_right).last);
        std::uint64_t any_clear = 0, any_opaque = 0;
        const std::size_t end = std::min<std::size_t>(last / 64 + 1, clear.size());
        for (std::size_t word = first / 64; word < end; ++word) {
            std::uint64_t mask = ~std::uint64_t{0};
            if (word == first / 64) mask &= ~std::uint64_t{0} << first % 64;
            if (word == last / 64) mask &= ~std::uint64_t{0} >> (63 - last % 64);
            any_clear |= clear[word] & mask;
            any_opaque |= opaque[word] & mask;
        }
        return static_cast<Opacity>((any_clear ? kClear : 0) | (any_opaque ? kOpaque : 0));
    }
};

class OpacityMap {
public:
    OpacityMap() = default;
    explicit OpacityMap(const Bitmap& bitmap);

    // Of all that filtering may read between two corners, which are shares of the picture's size: `band` gathers what
    // lies between their heights, and the band then tells what of it lies between their widths, from the reach of
    // each. Neighbours share the reach of the edge between them.
    Reach reach(int axis, float share) const {
        const auto block = [&](float texel) { return static_cast<int>(clamp(texel, 0.0f, size_[axis] - 1)) / kBlock; };
        return {block(share * size_[axis] - 1), block(share * size_[axis] + 1)};
    }
    void band(float top, float bottom, OpacityBand& band) const;

private:
    static constexpr int kBlock = 8;  // texels

    Vec2 size_{};
    int words_ = 0;     // in each row of blocks
    OpacityBand rows_;  // each row of blocks one after the other
};

}  // namespace pier
