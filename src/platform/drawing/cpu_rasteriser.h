// Draws into memory: for the playtest's pictures, and for a machine without OpenGL. SDL's own software renderer is no
// use for that, as it does not filter and garbles large triangles.
#pragma once

#include "platform/drawing/rasteriser.h"

namespace pier {

class CpuRasteriser final : public Rasteriser {
public:
    // May be replaced by one of another size between frames.
    Bitmap target;

    SDL_Point size() const override { return {target.width, target.height}; }
    std::unique_ptr<Texture> make_texture(Bitmap bordered) override;
    void draw(Bitmap::Pixel background, std::span<const Quad> quads) override;
};

}  // namespace pier
