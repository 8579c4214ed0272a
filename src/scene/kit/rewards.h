// Pieces that the windows which hand something out have in common.
#pragma once

#include "engine/stage.h"
#include "scene/kit/widgets.h"

namespace pier {

// One coin, pearl or ruby of a flight to its counter.
Template flying_icon(const char* sprite);

// A picture before turning rays and twinkles, on a sea-blue plate.
Image& add_showcase(Object& parent, std::string_view sprite, Vec2 size);

// An icon and a label that stay together in the middle of their row, however long the text is.
struct Sum {
    Image& icon;
    Text& text;
};
Sum add_sum(Object& parent, std::string_view icon, Vec2 size, const TextStyle& style);

}  // namespace pier
