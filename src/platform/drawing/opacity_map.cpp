#include "platform/drawing/opacity_map.h"

#include <algorithm>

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

Opacity OpacityMap::between(Vec2 corner, Vec2 opposite) const {
    const auto span = [&](int axis) {
        const auto block = [&](float texel) { return static_cast<int>(clamp(texel, 0.0f, size_[axis] - 1)) / kBlock; };
        const auto [low, high] = std::minmax(corner[axis], opposite[axis]);
        return std::pair(block(low * size_[axis] - 1), block(high * size_[axis] + 1));
    };
    const auto [left, right] = span(0);
    const auto [top, bottom] = span(1);
    int found = 0;
    for (int y = top; y <= bottom && found != kMixed; ++y) {
        for (int x = left; x <= right; ++x) found |= blocks_[y * columns_ + x];
    }
    return static_cast<Opacity>(found);
}

}  // namespace pier
