// A renderer that draws into memory and needs no display.
#pragma once

#include <functional>
#include <utility>

#include "platform/drawing/cpu_rasteriser.h"
#include "platform/drawing/quad_renderer.h"

namespace pier {

class Offscreen {
public:
    explicit Offscreen(const std::filesystem::path& assets) : renderer_(rasteriser_, assets) {}

    Renderer& renderer() { return renderer_; }

    // A pixel a unit: what a window of the natural size shows.
    Bitmap take_picture(const std::function<void()>& draw) {
        Bitmap picture(static_cast<int>(kScreenSize.x), static_cast<int>(kScreenSize.y));
        rasteriser_.draw_into(Canvas(picture), false);
        renderer_.begin_frame();
        draw();
        renderer_.end_frame();
        rasteriser_.draw_into({}, false);
        return picture;
    }

private:
    CpuRasteriser rasteriser_;
    QuadRenderer renderer_;
};

}  // namespace pier
