// What turns textured quads into pixels: the graphics card or the processor. Pixels count from the top left.
#pragma once

#include <memory>
#include <span>

#include "engine/geometry.h"
#include "platform/bitmap.h"

namespace pier {

// A picture in the form in which one rasteriser keeps it. It must not outlive that rasteriser.
struct Texture {
    Texture();
    virtual ~Texture() = default;

    const std::uint64_t serial;  // tells it from one made later at the same address
};

struct Quad {
    const Texture* texture = nullptr;
    Rect part;     // of the picture, as shares of its size, y down
    Affine place;  // from the unit square, over which the part is stretched, to pixels
    Color tint;
    SDL_Rect clip{};

    bool is_upright() const { return place.x_axis.y == 0 && place.y_axis.x == 0; }
    // The pixels whose centres lie within the quad's bounds, clip or no clip.
    SDL_Rect bounds() const;
    // The point of the picture that lands on a point of the target.
    Vec2 share_at(Vec2 pixel) const { return part.min + part.size() * place.inverse_of(pixel); }
};

class Rasteriser {
public:
    virtual ~Rasteriser() = default;

    virtual SDL_Point size() const = 0;
    // The bitmap is premultiplied and has been given its border.
    virtual std::unique_ptr<Texture> make_texture(Bitmap bordered) = 0;
    // Blends the quads over the background, the first at the back, with bilinear filtering.
    virtual void draw(Bitmap::Pixel background, std::span<const Quad> quads) = 0;
};

// What a tint multiplies a premultiplied pixel by, 255 standing for 1.
SDL_Color premultiplied(Color tint);

}  // namespace pier
