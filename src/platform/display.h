// A window on the desktop and the means to draw in it: OpenGL where there is any, or else the processor.
#pragma once

#include <optional>

#include "platform/drawing/cpu_rasteriser.h"
#include "platform/drawing/gpu_rasteriser.h"

namespace pier {

class Display {
public:
    // Throws std::runtime_error when there is no desktop. SDL_RENDER_DRIVER=software passes OpenGL over.
    Display();

    SDL_Window* window() const { return window_.get(); }
    Rasteriser& rasteriser();
    // A dense screen has more pixels than the desktop's points, in which windows and the pointer are measured.
    Vec2 pixels_per_point() const;

    // Round each frame's drawing.
    void follow_size();
    void present();

private:
    struct Video {
        Video();
        ~Video();
    };

    Video video_;
    SdlPtr<SDL_Window> window_;
    std::optional<GpuRasteriser> gpu_;
    CpuRasteriser cpu_;
};

}  // namespace pier
