#include "platform/drawing/rasteriser.h"

#include <atomic>
#include <cstdint>

namespace pier {
namespace {

// Four numbers at once, each worked out as it would be alone.
using Floats = float __attribute__((vector_size(16)));
using Wholes = std::int32_t __attribute__((vector_size(16)));

// The first pixel whose centre is not before each edge. Two quads that share an edge compute it a hair apart, and must
// still agree when it runs through the centres.
Wholes first_pixels_from(Floats edges) {
    constexpr float kHair = 1.0f / 200, kFarOutside = 1e6f;
    const auto is_far_before = !(edges > -kFarOutside);
    // Rounded up by hand: well within the range of an int, and without a call to the library.
    const Floats held = is_far_before ? -kFarOutside : edges > kFarOutside ? kFarOutside : edges;
    const Floats from = held - 0.5f - kHair;
    const Wholes whole = __builtin_convertvector(from, Wholes);
    const Wholes up = __builtin_convertvector(whole, Floats) < from ? whole + 1 : whole;
    return is_far_before ? -static_cast<int>(kFarOutside) : up;
}

}  // namespace

Texture::Texture()
    : serial([] {
          static std::atomic<std::uint64_t> made = 0;
          return ++made;
      }()) {}

SDL_Rect Quad::bounds() const {
    // As `bounds_of` finds them for the unit square, step for step, so that they come out the same to the last bit:
    // both corners at once, the first as the centre less half the size, the other as the centre plus it.
    const auto twice = [](Vec2 v) { return Floats{v.x, v.y, v.x, v.y}; };
    const auto positive = [](Floats v) { return reinterpret_cast<Floats>(reinterpret_cast<Wholes>(v) & 0x7fffffff); };
    const Floats x_half = twice(place.x_axis) * 0.5f, y_half = twice(place.y_axis) * 0.5f;
    const Floats size = (positive(x_half) + positive(y_half)) * 2.0f;
    const Floats centre = twice(place.origin) + x_half + y_half;
    const Wholes edges = first_pixels_from(centre + size / 2.0f * Floats{-1, -1, 1, 1});
    const Wholes rect = edges - Wholes{0, 0, edges[0], edges[1]};
    return {rect[0], rect[1], rect[2], rect[3]};
}

SDL_Color premultiplied(Color tint) {
    // The four bytes at once, each worked out as it would be alone: each channel held between 0 and 1, times the
    // opacity so held, times 255, rounded. The last is the opacity's own.
    const auto held = [](Floats value) { return value < 0.0f ? 0.0f : value > 1.0f ? 1.0f : value; };
    const Floats channels = held(Floats{tint.r, tint.g, tint.b, 1}) * held(Floats{} + tint.a) * 255.0f + 0.5f;
    const Wholes bytes = __builtin_convertvector(channels, Wholes);
    return {static_cast<Uint8>(bytes[0]), static_cast<Uint8>(bytes[1]), static_cast<Uint8>(bytes[2]),
            static_cast<Uint8>(bytes[3])};
}

}  // namespace pier
