// The staff tab of the crew panel.
#pragma once

#include "scene/game_scene.h"

namespace pier {

// Fills the page with one row for each factory worker.
void build_staff_page(GameScene& scene, Object& page);

}  // namespace pier
