// The quick swell with which a counter answers a box.
#pragma once

#include "engine/object.h"
#include "engine/tween.h"

namespace pier {

inline void bump(Object& object, float peak) {
    kill_tweens(object);
    object.scale = {1, 1};
    sequence(object).append(tween_scale(object, peak, 0.1f)).append(tween_scale(object, 1, 0.1f).ease(Ease::InQuad));
}

}  // namespace pier
