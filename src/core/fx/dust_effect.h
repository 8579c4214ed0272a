// One puff of dust.
#pragma once

#include "engine/graphics/sprite.h"

namespace pier {

// Stands beside a Sprite.
class DustEffect : public Component {
public:
    // Swells, fades and destroys the object, in 0.8 s.
    void Play();

private:
    void on_create() override;

    Handle<Sprite> sr;
    Vec2 originalScale{1, 1};
};

}  // namespace pier
