// Draws through one of SDL's accelerated renderers. Small pictures share an atlas, as each change of texture ends a
// batch and costs as much as drawing a dozen of them.
#pragma once

#include <vector>

#include "platform/drawing/rasteriser.h"
#include "platform/drawing/shelf_packer.h"

namespace pier {

class GpuRasteriser final : public Rasteriser {
public:
    // Throws std::runtime_error when the renderer cannot do what is needed.
    explicit GpuRasteriser(SdlPtr<SDL_Renderer> renderer);

    SDL_Point size() const override;
    std::unique_ptr<Texture> make_texture(Bitmap bordered) override;
    void draw(Bitmap::Pixel background, std::span<const Quad> quads) override;
    void present() { SDL_RenderPresent(renderer_.get()); }

private:
    SdlPtr<SDL_Texture> make_sheet(int width, int height) const;
    void add(const Quad& quad);
    void flush();

    SdlPtr<SDL_Renderer> renderer_;
    SdlPtr<SDL_Texture> atlas_;
    ShelfPacker packer_;

    // The batch being gathered.
    std::vector<SDL_Vertex> vertices_;
    SDL_Texture* sheet_ = nullptr;
    SDL_Rect scissor_{};
};

}  // namespace pier
