/*
 * Builds small pictures from flat shapes laid back to front, so later fills cover parts of earlier
 * ones and the order of calls is part of each design. Each painter first reduces its rectangle
 * with Square, then places shapes in 0..1 coordinates, v growing downwards, through UnitSquare or
 * by scaling the square directly. Nothing is kept between calls, so a picture depends only on its
 * arguments.
 */
#include "art/IconPainter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <vector>

#include "art/UnitSquare.h"
#include "platform/render/DrawList.h"

namespace wyrm
{
namespace
{
constexpr float kPi = std::numbers::pi_v<float>;

}  // namespace

Rect IconPainter::Square(const Rect& rect, float margin)
{
    // The clamp turns a margin above half the shorter side into an empty square at the centre
    // instead of a negative size. A 100 by 60 rectangle with margin 5 gives side 50, offset by
    // (25, 5).
    const float side = std::max(0.0f, std::min(rect.w, rect.h) - 2.0f * margin);
    return {rect.x + (rect.w - side) * 0.5f, rect.y + (rect.h - side) * 0.5f, side, side};
}

void IconPainter::Coin(DrawList& draw, const Rect& rect, Color tint)
{
    const Rect s = Square(rect);
    // This darker disc sits 0.04 lower than the face and reaches v = 1.0, so a crescent of it
    // stays visible as the coin's thickness.
    UnitSquare::Circle(draw, s, 0.5f, 0.54f, 0.46f, Color::Rgb(0xB8860B).Tinted(tint));
    UnitSquare::Circle(draw, s, 0.5f, 0.5f, 0.46f, Color::Rgb(0xFFC93C).Tinted(tint));
    UnitSquare::Circle(draw, s, 0.5f, 0.5f, 0.34f, Color::Rgb(0xF5A623).Tinted(tint));
    UnitSquare::Circle(draw, s, 0.5f, 0.5f, 0.28f, Color::Rgb(0xFFD966).Tinted(tint));
    // A small star stamped in the middle and a shine on the rim.
    std::vector<Vector2> star;
    // Ten points, 36 degrees apart, alternate between radius 0.2 and 0.09. Starting at -90 degrees
    // puts the first tip straight up, at (0.5, 0.3).
    for (int i = 0; i < 10; ++i)
    {
        const float angle = -kPi / 2.0f + static_cast<float>(i) * kPi / 5.0f;
        const float r = i % 2 == 0 ? 0.2f : 0.09f;
        star.push_back(UnitSquare::At(s, 0.5f + r * std::cos(angle), 0.5f + r * std::sin(angle)));
    }
    // A star outline is concave and the fill is for convex polygons, so it is painted as ten
    // triangles around the centre. The modulo closes the ring: wedge 9 joins point 9 to point 0.
    for (int i = 0; i < 10; ++i)
    {
        const std::array<Vector2, 3> wedge = {UnitSquare::At(s, 0.5f, 0.5f),
                                              star[static_cast<std::size_t>(i)],
                                              star[static_cast<std::size_t>((i + 1) % 10)]};
        draw.FillConvexPolygon(wedge, Color::Rgb(0xF5A623).Tinted(tint));
    }
    UnitSquare::Circle(draw, s, 0.32f, 0.28f, 0.07f, Color::Rgb(0xFFFFFF, 170).Tinted(tint));
}

void IconPainter::Gem(DrawList& draw, const Rect& rect, Color tint)
{
    const Rect s = Square(rect);
    // The full outline goes down first in the darkest blue; the lighter facets that follow lie
    // inside it, and what they leave bare forms the side facets.
    UnitSquare::Polygon(draw, s,
                        {{0.2f, 0.3f}, {0.8f, 0.3f}, {0.98f, 0.45f}, {0.5f, 0.98f}, {0.02f, 0.45f}},
                        Color::Rgb(0x1E88E5).Tinted(tint));
    UnitSquare::Polygon(draw, s, {{0.2f, 0.3f}, {0.8f, 0.3f}, {0.98f, 0.45f}, {0.02f, 0.45f}},
                        Color::Rgb(0x64B5F6).Tinted(tint));
    UnitSquare::Polygon(draw, s, {{0.35f, 0.45f}, {0.65f, 0.45f}, {0.5f, 0.98f}},
                        Color::Rgb(0x42A5F5).Tinted(tint));
    UnitSquare::Polygon(draw, s, {{0.35f, 0.3f}, {0.5f, 0.3f}, {0.42f, 0.45f}, {0.27f, 0.45f}},
                        Color::Rgb(0xE3F2FD).Tinted(tint));
}

void IconPainter::Sword(DrawList& draw, const Rect& rect, Color tint)
{
    const Rect s = Square(rect);
    UnitSquare::Polygon(draw, s, {{0.78f, 0.08f}, {0.92f, 0.22f}, {0.4f, 0.74f}, {0.26f, 0.6f}},
                        Color::Rgb(0xECEFF1).Tinted(tint));
    // Begins at the midpoints of the blade's two short ends, (0.85, 0.15) and (0.33, 0.67), so it
    // shades exactly one lengthwise half.
    UnitSquare::Polygon(draw, s, {{0.85f, 0.15f}, {0.92f, 0.22f}, {0.4f, 0.74f}, {0.33f, 0.67f}},
                        Color::Rgb(0xB0BEC5).Tinted(tint));
    UnitSquare::Polygon(draw, s, {{0.14f, 0.6f}, {0.22f, 0.52f}, {0.48f, 0.78f}, {0.4f, 0.86f}},
                        Color::Rgb(0xFFB300).Tinted(tint));
    UnitSquare::Polygon(draw, s, {{0.22f, 0.7f}, {0.3f, 0.78f}, {0.16f, 0.92f}, {0.08f, 0.84f}},
                        Color::Rgb(0x8D6E63).Tinted(tint));
}

void IconPainter::UpArrow(DrawList& draw, const Rect& rect, Color tint)
{
    const Rect s = Square(rect);
    UnitSquare::Polygon(draw, s, {{0.5f, 0.06f}, {0.92f, 0.5f}, {0.08f, 0.5f}},
                        Color::Rgb(0x43A047).Tinted(tint));
    // The shaft begins at 0.48, just above the head's base at 0.5, so the overlap leaves no seam.
    UnitSquare::Polygon(draw, s, {{0.32f, 0.48f}, {0.68f, 0.48f}, {0.68f, 0.92f}, {0.32f, 0.92f}},
                        Color::Rgb(0x43A047).Tinted(tint));
    UnitSquare::Polygon(draw, s, {{0.5f, 0.16f}, {0.78f, 0.45f}, {0.5f, 0.45f}},
                        Color::Rgb(0x81C784).Tinted(tint));
}

void IconPainter::Chest(DrawList& draw, const Rect& rect, Color tint)
{
    const Rect s = Square(rect);
    draw.FillRoundedRect({s.x + s.w * 0.08f, s.y + s.h * 0.2f, s.w * 0.84f, s.h * 0.3f},
                         s.w * 0.12f, Color::Rgb(0xA1662F).Tinted(tint));
    draw.FillRect({s.x + s.w * 0.08f, s.y + s.h * 0.45f, s.w * 0.84f, s.h * 0.4f},
                  Color::Rgb(0x8B5A2B).Tinted(tint));
    draw.FillRect({s.x + s.w * 0.08f, s.y + s.h * 0.45f, s.w * 0.84f, s.h * 0.06f},
                  Color::Rgb(0xFFC107).Tinted(tint));
    draw.FillRoundedRect({s.x + s.w * 0.42f, s.y + s.h * 0.4f, s.w * 0.16f, s.h * 0.2f},
                         s.w * 0.03f, Color::Rgb(0xFFD54F).Tinted(tint));
}

void IconPainter::ShopBag(DrawList& draw, const Rect& rect, Color tint)
{
    const Rect s = Square(rect);
    // The corner radius 0.18 is half the width 0.36, which rounds the top into an arch. The bag
    // painted next starts at 0.3 and hides the handle's lower part.
    draw.StrokeRoundedRect({s.x + s.w * 0.32f, s.y + s.h * 0.08f, s.w * 0.36f, s.h * 0.4f},
                           s.w * 0.18f, s.w * 0.06f, Color::Rgb(0x6D4C41).Tinted(tint));
    draw.FillRoundedRect({s.x + s.w * 0.14f, s.y + s.h * 0.3f, s.w * 0.72f, s.h * 0.62f},
                         s.w * 0.1f, Color::Rgb(0xE53935).Tinted(tint));
    draw.FillRoundedRect({s.x + s.w * 0.14f, s.y + s.h * 0.3f, s.w * 0.72f, s.h * 0.14f},
                         s.w * 0.06f, Color::Rgb(0xEF5350).Tinted(tint));
}

void IconPainter::Gear(DrawList& draw, const Rect& rect, Color tint)
{
    const Rect s = Square(rect);
    const Color metal = Color::Rgb(0x78909C).Tinted(tint);
    for (int tooth = 0; tooth < 8; ++tooth)
    {
        const float a = static_cast<float>(tooth) * kPi / 4.0f;
        const float c = std::cos(a);
        const float n = std::sin(a);
        // Turns tooth-local coordinates, outwards and sideways, by the tooth's angle around the
        // centre. For tooth 2 (90 degrees) p(0.46, 0) lands at (0.5, 0.96).
        auto p = [&](float along, float across)
        { return UnitSquare::At(s, 0.5f + c * along - n * across, 0.5f + n * along + c * across); };
        const std::array<Vector2, 4> quad = {p(0.3f, -0.08f), p(0.46f, -0.06f), p(0.46f, 0.06f),
                                             p(0.3f, 0.08f)};
        draw.FillConvexPolygon(quad, metal);
    }
    // Reaches past the tooth roots at 0.3, so the disc joins the eight teeth into one wheel.
    UnitSquare::Circle(draw, s, 0.5f, 0.5f, 0.34f, metal);
    UnitSquare::Circle(draw, s, 0.5f, 0.5f, 0.14f, Color::Rgb(0xECEFF1).Tinted(tint));
}

void IconPainter::Egg(DrawList& draw, const Rect& rect, Color tint)
{
    const Rect s = Square(rect);
    draw.FillEllipse(UnitSquare::At(s, 0.5f, 0.56f), {s.w * 0.34f, s.h * 0.42f},
                     Color::Rgb(0xFFF3E0).Tinted(tint));
    UnitSquare::Circle(draw, s, 0.38f, 0.5f, 0.07f, Color::Rgb(0x81C784).Tinted(tint));
    UnitSquare::Circle(draw, s, 0.6f, 0.7f, 0.09f, Color::Rgb(0x81C784).Tinted(tint));
    UnitSquare::Circle(draw, s, 0.58f, 0.36f, 0.05f, Color::Rgb(0x81C784).Tinted(tint));
}

}  // namespace wyrm
