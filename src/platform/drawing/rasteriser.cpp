#include "platform/drawing/rasteriser.h"

#include <atomic>

#include <glm/common.hpp>

namespace pier {
namespace {

// The first pixel whose centre is not before the edge. Two quads that share an edge compute it a hair apart, and must
// still agree when it runs through the centres.
int first_pixel_from(float edge) {
    constexpr float kHair = 1.0f / 200, kFarOutside = 1e6f;
    if (!(edge > -kFarOutside)) return -static_cast<int>(kFarOutside);
    // Rounded up by hand: well within the range of an int, and without a call to the library.
    const float from = std::min(edge, kFarOutside) - 0.5f - kHair;
    const int whole = static_cast<int>(from);
    return static_cast<float>(whole) < from ? whole + 1 : whole;
}

}  // namespace

Texture::Texture()
    : serial([] {
          static std::atomic<std::uint64_t> made = 0;
          return ++made;
      }()) {}

SDL_Rect Quad::bounds() const {
    // As `bounds_of` finds them for the unit square, step for step, so that they come out the same to the last bit.
    const Vec2 size = (glm::abs(place.x_axis * 0.5f) + glm::abs(place.y_axis * 0.5f)) * 2.0f;
    const Vec2 centre = place.origin + place.x_axis * 0.5f + place.y_axis * 0.5f;
    const Rect area{centre - size / 2.0f, centre + size / 2.0f};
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
