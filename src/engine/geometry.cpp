#include "engine/geometry.h"

#include <glm/common.hpp>

namespace pier {

// Rectangles that lie apart give a max below min on some axis, which is_empty reports.
Rect Rect::clipped(const Rect& o) const {
    return {glm::max(min, o.min), glm::min(max, o.max)};
}

}  // namespace pier
