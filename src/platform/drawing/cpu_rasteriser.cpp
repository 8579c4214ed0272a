#include "platform/drawing/cpu_rasteriser.h"

#include <algorithm>
#include <cstring>

namespace pier {
namespace {

using Pixel = Bitmap::Pixel;
// The channels of two pixels side by side, with room to be multiplied by a weight of up to 256.
using TwoPixels = std::uint16_t __attribute__((vector_size(16)));
using Bytes = std::uint8_t __attribute__((vector_size(16)));
using Halves = std::uint64_t __attribute__((vector_size(16)));

struct CpuTexture final : Texture {
    Bitmap bitmap;
};

template <int kCount>
TwoPixels load(const Pixel* pixels) {
    std::uint64_t packed = 0;
    std::memcpy(&packed, pixels, kCount * sizeof(Pixel));
    return TwoPixels(__builtin_shufflevector(Bytes(Halves{packed, 0}), Bytes{}, 0, 16, 1, 17, 2, 18, 3, 19, 4, 20, 5,
                                             21, 6, 22, 7, 23));
}

void store_first(TwoPixels wide, Pixel* pixel) {
    const Bytes packed =
        __builtin_shufflevector(Bytes(wide), Bytes(wide), 0, 2, 4, 6, 8, 10, 12, 14, 16, 18, 20, 22, 24, 26, 28, 30);
    std::memcpy(pixel, &packed, sizeof(Pixel));
}

TwoPixels between(TwoPixels from, TwoPixels to, std::uint16_t weight) {
    return ((from << 8) + (to - from) * weight) >> 8;
}

// A point of a texture, in 65,536ths of a texel.
struct FixedPoint {
    int x, y;

    explicit FixedPoint(Vec2 texels) : x(fixed(texels.x)), y(fixed(texels.y)) {}
    static int fixed(float texels) { return static_cast<int>(clamp(texels, -8192.0f, 8192.0f) * 65536); }
};

void blend_run(Pixel* out, int count, const Bitmap& texture, FixedPoint at, FixedPoint step, TwoPixels tint) {
    const Pixel* const texels = texture.pixels.data();
    const int width = texture.width, last_x = width - 2, last_y = texture.height - 2;
    for (; count > 0; --count, ++out, at.x += step.x, at.y += step.y) {
        const Pixel* upper = texels + clamp(at.y >> 16, 0, last_y) * width + clamp(at.x >> 16, 0, last_x);
        if ((upper[0].a | upper[1].a | upper[width].a | upper[width + 1].a) == 0) continue;
        const TwoPixels left = between(load<2>(upper), load<2>(upper + width), at.y >> 8 & 255);
        const TwoPixels right = __builtin_shufflevector(left, left, 4, 5, 6, 7, 4, 5, 6, 7);
        const TwoPixels color = between(left, right, at.x >> 8 & 255) * tint >> 8;
        const TwoPixels alpha = __builtin_shufflevector(color, color, 3, 3, 3, 3, 4, 5, 6, 7);
        store_first(color + (load<1>(out) * (256 - alpha) >> 8), out);
    }
}

// Narrows [first, end) to the steps after which a value that goes from `start` by `step` lies between 0 and 1.
void keep_inside(float start, float step, float& first, float& end) {
    if (step == 0) {
        if (start < 0 || start >= 1) end = first;
        return;
    }
    const float at_0 = -start / step, at_1 = (1 - start) / step;
    first = std::max(first, std::ceil(std::min(at_0, at_1)));
    end = std::min(end, std::ceil(std::max(at_0, at_1)));
}

void draw_quad(Bitmap& target, const Quad& quad) {
    const SDL_Rect whole{0, 0, target.width, target.height};
    SDL_Rect area = quad.bounds();
    if (!SDL_IntersectRect(&area, &quad.clip, &area) || !SDL_IntersectRect(&area, &whole, &area)) return;

    const Bitmap& texture = static_cast<const CpuTexture*>(quad.texture)->bitmap;
    const Vec2 size(texture.width - 2, texture.height - 2);
    const SDL_Color bytes = premultiplied(quad.tint);
    const auto weight = [](int byte) { return static_cast<std::uint16_t>(byte + 1); };
    const TwoPixels tint{weight(bytes.b), weight(bytes.g), weight(bytes.r), weight(bytes.a)};

    const Vec2 step = Affine{quad.place.x_axis, quad.place.y_axis}.inverse_of({1, 0});
    const FixedPoint texel_step(step * quad.part.size() * size);
    for (int y = area.y; y < area.y + area.h; ++y) {
        const Vec2 start = quad.place.inverse_of(Vec2(area.x, y) + 0.5f);
        float first = 0, end = static_cast<float>(area.w);
        if (!quad.is_upright()) {
            for (int axis : {0, 1}) keep_inside(start[axis], step[axis], first, end);
        }
        if (end <= first) continue;
        // One texel on for the border, and half a texel back to the nearest centre above and to the left.
        const FixedPoint texel((quad.part.min + (start + step * first) * quad.part.size()) * size + 0.5f);
        blend_run(&target.at(area.x + static_cast<int>(first), y), static_cast<int>(end - first), texture, texel,
                  texel_step, tint);
    }
}

}  // namespace

std::unique_ptr<Texture> CpuRasteriser::make_texture(Bitmap bordered) {
    auto texture = std::make_unique<CpuTexture>();
    texture->bitmap = std::move(bordered);
    return texture;
}

void CpuRasteriser::draw(Bitmap::Pixel background, std::span<const Quad> quads) {
    std::ranges::fill(target.pixels, background);
    for (const Quad& quad : quads) draw_quad(target, quad);
}

}  // namespace pier
