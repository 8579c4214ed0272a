// The scenery of the three places: everything between the sky behind it and the buildings before it.
#pragma once

#include "engine/object.h"

namespace pier {

inline constexpr int kPlaceCount = 3;

// All that a view can show. It is wider than the camera's range: the view shakes in a boss fight, and just after
// zooming out the camera is still gliding back from the wider range of a close view.
inline constexpr Rect kPaintedArea{{-520, -340}, {2000, 2700}};

// What the far layers follow sideways, at a share that each layer's name gives: the far shore's layers `shore`, the sky
// (named "far_1") `sky`, and the clouds (named "cloud") `clouds`.
struct ParallaxFronts {
    Object& shore;
    Object& sky;
    Object& clouds;
};

// Fills `place` with the harbour village (1), the countryside (2) or the volcano (3).
void build_place(Object& place, int number, const ParallaxFronts& fronts);

}  // namespace pier
