// Where the camera goes to show a named thing. An unknown name gives the origin.
#pragma once

#include <string_view>

#include "engine/geometry.h"

namespace pier {

// A facility, or a work table: "table_", its floor, "_", its place on the floor.
Vec2 object_focus_spot(std::string_view name);

// A worker: "fac_man_", then the numbers of his table.
Vec2 staff_focus_spot(std::string_view name);

}  // namespace pier
