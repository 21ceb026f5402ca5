#pragma once

#include <cmath>

namespace wyrm
{

// A point or size on the screen, in reference units (the 1080×1920 portrait canvas, x right,
// y down, origin at the top-left corner).
struct Vector2
{
    float x = 0.0f;
    float y = 0.0f;

    constexpr Vector2 operator+(const Vector2& o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2 operator-(const Vector2& o) const { return {x - o.x, y - o.y}; }
    constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
    constexpr bool operator==(const Vector2&) const = default;
    float Length() const { return std::sqrt(x * x + y * y); }
};

// An axis-aligned rectangle in reference units: top-left corner and size.
struct Rect
{
    float x = 0.0f;
    float y = 0.0f;
    float w = 0.0f;
    float h = 0.0f;

    constexpr bool operator==(const Rect&) const = default;
    constexpr Vector2 Center() const { return {x + w * 0.5f, y + h * 0.5f}; }
    constexpr bool Contains(const Vector2& p) const
    {
        return p.x >= x && p.x < x + w && p.y >= y && p.y < y + h;
    }
};

}  // namespace wyrm
