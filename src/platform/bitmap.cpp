/*
 * Loads, saves and reworks images held as rows of BGRA pixels without gaps. load_png and halved
 * return bitmaps with spare memory, which add_border uses to grow the image by one pixel on each
 * side in place.
 */
#include "platform/bitmap.h"

#include <png.h>

#include <algorithm>
#include <cstring>

namespace pier {
namespace {

// Fresh memory costs more than decoding into it, so `add_border` should not have to move house.
Bitmap with_room_for_border(int width, int height) {
    // Shrinking a vector keeps its capacity. An image of 100 by 50 is allocated as 102 by 52, or
    // 5304 pixels, and cut to 5000, so growing back to 5304 later needs no new memory.
    Bitmap bitmap(width + 2, height + 2);
    bitmap.width = width;
    bitmap.height = height;
    bitmap.pixels.resize(static_cast<std::size_t>(width) * height);
    return bitmap;
}

}  // namespace

Bitmap::Bitmap(int width, int height, Pixel fill)
    : width(width), height(height), pixels(static_cast<std::size_t>(width) * height, fill) {}

Bitmap Bitmap::load_png(const std::filesystem::path& file) {
    png_image image{.version = PNG_IMAGE_VERSION};
    Bitmap bitmap;
    if (png_image_begin_read_from_file(&image, file.c_str())) {
        // Must be set between the two read calls: the first fills in the size and the file's own
        // format, the second converts to the format asked for here. The byte order has to match
        // Pixel.
        image.format = PNG_FORMAT_BGRA;
        bitmap = with_room_for_border(static_cast<int>(image.width), static_cast<int>(image.height));
        if (png_image_finish_read(&image, nullptr, bitmap.pixels.data(), 0, nullptr)) return bitmap;
    }
    throw std::runtime_error("cannot read " + file.string() + ": " + image.message);
}

void Bitmap::save_png(const std::filesystem::path& file) const {
    png_image image{.version = PNG_IMAGE_VERSION,
                    .width = static_cast<png_uint_32>(width),
                    .height = static_cast<png_uint_32>(height),
                    .format = PNG_FORMAT_BGRA};
    if (!png_image_write_to_file(&image, file.c_str(), false, pixels.data(), 0, nullptr)) {
        throw std::runtime_error("cannot write " + file.string() + ": " + image.message);
    }
}

// The surface borrows the pixels without copying them, so the bitmap must outlive it and must not
// reallocate meanwhile.
SdlPtr<SDL_Surface> Bitmap::as_surface() {
    return sdl_checked(SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), width, height, 32, pitch(), kFormat),
                       "cannot make a surface");
}

void Bitmap::premultiply() {
    for (Pixel& p : pixels) {
        if (p.a == 255) continue;
        // Adding 127 rounds to the nearest value: 201 at alpha 100 gives 20227 / 255 = 79, where
        // plain division would give 78.
        const auto scaled = [&](int channel) { return static_cast<std::uint8_t>((channel * p.a + 127) / 255); };
        p = {scaled(p.b), scaled(p.g), scaled(p.r), p.a};
    }
}

Bitmap Bitmap::halved() const {
    // Odd sizes round up, so no edge is lost. A width of 5 becomes 3, and the last column averages
    // source column 4 with itself.
    Bitmap half = with_room_for_border((width + 1) / 2, (height + 1) / 2);
    for (int y = 0; y < half.height; ++y) {
        const Pixel* upper = &at(0, 2 * y);
        const Pixel* lower = &at(0, std::min(2 * y + 1, height - 1));
        for (int x = 0; x < half.width; ++x) {
            const int left = 2 * x, right = std::min(left + 1, width - 1);
            const auto mean = [&](std::uint8_t Pixel::*c) {
                // The 2 rounds to nearest: 10, 10, 11 and 11 give 44 / 4 = 11.
                return std::uint8_t((upper[left].*c + upper[right].*c + lower[left].*c + lower[right].*c + 2) / 4);
            };
            half.at(x, y) = {mean(&Pixel::b), mean(&Pixel::g), mean(&Pixel::r), mean(&Pixel::a)};
        }
    }
    return half;
}

void Bitmap::add_border() {
    const std::size_t inner_width = static_cast<std::size_t>(width);
    width += 2;
    height += 2;
    pixels.resize(static_cast<std::size_t>(width) * height);
    // After the resize the rows still lie packed at the old width, and each moves to a higher
    // place, so the last must go first. With an inner width of 4, the first row moves from index 0
    // to 7, where the end of the second row (4 to 7) still lies. A row can also overlap its own
    // target, hence memmove.
    for (int y = height - 2; y > 0; --y) {
        std::memmove(&at(1, y), &pixels[(y - 1) * inner_width], inner_width * sizeof(Pixel));
        at(0, y) = at(1, y);
        at(width - 1, y) = at(width - 2, y);
    }
    // Copied after the sides are filled, so that the corners take the nearest corner pixel of the
    // image.
    std::copy_n(&at(0, 1), width, &at(0, 0));
    std::copy_n(&at(0, height - 2), width, &at(0, height - 1));
}

}  // namespace pier
