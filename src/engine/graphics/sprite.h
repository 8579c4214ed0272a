// Pictures: the Sprite at its drawn size, the Image that fills its object's rectangle, and the Light.
#pragma once

#include <string_view>

#include "engine/graphics/graphic.h"

namespace pier {

struct SpriteInfo;

// Draws a picture with its pivot on the object's origin.
class Sprite : public Graphic {
public:
    explicit Sprite(std::string_view name = {}) { set_sprite(name); }

    // The empty name shows nothing; so does an unknown one, which is reported as a defect.
    void set_sprite(std::string_view name);
    std::string_view sprite_name() const;
    // The picture's extent round its pivot.
    Rect frame() const;

    void draw(const Brush& brush) override;

protected:
    const SpriteInfo* sprite_ = nullptr;
};

class Image : public Sprite {
public:
    enum class Mode {
        Stretch,  // fills the rectangle; nine-slice borders keep their size
        Fit,      // as large as fits, in proportion, centred
        Tile,     // repeats sideways at its own width, stretched to the height
    };

    explicit Image(std::string_view name = {}, Mode mode = Mode::Stretch) : Sprite(name), mode(mode) {}

    Mode mode;
    // The share of the width that shows, from the left.
    float fill = 1;
    // How far the tiles are shifted to the right.
    float tile_shift = 0;

    void draw(const Brush& brush) override;

private:
    void draw_piece(const Brush& brush, Rect part, Rect area) const;
    void draw_sliced(const Brush& brush, const Rect& area) const;
    void draw_tiled(const Brush& brush, const Rect& area) const;
};

// A glow whose picture is as opaque as the light is strong.
class Light : public Sprite {
public:
    using Sprite::Sprite;

    float intensity = 1;

    void draw(const Brush& brush) override;
};

}  // namespace pier
