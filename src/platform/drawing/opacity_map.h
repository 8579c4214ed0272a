// A coarse map of where a picture is clear and where it is opaque.
#pragma once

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
        const int first = (is_turned ? at_right : at_left).first, last = (is_turned ? at_left : at_right).last;
        return static_cast<Opacity>((any_between(clear, first, last) ? kClear : 0) |
                                    (any_between(opaque, first, last) ? kOpaque : 0));
    }

private:
    static bool any_between(const std::vector<std::uint64_t>& bits, int first, int last) {
        for (int word = first / 64; word <= last / 64 && word < static_cast<int>(bits.size()); ++word) {
            const std::uint64_t from_first = ~std::uint64_t{0} << (word == first / 64 ? first % 64 : 0);
            const std::uint64_t to_last = ~std::uint64_t{0} >> (word == last / 64 ? 63 - last % 64 : 0);
            if (bits[word] & from_first & to_last) return true;
        }
        return false;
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
