// The game's sounds: which there are, and how loud.
#pragma once

#include "engine/stage.h"

namespace pier {

// The object that carries the SoundManager with both its lists filled.
Template sound_manager_template();

}  // namespace pier
