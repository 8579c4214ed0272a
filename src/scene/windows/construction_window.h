// Where the laboratory and the place move put their pages of the construction window.
#pragma once

#include "scene/game_scene.h"

namespace pier {

// The page of a tab, counted from 1: a column that fills the panel.
Object& construction_page(GameScene& scene, int tab);

}  // namespace pier
