/*
 * Draws the board's pictures from a few translucent ellipses, polygons and rounded rectangles,
 * sized as fractions of the given rectangle. The methods share no state; each stacks its shapes
 * from back to front, so the order of the draw calls matters. HintColor and Sparkle serve them as
 * small helpers.
 */
#include "art/BoardPainter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/render/DrawList.h"

namespace wyrm
{
namespace
{
constexpr float kPi = std::numbers::pi_v<float>;

// Merge leaves the switch and shares the last return with any value outside the enum, so a colour
// is always returned.
Color HintColor(BoardPainter::EHint hint)
{
    switch (hint)
    {
        case BoardPainter::EHint::Dark:
            return Color::Rgb(0xB061FF);
        case BoardPainter::EHint::Light:
            return Color::Rgb(0xFFF3B0);
        case BoardPainter::EHint::Merge:
            break;
    }
    return Color::Rgb(0x7CFF6B);
}

// Four-pointed sparkle: two thin crossed diamonds.
void Sparkle(DrawList& draw, const Vector2& centre, float size, Color color)
{
    // The four-pointed outline is concave, and FillConvexPolygon needs convex shapes, hence two
    // diamonds. Each is 0.22 of its length wide.
    const Vector2 vertical[] = {{centre.x, centre.y - size},
                                {centre.x + size * 0.22f, centre.y},
                                {centre.x, centre.y + size},
                                {centre.x - size * 0.22f, centre.y}};
    const Vector2 horizontal[] = {{centre.x - size, centre.y},
                                  {centre.x, centre.y - size * 0.22f},
                                  {centre.x + size, centre.y},
                                  {centre.x, centre.y + size * 0.22f}};
    draw.FillConvexPolygon(vertical, color);
    draw.FillConvexPolygon(horizontal, color);
}
}  // namespace

void BoardPainter::SlotPad(DrawList& draw, const Rect& rect, Color tint)
{
    // A low, wide stone on which the dragon stands, seen slightly from above.
    const Vector2 centre{rect.x + rect.w * 0.5f, rect.y + rect.h * 0.78f};
    const Vector2 radii{rect.w * 0.40f, rect.h * 0.13f};
    // The dark ellipse goes first and sits 0.35 of a radius lower, so its lower edge shows below
    // the stone.
    draw.FillEllipse({centre.x, centre.y + radii.y * 0.35f}, radii,
                     Color::Rgb(0x1B1E3C, 90).Tinted(tint), 28);
    draw.FillEllipse(centre, radii, Color::Rgb(0xE8E2D0, 120).Tinted(tint), 28);
    draw.FillEllipse({centre.x, centre.y - radii.y * 0.18f}, {radii.x * 0.8f, radii.y * 0.62f},
                     Color::Rgb(0xFFFFFF, 70).Tinted(tint), 24);
}

void BoardPainter::MergeHint(DrawList& draw, const Rect& rect, EHint hint, Color tint)
{
    const Color color = HintColor(hint).Tinted(tint);
    const Vector2 centre{rect.x + rect.w * 0.5f, rect.y + rect.h * 0.78f};
    // Centred like the pad in SlotPad but wider, 0.46 of the width against 0.40, so the glow shows
    // around the stone.
    const Vector2 radii{rect.w * 0.46f, rect.h * 0.17f};
    // A soft glow pooling under the target dragon, brightest at its heart.
    draw.FillEllipse(centre, {radii.x * 1.15f, radii.y * 1.25f}, color.Faded(0.25f), 28);
    draw.FillEllipse(centre, radii, color.Faded(0.55f), 28);
    draw.FillEllipse(centre, {radii.x * 0.62f, radii.y * 0.6f}, color.Faded(0.8f), 24);
    const float sparkle = std::min(rect.w, rect.h) * 0.07f;
    for (int i = 0; i < 3; ++i)
    {
        // The angles are 1.15, 1.5 and 1.85 pi, which put the sparkles about 0.37 of the width to
        // the left, in the middle and 0.37 to the right. Only the cosine is used; the height
        // alternates 0.30, 0.42, 0.30, so the middle one hangs lower, and it is also 1.3 times
        // larger.
        const float angle = kPi * (1.15f + 0.35f * static_cast<float>(i));
        const Vector2 at{centre.x + std::cos(angle) * rect.w * 0.42f,
                         rect.y + rect.h * (0.30f + 0.12f * static_cast<float>(i % 2))};
        Sparkle(draw, at, sparkle * (i == 1 ? 1.3f : 1.0f), Color::Rgb(0xFFFFFF).Tinted(tint));
    }
}

void BoardPainter::LevelBadge(DrawList& draw, const Rect& rect, Color kindColor, Color tint)
{
    const Vector2 centre = rect.Center();
    const float radius = std::min(rect.w, rect.h) * 0.5f;
    draw.FillEllipse({centre.x, centre.y + radius * 0.1f}, {radius, radius},
                     Color::Rgb(0x1B1E3C, 140).Tinted(tint), 24);
    draw.FillEllipse(centre, {radius, radius}, Color::Rgb(0xFFFFFF).Tinted(tint), 24);
    // Covers 0.8 of the white disc, leaving a white rim a fifth of the radius wide.
    draw.FillEllipse(centre, {radius * 0.8f, radius * 0.8f}, kindColor.Tinted(tint), 24);
}

void BoardPainter::PowerupGift(DrawList& draw, const Rect& rect, Color tint)
{
    const float side = std::min(rect.w, rect.h);
    // The largest centred square, so the box is not stretched: a 100 by 60 rectangle gives a side
    // of 60, starting 20 in from the left. The points and sizes below are shares of that square.
    const Rect box{rect.x + (rect.w - side) * 0.5f, rect.y + (rect.h - side) * 0.5f, side, side};
    auto at = [&](float u, float v) { return Vector2{box.x + box.w * u, box.y + box.h * v}; };
    const Color body = Color::Rgb(0x4FC3F7).Tinted(tint);
    const Color lid = Color::Rgb(0x81D4FA).Tinted(tint);
    const Color ribbon = Color::Rgb(0xFF4F8B).Tinted(tint);
    draw.FillEllipse(at(0.5f, 0.9f), {side * 0.36f, side * 0.06f},
                     Color::Rgb(0x1B1E3C, 90).Tinted(tint), 20);
    draw.FillRoundedRect({box.x + side * 0.18f, box.y + side * 0.42f, side * 0.64f, side * 0.46f},
                         side * 0.05f, body);
    draw.FillRoundedRect({box.x + side * 0.13f, box.y + side * 0.32f, side * 0.74f, side * 0.14f},
                         side * 0.04f, lid);
    // Runs from the lid's top at 0.32 to the body's bottom at 0.42 + 0.46 = 0.88, and is drawn
    // after both so that it crosses them.
    draw.FillRect({box.x + side * 0.45f, box.y + side * 0.32f, side * 0.10f, side * 0.56f}, ribbon);
    // The bow: two loops and a knot.
    const Vector2 left[] = {at(0.5f, 0.32f), at(0.28f, 0.14f), at(0.24f, 0.28f)};
    const Vector2 right[] = {at(0.5f, 0.32f), at(0.72f, 0.14f), at(0.76f, 0.28f)};
    draw.FillConvexPolygon(left, ribbon);
    draw.FillConvexPolygon(right, ribbon);
    draw.FillEllipse(at(0.5f, 0.3f), {side * 0.06f, side * 0.05f}, ribbon, 12);
    Sparkle(draw, at(0.86f, 0.18f), side * 0.1f, Color::Rgb(0xFFFFFF).Tinted(tint));
    Sparkle(draw, at(0.12f, 0.5f), side * 0.07f, Color::Rgb(0xFFF59D).Tinted(tint));
}

}  // namespace wyrm
