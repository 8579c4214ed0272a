// The looks of building work, shared by the house and the factory.
#pragma once

#include "engine/stage.h"

namespace pier {

// Adds the hidden child "build_effect_obj" with its script. Scaffolds and dust cover one floor round its origin,
// which belongs 105 above the middle of the floor's plate.
Object& add_build_effect(Object& parent);

// One puff of the dust that a drop-in raises.
Template dust_template(const char* sprite);

// One rocket's burst, which removes itself.
Template firework_template();

}  // namespace pier
