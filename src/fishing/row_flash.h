// The flash that runs over a card when something on it has been levelled up.
#pragma once

#include <string>
#include <vector>

#include "engine/graphics/sprite.h"

namespace pier {

// Shows the image, steps it through the pictures and hides it again.
Routine play_flash(Handle<Image> image, std::vector<std::string> pictures, float seconds_each);

}  // namespace pier
