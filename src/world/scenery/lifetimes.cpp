/*
 * Checks every half second whether any Particles at or below the object still live, and destroys
 * it when none do.
 */
#include "world/scenery/lifetimes.h"

#include <algorithm>

#include "engine/graphics/particles.h"

namespace pier::scenery {

Routine ParticleAutoDestruct::watch() {
    if (!object().get<Particles>()) co_return;
    do {
        co_await Seconds(0.5f);
    } while (std::ranges::any_of(object().get_all_below<Particles>(), &Particles::is_alive));
    object().destroy();
}

}  // namespace pier::scenery
