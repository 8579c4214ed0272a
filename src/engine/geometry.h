// Points, rectangles, colours and the arithmetic that moves them. The y axis points up everywhere.
#pragma once

#include <cmath>
#include <glm/ext/vector_float2.hpp>

namespace pier {

using Vec2 = glm::vec2;

inline constexpr float kPi = 3.14159265358979f;
// The screen, in canvas units. A screen point is measured from its lower-left corner.
inline constexpr Vec2 kScreenSize{640, 960};

// `low` when the value is below it, else `high` when it is above that; the bounds need not be in order.
template <class T>
constexpr T clamp(T value, T low, T high) {
    return value < low ? low : value > high ? high : value;
}

constexpr float clamp01(float value) {
    return clamp(value, 0.0f, 1.0f);
}

// From `a` to `b`, with `t` held between 0 and 1.
template <class T>
constexpr T mix(T a, T b, float t) {
    return a + (b - a) * clamp01(t);
}

constexpr float radians(float degrees) {
    return degrees * (kPi / 180);
}

inline float length(Vec2 v) {
    return std::sqrt(v.x * v.x + v.y * v.y);
}

inline float distance(Vec2 a, Vec2 b) {
    return length(b - a);
}

// The unit vector that many degrees counter-clockwise from the x axis.
inline Vec2 direction(float degrees) {
    return {std::cos(radians(degrees)), std::sin(radians(degrees))};
}

// At most `step` nearer to the target, and exactly on it when it is within reach.
inline Vec2 move_towards(Vec2 from, Vec2 target, float step) {
    const float left = distance(from, target);
    return left <= step || left == 0 ? target : from + (target - from) * (step / left);
}

inline float move_towards(float from, float target, float step) {
    return std::abs(target - from) <= step ? target : from + std::copysign(step, target - from);
}

struct Rect {
    Vec2 min{};
    Vec2 max{};

    static Rect centred(Vec2 size, Vec2 centre = {}) { return {centre - size / 2.0f, centre + size / 2.0f}; }

    Vec2 size() const { return max - min; }
    Vec2 centre() const { return (min + max) / 2.0f; }
    bool is_empty() const { return max.x <= min.x || max.y <= min.y; }
    bool contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    bool overlaps(const Rect& o) const {
        return min.x <= o.max.x && o.min.x <= max.x && min.y <= o.max.y && o.min.y <= max.y;
    }
    Rect clipped(const Rect& o) const;
    bool operator==(const Rect&) const = default;
};

inline constexpr Rect kScreen{{0, 0}, kScreenSize};

// Maps the points of one space into another.
struct Affine {
    Vec2 x_axis{1, 0};
    Vec2 y_axis{0, 1};
    Vec2 origin{};

    Vec2 operator*(Vec2 p) const { return origin + x_axis * p.x + y_axis * p.y; }
    Affine operator*(const Affine& inner) const {
        return {x_axis * inner.x_axis.x + y_axis * inner.x_axis.y, x_axis * inner.y_axis.x + y_axis * inner.y_axis.y,
                *this * inner.origin};
    }
    // The point that maps to `p`; the origin when the space is squashed flat. This and the next are asked for many
    // times a frame, and are kept here, where the callers see them whole.
    Vec2 inverse_of(Vec2 p) const {
        const float determinant = x_axis.x * y_axis.y - y_axis.x * x_axis.y;
        if (determinant == 0) return {};
        const Vec2 d = p - origin;
        return Vec2{d.x * y_axis.y - d.y * y_axis.x, d.y * x_axis.x - d.x * x_axis.y} / determinant;
    }
    Rect bounds_of(const Rect& rect) const {
        // Each length kept as it is unless below 0, so that a -0 stays so.
        const auto positive = [](Vec2 v) { return Vec2{v.x >= 0 ? v.x : -v.x, v.y >= 0 ? v.y : -v.y}; };
        const Vec2 half = rect.size() / 2.0f;
        return Rect::centred((positive(x_axis * half.x) + positive(y_axis * half.y)) * 2.0f, *this * rect.centre());
    }
};

struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    static constexpr Color bytes(int r, int g, int b, int a = 255) {
        return {static_cast<float>(r) / 255, static_cast<float>(g) / 255, static_cast<float>(b) / 255,
                static_cast<float>(a) / 255};
    }
    static constexpr Color hex(int rgb) { return bytes(rgb >> 16 & 255, rgb >> 8 & 255, rgb & 255); }

    constexpr Color with_alpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color faded(float factor) const { return {r, g, b, a * factor}; }
    constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    constexpr Color operator*(float f) const { return {r * f, g * f, b * f, a * f}; }
    constexpr bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kRed{1, 0, 0, 1};

}  // namespace pier
