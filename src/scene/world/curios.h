// Little things that live in the corners of the places, to be found by whoever looks about.
#pragma once

#include "engine/object.h"

namespace pier {

// The clam and the sunken wheel on the sea bed, in every place.
void add_sea_curios(Object& backdrop);

// A clockwork steamer in the shallows beyond the factory, and its owner on the quay.
void add_toy_boat_and_owner(Object& land, Object& sea);

// A pinwheel on its stick, standing at `foot`.
void add_pinwheel(Object& parent, Vec2 foot, float scale);

// A miner at work with his pick, facing left from `feet`, and his basket at his feet.
void add_miner(Object& land, Vec2 feet);

}  // namespace pier
