// The flash and the nod with which a card answers when something on it has been levelled up.
#pragma once

#include <string>
#include <vector>

#include "engine/graphics/sprite.h"

namespace pier {

// Shows the image, steps it through the pictures and hides it again.
Routine play_flash(Handle<Image> image, std::vector<std::string> pictures, float seconds_each);

// Lets the face on a card nod its thanks.
void nod(Object& face);

}  // namespace pier
