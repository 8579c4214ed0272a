// Pixels in memory, and the little processing that they get on their way to a texture or a file.
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "platform/sdl_handles.h"

namespace pier {

struct Bitmap {
    // In the order in which renderers keep them, so that no upload needs converting.
    struct Pixel {
        std::uint8_t b, g, r, a;
    };
    static constexpr auto kFormat = SDL_PIXELFORMAT_BGRA32;

    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;

    Bitmap() = default;
    Bitmap(int width, int height, Pixel fill = {});

    // These two throw std::runtime_error.
    static Bitmap load_png(const std::filesystem::path& file);
    void save_png(const std::filesystem::path& file) const;

    Pixel& at(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
    const Pixel& at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
    int pitch() const { return width * static_cast<int>(sizeof(Pixel)); }
    std::size_t bytes() const { return pixels.size() * sizeof(Pixel); }
    // Shares the pixels.
    SdlPtr<SDL_Surface> as_surface();

    // Multiplies each colour by its alpha: the form in which pictures are filtered and blended.
    void premultiply();
    // Half as wide and half as high, from premultiplied pixels.
    Bitmap halved() const;
    // Repeats the outermost pixels once all round, so that filtering at the edge reads nothing foreign.
    void add_border();
};

}  // namespace pier
