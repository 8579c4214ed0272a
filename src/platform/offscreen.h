// A renderer that draws into memory and needs no display.
#pragma once

#include <functional>

#include "platform/bitmap.h"
#include "platform/sdl_renderer.h"

namespace pier {

class Offscreen {
public:
    explicit Offscreen(const std::filesystem::path& assets)
        : pixels_(static_cast<int>(kScreenSize.x) * 2, static_cast<int>(kScreenSize.y) * 2),
          surface_(pixels_.as_surface()),
          target_(sdl_checked(SDL_CreateSoftwareRenderer(surface_.get()), "cannot make a renderer")),
          renderer_(*target_, assets) {}

    Renderer& renderer() { return renderer_; }

    // A pixel a unit. It is drawn twice as large and reduced, since the software renderer does not filter.
    Bitmap take_picture(const std::function<void()>& draw) {
        renderer_.begin_frame();
        draw();
        renderer_.end_frame();
        return pixels_.halved();
    }

private:
    Bitmap pixels_;
    SdlPtr<SDL_Surface> surface_;
    SdlPtr<SDL_Renderer> target_;
    SdlRenderer renderer_;
};

}  // namespace pier
