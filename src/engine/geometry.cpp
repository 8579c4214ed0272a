#include "engine/geometry.h"

#include <glm/common.hpp>

namespace pier {

Rect Rect::clipped(const Rect& o) const {
    return {glm::max(min, o.min), glm::min(max, o.max)};
}

Vec2 Affine::inverse_of(Vec2 p) const {
    const float determinant = x_axis.x * y_axis.y - y_axis.x * x_axis.y;
    if (determinant == 0) return {};
    const Vec2 d = p - origin;
    return Vec2{d.x * y_axis.y - d.y * y_axis.x, d.y * x_axis.x - d.x * x_axis.y} / determinant;
}

Rect Affine::bounds_of(const Rect& rect) const {
    const Vec2 half = rect.size() / 2.0f;
    return Rect::centred((glm::abs(x_axis * half.x) + glm::abs(y_axis * half.y)) * 2.0f, *this * rect.centre());
}

}  // namespace pier
