#include "platform/bitmap.h"

#include <SDL_image.h>

#include <algorithm>

namespace pier {

Bitmap::Bitmap(int width, int height, Pixel fill)
    : width(width), height(height), pixels(static_cast<std::size_t>(width) * height, fill) {}

Bitmap Bitmap::load_png(const std::filesystem::path& file) {
    const auto loaded = sdl_checked(IMG_Load(file.c_str()), "cannot read " + file.string());
    Bitmap bitmap(loaded->w, loaded->h);
    SDL_SetSurfaceBlendMode(loaded.get(), SDL_BLENDMODE_NONE);
    SDL_BlitSurface(loaded.get(), nullptr, bitmap.as_surface().get(), nullptr);
    return bitmap;
}

void Bitmap::save_png(const std::filesystem::path& file) {
    if (IMG_SavePNG(as_surface().get(), file.c_str()) != 0) {
        throw std::runtime_error("cannot write " + file.string() + ": " + SDL_GetError());
    }
}

SdlPtr<SDL_Surface> Bitmap::as_surface() {
    return sdl_checked(SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), width, height, 32, pitch(), kFormat),
                       "cannot make a surface");
}

Bitmap Bitmap::halved() const {
    Bitmap half((width + 1) / 2, (height + 1) / 2);
    for (int y = 0; y < half.height; ++y) {
        for (int x = 0; x < half.width; ++x) {
            int b = 0, g = 0, r = 0, a = 0;
            for (int corner = 0; corner < 4; ++corner) {
                const Pixel& p = at(std::min(2 * x + corner % 2, width - 1), std::min(2 * y + corner / 2, height - 1));
                b += p.b * p.a;
                g += p.g * p.a;
                r += p.r * p.a;
                a += p.a;
            }
            if (a == 0) continue;
            half.at(x, y) = {std::uint8_t(b / a), std::uint8_t(g / a), std::uint8_t(r / a), std::uint8_t(a / 4)};
        }
    }
    return half;
}

void Bitmap::bleed_edges() {
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (at(x, y).a != 0) continue;
            for (const Pixel* near : {&at(std::max(x - 1, 0), y), &at(std::min(x + 1, width - 1), y),
                                      &at(x, std::max(y - 1, 0)), &at(x, std::min(y + 1, height - 1))}) {
                if (near->a != 0) at(x, y) = {near->b, near->g, near->r, 0};
            }
        }
    }
}

}  // namespace pier
