#include "platform/drawing/opacity_map.h"

#include <algorithm>
#include <tuple>

namespace pier {
namespace {

constexpr int kBlock = 8;  // texels

int blocks_for(int texels) {
    return (texels + kBlock - 1) / kBlock;
}

}  // namespace

OpacityMap::OpacityMap(const Bitmap& bitmap)
    : size_(bitmap.width, bitmap.height),
      columns_(blocks_for(bitmap.width)),
      blocks_(static_cast<std::size_t>(columns_) * blocks_for(bitmap.height)) {
    for (int y = 0; y < bitmap.height; ++y) {
        const Bitmap::Pixel* row = &bitmap.at(0, y);
        for (int column = 0; column < columns_; ++column) {
            int any = 0, all = 255;
            for (int x = column * kBlock, end = std::min(x + kBlock, bitmap.width); x < end; ++x) {
                any |= row[x].a;
                all &= row[x].a;
            }
            blocks_[y / kBlock * columns_ + column] |= any == 0 ? kClear : all == 255 ? kOpaque : kMixed;
        }
    }
}

std::pair<int, int> OpacityMap::span(int axis, float low, float high) const {
    const auto block = [&](float texel) { return static_cast<int>(clamp(texel, 0.0f, size_[axis] - 1)) / kBlock; };
    return {block(std::min(low, high) * size_[axis] - 1), block(std::max(low, high) * size_[axis] + 1)};
}

void OpacityMap::band(Vec2 corner, Vec2 opposite, OpacityBand& band) const {
    std::tie(band.top, band.bottom) = span(1, corner.y, opposite.y);
    const auto [left, right] = span(0, corner.x, opposite.x);
    band.first_column = left;
    band.columns.assign(blocks_.begin() + band.top * columns_ + left,
                        blocks_.begin() + band.top * columns_ + right + 1);
    for (int y = band.top + 1; y <= band.bottom; ++y) {
        const std::uint8_t* row = &blocks_[y * columns_];
        for (int x = left; x <= right; ++x) band.columns[x - left] |= row[x];
    }
}

Opacity OpacityMap::across(const OpacityBand& band, float left, float right) const {
    const auto [first, last] = span(0, left, right);
    const int end = static_cast<int>(band.columns.size()) + band.first_column;
    int found = 0;
    for (int x = first; x <= last; ++x) {
        if (x >= band.first_column && x < end) {
            found |= band.columns[x - band.first_column];
        } else {
            for (int y = band.top; y <= band.bottom; ++y) found |= blocks_[y * columns_ + x];
        }
    }
    return static_cast<Opacity>(found);
}

}  // namespace pier
