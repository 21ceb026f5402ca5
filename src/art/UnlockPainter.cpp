/*
 * Paints four pictures as stacked shapes; later shapes cover earlier ones, so the order of draw
 * calls inside a method matters. The public methods first reduce their rectangle to a square
 * through IconPainter::Square, then give positions and sizes as fractions of its side, which lets
 * a picture scale as a whole. Bar makes the straight strokes, and TurningArrow chains bars into an
 * arc. The tint goes into each colour before drawing, or on to DragonPainter, and nothing is
 * remembered between calls.
 */
#include "art/UnlockPainter.h"

#include <array>
#include <cmath>
#include <numbers>
#include <vector>

#include "art/DragonPainter.h"
#include "art/IconPainter.h"
#include "art/UnitSquare.h"
#include "platform/render/DrawList.h"

namespace wyrm
{
namespace
{
constexpr float kPi = std::numbers::pi_v<float>;

// A thick stroke from a to b as one quad.
void Bar(DrawList& draw, const Vector2& a, const Vector2& b, float width, Color color)
{
    const float dx = b.x - a.x;
    const float dy = b.y - a.y;
    const float length = std::sqrt(dx * dx + dy * dy);
    // Two points on one spot give no direction, and the divisions below would divide by zero.
    if (length <= 0.0f)
    {
        return;
    }
    // (nx, ny) is the line's direction turned by a quarter and scaled to half the width. From
    // (0,0) to (10,0) with width 4 it is (0,2), so the corners are (0,2), (10,2), (10,-2) and
    // (0,-2). The ends are cut square at a and b.
    const float nx = -dy / length * width * 0.5f;
    const float ny = dx / length * width * 0.5f;
    const std::array<Vector2, 4> quad = {Vector2{a.x + nx, a.y + ny}, Vector2{b.x + nx, b.y + ny},
                                         Vector2{b.x - nx, b.y - ny}, Vector2{a.x - nx, a.y - ny}};
    draw.FillConvexPolygon(quad, color);
}

// Three quarters of a circle drawn as short bars, ending in an arrow head.
void TurningArrow(DrawList& draw, const Rect& s, float startAngle, Color color)
{
    constexpr int kSteps = 10;
    constexpr float kSweep = kPi * 0.8f;
    const float radius = 0.32f;
    const float width = s.w * 0.1f;
    auto point = [&](float angle)
    { return UnitSquare::At(s, 0.5f + radius * std::cos(angle), 0.5f + radius * std::sin(angle)); };
    for (int i = 0; i < kSteps; ++i)
    {
        const float a0 = startAngle + kSweep * static_cast<float>(i) / kSteps;
        const float a1 = startAngle + kSweep * static_cast<float>(i + 1) / kSteps;
        Bar(draw, point(a0), point(a1), width, color);
    }
    const float end = startAngle + kSweep;
    // The tip lies on the circle 0.35 radians, about 20 degrees, past the last bar, while the
    // head's base spans radii 0.20 to 0.44 and so stays inside the square.
    const Vector2 tip = point(end + 0.35f);
    const Vector2 outer = UnitSquare::At(s, 0.5f + (radius + 0.12f) * std::cos(end),
                                         0.5f + (radius + 0.12f) * std::sin(end));
    const Vector2 inner = UnitSquare::At(s, 0.5f + (radius - 0.12f) * std::cos(end),
                                         0.5f + (radius - 0.12f) * std::sin(end));
    const std::array<Vector2, 3> head = {outer, tip, inner};
    draw.FillConvexPolygon(head, color);
}
}  // namespace

void UnlockPainter::ElementPortrait(DrawList& draw, const Rect& rect, int kind, Color tint)
{
    const Rect s = IconPainter::Square(rect);
    const Color color = DragonPainter::KindColor(kind);
    draw.FillEllipse(UnitSquare::At(s, 0.5f, 0.5f), {s.w * 0.5f, s.h * 0.5f},
                     color.Lerp(Color::Rgb(0x1B1E3C), 0.55f).Tinted(tint), 48);
    draw.FillEllipse(UnitSquare::At(s, 0.5f, 0.5f), {s.w * 0.44f, s.h * 0.44f},
                     color.Lerp(Color::Rgb(0xFFFFFF), 0.55f).Tinted(tint), 48);
    // On a square of side 100 the dragon gets 10 to 90 across and 6 to 86 down, which leaves some
    // disc visible under its feet.
    const Rect body{s.x + s.w * 0.1f, s.y + s.h * 0.06f, s.w * 0.8f, s.h * 0.8f};
    DragonPainter::Paint(draw, body, kind, kPortraitLevel, tint);
}

void UnlockPainter::Padlock(DrawList& draw, const Rect& rect, Color tint)
{
    const Rect s = IconPainter::Square(rect);
    // The ring reaches down to 0.6 but the body, drawn next, starts at 0.4 and hides its lower
    // part, leaving an arch.
    draw.StrokeRoundedRect({s.x + s.w * 0.28f, s.y + s.h * 0.1f, s.w * 0.44f, s.h * 0.5f},
                           s.w * 0.22f, s.w * 0.09f, Color::Rgb(0xB0BEC5).Tinted(tint));
    draw.FillRoundedRect({s.x + s.w * 0.16f, s.y + s.h * 0.4f, s.w * 0.68f, s.h * 0.52f},
                         s.w * 0.1f, Color::Rgb(0xFFB300).Tinted(tint));
    draw.FillRoundedRect({s.x + s.w * 0.16f, s.y + s.h * 0.4f, s.w * 0.68f, s.h * 0.12f},
                         s.w * 0.06f, Color::Rgb(0xFFD54F).Tinted(tint));
    draw.FillEllipse(UnitSquare::At(s, 0.5f, 0.62f), {s.w * 0.07f, s.h * 0.07f},
                     Color::Rgb(0x5D4037).Tinted(tint), 20);
    // Starts inside the round hole above, so the two shapes join into one keyhole.
    Bar(draw, UnitSquare::At(s, 0.5f, 0.64f), UnitSquare::At(s, 0.5f, 0.78f), s.w * 0.06f,
        Color::Rgb(0x5D4037).Tinted(tint));
}

void UnlockPainter::Tick(DrawList& draw, const Rect& rect, Color tint)
{
    const Rect s = IconPainter::Square(rect);
    draw.FillEllipse(UnitSquare::At(s, 0.5f, 0.5f), {s.w * 0.48f, s.h * 0.48f},
                     Color::Rgb(0x2E7D32).Tinted(tint), 40);
    draw.FillEllipse(UnitSquare::At(s, 0.5f, 0.5f), {s.w * 0.42f, s.h * 0.42f},
                     Color::Rgb(0x43A047).Tinted(tint), 40);
    const Color white = Color::Rgb(0xFFFFFF).Tinted(tint);
    Bar(draw, UnitSquare::At(s, 0.27f, 0.5f), UnitSquare::At(s, 0.44f, 0.68f), s.w * 0.11f, white);
    // Starts slightly left of and below the first bar's end, so the square-cut ends overlap and
    // fill the elbow.
    Bar(draw, UnitSquare::At(s, 0.41f, 0.69f), UnitSquare::At(s, 0.75f, 0.32f), s.w * 0.11f, white);
}

void UnlockPainter::SwapArrows(DrawList& draw, const Rect& rect, Color tint)
{
    const Rect s = IconPainter::Square(rect);
    // The starts lie half a turn apart. This arrow's bars run from -162 to -18 degrees and its tip
    // ends near 2, short of the other's start at 18.
    TurningArrow(draw, s, -kPi * 0.9f, Color::Rgb(0x29B6F6).Tinted(tint));
    TurningArrow(draw, s, kPi * 0.1f, Color::Rgb(0xFFA726).Tinted(tint));
}

}  // namespace wyrm
