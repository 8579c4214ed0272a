// The animations of a fisher.
#pragma once

#include "engine/animator.h"
#include "scene/world/figure_rig.h"

namespace pier {

// Gives the animator the states that `kim` asks for by its flags. `seed` keeps neighbours out of step.
void animate_fisher(Animator& animator, const FigureRig& rig, int seed);

}  // namespace pier
