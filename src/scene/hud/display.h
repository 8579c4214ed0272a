// The pieces of the display, which `build_display` puts together.
#pragma once

#include "scene/game_scene.h"
#include "ui/hud/ui_manager.h"

namespace pier {

void add_currencies(UIManager& hub);
void add_status_corner(UIManager& hub);
void add_side_icons(GameScene& scene, UIManager& hub);
void add_bottom_bars(UIManager& hub);
void add_save_sign(UIManager& hub);

// A hidden, pulsing red dot on the upper right corner of `parent`.
Object& add_notice_dot(Object& parent);

}  // namespace pier
