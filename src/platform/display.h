// A window on the desktop and the means to draw in it: OpenGL where a graphics card draws it, or else the processor.
#pragma once

#include <optional>

#include "platform/drawing/cpu_rasteriser.h"
#include "platform/drawing/gpu_rasteriser.h"

namespace pier {

// Whether an OpenGL driver, as it names itself, draws on the processor: Mesa's that do, or SDL's own software renderer.
bool is_on_the_processor(std::string renderer);

class Display {
public:
    // Throws std::runtime_error when there is no desktop. SDL_RENDER_DRIVER=software draws on the processor even with a
    // graphics card, and SDL_RENDER_DRIVER=opengl (or another of SDL's renderers) through OpenGL even without one.
    Display();

    SDL_Window* window() const { return window_.get(); }
    Rasteriser& rasteriser();
    // A dense screen has more pixels than the desktop's points, in which windows and the pointer are measured.
    Vec2 pixels_per_point() const;

    // Round each frame's drawing.
    void follow_size();
    void present();
    // Draws the next frame whole, not only where it changed: SDL makes the window's pixels anew for a new size.
    void redraw_all() { is_picture_kept_ = false; }
    // Shows the next frame whole, not only where it changed, as the desktop asks when it has lost the window's picture.
    void show_all() { is_shown_ = false; }

private:
    struct Video {
        Video();
        ~Video();
    };

    // False, leaving no window, when OpenGL cannot be had or would only draw on the processor.
    bool open_for_opengl(bool even_on_the_processor);

    Video video_;
    SdlPtr<SDL_Window> window_;
    std::optional<GpuRasteriser> gpu_;
    CpuRasteriser cpu_;
    // Where the processor draws when the window's pixels are laid out otherwise, to be converted as they are shown.
    std::optional<Bitmap> between_;
    const SDL_Surface* surface_ = nullptr;  // the window's, last frame
    bool is_picture_kept_ = false;          // in the window's pixels, from the last frame
    bool is_shown_ = false;                 // on the desktop, from the last frame
};

}  // namespace pier
