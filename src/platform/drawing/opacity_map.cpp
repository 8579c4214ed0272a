/*
 * Sums up a picture's alpha in square blocks, with one bit for blocks that are clear somewhere and
 * one for those opaque somewhere. The constructor fills both sets of bits row by row, and band()
 * merges the rows between two heights, so that a query across the widths reads a single row.
 */
#include "platform/drawing/opacity_map.h"

#include <algorithm>

namespace pier {
OpacityMap::OpacityMap(const Bitmap& bitmap) : size_(bitmap.width, bitmap.height) {
    const auto blocks_for = [](int texels) { return (texels + kBlock - 1) / kBlock; };
    // 600 texels make 75 blocks, which take 2 words; each row of blocks starts on a new word.
    words_ = (blocks_for(bitmap.width) + 63) / 64;
    const std::size_t words = static_cast<std::size_t>(words_) * blocks_for(bitmap.height);
    rows_.clear.resize(words);
    rows_.opaque.resize(words);
    for (int y = 0; y < bitmap.height; ++y) {
        const Bitmap::Pixel* row = &bitmap.at(0, y);
        for (int column = 0; column < blocks_for(bitmap.width); ++column) {
            int any = 0, all = 255;
            // A single texel of alpha 128 leaves any nonzero and all below 255, so its block gets
            // both bits.
            for (int x = column * kBlock, end = std::min(x + kBlock, bitmap.width); x < end; ++x) {
                any |= row[x].a;
                all &= row[x].a;
            }
            // Clear somewhere unless opaque all through, and opaque somewhere unless clear all through.
            const std::size_t word = static_cast<std::size_t>(y / kBlock) * words_ + column / 64;
            const std::uint64_t bit = std::uint64_t{1} << column % 64;
            if (all != 255) rows_.clear[word] |= bit;
            if (any != 0) rows_.opaque[word] |= bit;
        }
    }
}

void OpacityMap::band(float top, float bottom, OpacityBand& band) const {
    // In a picture 64 texels high, 0.25 to 0.5 reaches from texel 15 to 33, thus rows 1 to 4.
    const Reach at_top = reach(1, top), at_bottom = reach(1, bottom);
    const bool is_turned = bottom < top;
    const int first = (is_turned ? at_bottom : at_top).first, last = (is_turned ? at_top : at_bottom).last;
    const auto row = [&](const std::vector<std::uint64_t>& bits, int y) { return bits.begin() + y * words_; };
    band.clear.assign(row(rows_.clear, first), row(rows_.clear, first + 1));
    band.opaque.assign(row(rows_.opaque, first), row(rows_.opaque, first + 1));
    for (int y = first + 1; y <= last; ++y) {
        for (int word = 0; word < words_; ++word) {
            band.clear[word] |= row(rows_.clear, y)[word];
            band.opaque[word] |= row(rows_.opaque, y)[word];
        }
    }
}

}  // namespace pier
