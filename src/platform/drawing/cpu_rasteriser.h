// Draws into memory: for the playtest's pictures, and for a machine without OpenGL. SDL's own software renderer is no
// use for that, as it does not filter and garbles large triangles.
#pragma once

#include <vector>

#include "platform/drawing/rasteriser.h"

namespace pier {

// Pixels kept by someone else, to be drawn into: a bitmap's, or the window's own.
struct Canvas {
    Bitmap::Pixel* pixels = nullptr;
    int width = 0;
    int height = 0;
    int stride = 0;  // pixels from the start of one row to the next

    Canvas() = default;
    Canvas(Bitmap::Pixel* pixels, int width, int height, int stride)
        : pixels(pixels), width(width), height(height), stride(stride) {}
    explicit Canvas(Bitmap& bitmap) : Canvas(bitmap.pixels.data(), bitmap.width, bitmap.height, bitmap.width) {}

    Bitmap::Pixel& at(int x, int y) const { return pixels[static_cast<std::ptrdiff_t>(y) * stride + x]; }
};

class CpuRasteriser final : public Rasteriser {
public:
    // May be replaced by one of another size between frames.
    Canvas target;

    SDL_Point size() const override { return {target.width, target.height}; }
    std::unique_ptr<Texture> make_texture(Bitmap bordered) override;
    void draw(Bitmap::Pixel background, std::span<const Quad> quads) override;

private:
    void keep(std::size_t quads);

    std::uint64_t textures_made_ = 0;
    // While the camera stands still, the hindmost quads of one frame are those of the next: the picture as they left
    // it is kept, and the next frame starts from it.
    std::vector<std::pair<Quad, std::uint64_t>> last_frame_;  // and the serial of each one's texture
    Bitmap::Pixel last_background_{};
    Bitmap kept_;
    std::size_t kept_quads_ = 0;
};

}  // namespace pier
