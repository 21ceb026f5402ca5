/*
 * Composes each powerup's picture from a coloured halo, a main motif and, for some, white
 * sparkles. Paint picks the picture by type, and For wraps that choice in a callable for image
 * widgets. Every picture takes the centred square first and paints the halo before all else, since
 * later shapes must lie on top of it. Motifs shared with the icons are reused by handing
 * IconPainter a part of the square, which it squares again for itself.
 */
#include "art/PowerupPainter.h"

#include <cmath>
#include <numbers>
#include <vector>

#include "art/IconPainter.h"
#include "art/UnitSquare.h"
#include "platform/render/DrawList.h"

namespace wyrm
{
namespace
{
constexpr float kPi = std::numbers::pi_v<float>;

// Every powerup sits on a glowing disc of its own colour, so the five read apart at a glance.
void Halo(DrawList& draw, const Rect& square, Color color, Color tint)
{
    // The translucent discs overlap, so the colour is denser inside radius 0.42 and fainter in the
    // ring out to 0.5, which reads as a glow.
    UnitSquare::Circle(draw, square, 0.5f, 0.5f, 0.5f, color.WithAlpha(90).Tinted(tint));
    UnitSquare::Circle(draw, square, 0.5f, 0.5f, 0.42f, color.WithAlpha(160).Tinted(tint));
}

// A four-pointed twinkle.
void Sparkle(DrawList& draw, const Rect& square, float u, float v, float size, Color tint)
{
    const Color white = Color::Rgb(0xFFFFFF).Tinted(tint);
    // Two thin crossed diamonds make the star, because its whole outline would be concave. Each is
    // a quarter as wide as it is long: size 0.08 gives 0.16 by 0.04.
    UnitSquare::Polygon(
        draw, square, {{u, v - size}, {u + size * 0.25f, v}, {u, v + size}, {u - size * 0.25f, v}},
        white);
    UnitSquare::Polygon(
        draw, square, {{u - size, v}, {u, v - size * 0.25f}, {u + size, v}, {u, v + size * 0.25f}},
        white);
}
}  // namespace

void PowerupPainter::Paint(DrawList& draw, const Rect& rect, EPowerupType type, Color tint)
{
    switch (type)
    {
        case EPowerupType::SpeedUpSpawnRate:
            SpeedUp(draw, rect, tint);
            break;
        case EPowerupType::LevelUpSpawn:
            LevelUp(draw, rect, tint);
            break;
        case EPowerupType::Gold:
            Gold(draw, rect, tint);
            break;
        case EPowerupType::Gem:
            Gem(draw, rect, tint);
            break;
        case EPowerupType::Treasure:
            Treasure(draw, rect, tint);
            break;
        case EPowerupType::None:
        case EPowerupType::MAXCOUNT:
            break;
    }
}

Image::Painter PowerupPainter::For(EPowerupType type)
{
    // The type is captured by value, so the painter stays valid after For returns.
    return [type](DrawList& draw, const Rect& rect, Color tint) { Paint(draw, rect, type, tint); };
}

void PowerupPainter::SpeedUp(DrawList& draw, const Rect& rect, Color tint)
{
    const Rect s = IconPainter::Square(rect);
    Halo(draw, s, Color::Rgb(0x29B6F6), tint);
    // Speed streaks trailing to the left of the watch.
    const Color streak = Color::Rgb(0xE1F5FE).Tinted(tint);
    for (const float v : {0.38f, 0.52f, 0.66f})
    {
        // Subtracting half the height 0.05 centres the bar on v, so 0.38 spans 0.355 to 0.405. The
        // streaks run to u = 0.34, and the watch case painted later covers their right ends.
        draw.FillRoundedRect(UnitSquare::Part(s, 0.08f, v - 0.025f, 0.26f, 0.05f), s.w * 0.025f,
                             streak);
    }
    // The stopwatch: crown, case, face and a hand pointing far ahead.
    draw.FillRoundedRect(UnitSquare::Part(s, 0.52f, 0.13f, 0.12f, 0.08f), s.w * 0.02f,
                         Color::Rgb(0x546E7A).Tinted(tint));
    UnitSquare::Circle(draw, s, 0.58f, 0.55f, 0.31f, Color::Rgb(0x37474F).Tinted(tint));
    UnitSquare::Circle(draw, s, 0.58f, 0.55f, 0.25f, Color::Rgb(0xFFFFFF).Tinted(tint));
    // Twelve hour dots, 30 degrees apart. At radius 0.2 they stay inside the white face, whose
    // radius is 0.25.
    for (int i = 0; i < 12; ++i)
    {
        const float angle = static_cast<float>(i) * kPi / 6.0f;
        UnitSquare::Circle(draw, s, 0.58f + 0.2f * std::cos(angle), 0.55f + 0.2f * std::sin(angle),
                           0.015f, Color::Rgb(0x78909C).Tinted(tint));
    }
    UnitSquare::Polygon(draw, s, {{0.56f, 0.57f}, {0.60f, 0.53f}, {0.74f, 0.40f}, {0.72f, 0.38f}},
                        Color::Rgb(0xE53935).Tinted(tint));
    // Painted last, so the hub covers the tail of the hand at the watch's centre.
    UnitSquare::Circle(draw, s, 0.58f, 0.55f, 0.03f, Color::Rgb(0x37474F).Tinted(tint));
}

void PowerupPainter::LevelUp(DrawList& draw, const Rect& rect, Color tint)
{
    const Rect s = IconPainter::Square(rect);
    Halo(draw, s, Color::Rgb(0xAB47BC), tint);
    // Egg keeps only the centred square of this part: side 0.52, so it spans v 0.33 to 0.85.
    IconPainter::Egg(draw, UnitSquare::Part(s, 0.12f, 0.3f, 0.52f, 0.58f), tint);
    // Two arrows stacked: two levels up.
    IconPainter::UpArrow(draw, UnitSquare::Part(s, 0.56f, 0.34f, 0.32f, 0.32f), tint);
    // The upper arrow comes second because its shaft overlaps the tip of the lower one.
    IconPainter::UpArrow(draw, UnitSquare::Part(s, 0.56f, 0.12f, 0.32f, 0.32f), tint);
}

void PowerupPainter::Gold(DrawList& draw, const Rect& rect, Color tint)
{
    const Rect s = IconPainter::Square(rect);
    Halo(draw, s, Color::Rgb(0xFFB300), tint);
    // A pile of coins: three at the back, two in front, one on top.
    IconPainter::Coin(draw, UnitSquare::Part(s, 0.12f, 0.46f, 0.3f, 0.3f), tint);
    // Coins are 0.3 wide but only 0.23 apart, so neighbours overlap and the call order decides
    // which lies in front. Each later row sits higher and covers the one below.
    IconPainter::Coin(draw, UnitSquare::Part(s, 0.35f, 0.5f, 0.3f, 0.3f), tint);
    IconPainter::Coin(draw, UnitSquare::Part(s, 0.58f, 0.46f, 0.3f, 0.3f), tint);
    IconPainter::Coin(draw, UnitSquare::Part(s, 0.24f, 0.3f, 0.3f, 0.3f), tint);
    IconPainter::Coin(draw, UnitSquare::Part(s, 0.46f, 0.3f, 0.3f, 0.3f), tint);
    IconPainter::Coin(draw, UnitSquare::Part(s, 0.35f, 0.14f, 0.3f, 0.3f), tint);
    Sparkle(draw, s, 0.8f, 0.2f, 0.08f, tint);
}

void PowerupPainter::Gem(DrawList& draw, const Rect& rect, Color tint)
{
    const Rect s = IconPainter::Square(rect);
    Halo(draw, s, Color::Rgb(0x26C6DA), tint);
    // The qualifier matters: a plain Gem with these arguments would call this method again without
    // end.
    IconPainter::Gem(draw, UnitSquare::Part(s, 0.18f, 0.18f, 0.64f, 0.64f), tint);
    Sparkle(draw, s, 0.22f, 0.24f, 0.07f, tint);
    Sparkle(draw, s, 0.8f, 0.7f, 0.09f, tint);
    Sparkle(draw, s, 0.76f, 0.2f, 0.05f, tint);
}

void PowerupPainter::Treasure(DrawList& draw, const Rect& rect, Color tint)
{
    const Rect s = IconPainter::Square(rect);
    Halo(draw, s, Color::Rgb(0x66BB6A), tint);
    IconPainter::Chest(draw, UnitSquare::Part(s, 0.14f, 0.16f, 0.72f, 0.72f), tint);
    Sparkle(draw, s, 0.2f, 0.2f, 0.07f, tint);
    Sparkle(draw, s, 0.82f, 0.26f, 0.06f, tint);
}

}  // namespace wyrm
