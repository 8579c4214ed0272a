#include "platform/drawing/rasteriser.h"

#include <atomic>

namespace pier {
namespace {

// The first pixel whose centre is not before the edge. Two quads that share an edge compute it a hair apart, and must
// still agree when it runs through the centres.
int first_pixel_from(float edge) {
    constexpr float kHair = 1.0f / 200, kFarOutside = 1e6f;
    return edge > -kFarOutside ? static_cast<int>(std::ceil(std::min(edge, kFarOutside) - 0.5f - kHair))
                               : -static_cast<int>(kFarOutside);
}

}  // namespace

Texture::Texture()
    : serial([] {
          static std::atomic<std::uint64_t> made = 0;
          return ++made;
      }()) {}

SDL_Rect Quad::bounds() const {
    const Rect area = place.bounds_of({{0, 0}, {1, 1}});
    const int left = first_pixel_from(area.min.x), top = first_pixel_from(area.min.y);
    return {left, top, first_pixel_from(area.max.x) - left, first_pixel_from(area.max.y) - top};
}

SDL_Color premultiplied(Color tint) {
    const auto byte = [&](float channel) {
        return static_cast<Uint8>(clamp01(channel) * clamp01(tint.a) * 255 + 0.5f);
    };
    return {byte(tint.r), byte(tint.g), byte(tint.b), byte(1)};
}

}  // namespace pier
