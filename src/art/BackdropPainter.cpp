/*
 * Paints a landscape in layers, each covering part of the one before: sky gradient, sun, clouds,
 * two rows of hills, ground. Landscape picks the area's palette and places everything as fractions
 * of the rectangle, so the picture scales with it. Hills turns a sine wave into filled columns.
 */
#include "art/BackdropPainter.h"

#include <array>
#include <cmath>
#include <numbers>

#include "platform/render/DrawList.h"

namespace wyrm
{

// Areas repeat after the last palette and negative ones use the first: 7 gives 7 % 5 = 2, the
// glacier, and -3 gives the meadow. The table is static, so the returned reference stays valid.
const BackdropPainter::Palette& BackdropPainter::PaletteOf(int area)
{
    // Meadow, desert, glacier, volcano, twilight.
    static const std::array<Palette, kBackdropCount> kPalettes = {{
        {Color::Rgb(0x5EC8F2), Color::Rgb(0xC8F0FF), Color::Rgb(0xFFF59D), Color::Rgb(0x8BD17C),
         Color::Rgb(0x5DB75A), Color::Rgb(0x4A9A48)},
        {Color::Rgb(0xF6B26B), Color::Rgb(0xFFE5B4), Color::Rgb(0xFFFDE7), Color::Rgb(0xE8B36A),
         Color::Rgb(0xD39A4E), Color::Rgb(0xC0853B)},
        {Color::Rgb(0x7FA7D9), Color::Rgb(0xE3F2FD), Color::Rgb(0xFFFFFF), Color::Rgb(0xCFE3F5),
         Color::Rgb(0xA9C9E8), Color::Rgb(0x8FB4DA)},
        {Color::Rgb(0x3B1F2B), Color::Rgb(0xC0392B), Color::Rgb(0xFFAB40), Color::Rgb(0x5D4037),
         Color::Rgb(0x4E342E), Color::Rgb(0x3E2723)},
        {Color::Rgb(0x2C2A6B), Color::Rgb(0x8E6FC9), Color::Rgb(0xF8F4FF), Color::Rgb(0x5E548E),
         Color::Rgb(0x463F7A), Color::Rgb(0x352F63)},
    }};
    const int index = area < 0 ? 0 : area % kBackdropCount;
    return kPalettes[static_cast<std::size_t>(index)];
}

// Samples the wave at 49 column edges and fills each column down to the bottom of the rectangle.
// Neighbours compute the same height at their shared edge, so the outline has no steps.
void BackdropPainter::Hills(DrawList& draw, const Rect& rect, float top, float amplitude,
                            float waves, float phase, Color color)
{
    constexpr int kColumns = 48;
    const float bottom = rect.y + rect.h;
    for (int i = 0; i < kColumns; ++i)
    {
        const float x0 = rect.x + rect.w * static_cast<float>(i) / kColumns;
        const float x1 = rect.x + rect.w * static_cast<float>(i + 1) / kColumns;
        auto height = [&](float x)
        {
            const float t = (x - rect.x) / rect.w;
            return top + amplitude * std::sin(t * waves * 2.0f * std::numbers::pi_v<float> + phase);
        };
        const std::array<Vector2, 4> column = {Vector2{x0, height(x0)}, Vector2{x1, height(x1)},
                                               Vector2{x1, bottom}, Vector2{x0, bottom}};
        draw.FillConvexPolygon(column, color);
    }
}

void BackdropPainter::Landscape(DrawList& draw, const Rect& rect, int area)
{
    const Palette& palette = PaletteOf(area);
    draw.FillGradientRect(rect, palette.m_SkyTop, palette.m_SkyBottom);
    const Vector2 sun{rect.x + rect.w * 0.78f, rect.y + rect.h * 0.16f};
    // Both radii come from the width, which keeps the sun round in a tall rectangle. The larger,
    // fainter disc is its halo.
    draw.FillEllipse(sun, {rect.w * 0.11f, rect.w * 0.11f}, palette.m_Sun.WithAlpha(70), 48);
    draw.FillEllipse(sun, {rect.w * 0.07f, rect.w * 0.07f}, palette.m_Sun, 48);
    const Color cloud = Color::Rgb(0xFFFFFF, 200);
    for (const auto& [u, v, size] :
         {std::array<float, 3>{0.2f, 0.12f, 1.0f}, std::array<float, 3>{0.55f, 0.22f, 0.7f}})
    {
        const Vector2 c{rect.x + rect.w * u, rect.y + rect.h * v};
        const float r = rect.w * 0.06f * size;
        draw.FillEllipse(c, {r * 1.6f, r * 0.8f}, cloud);
        draw.FillEllipse({c.x - r, c.y + r * 0.2f}, {r, r * 0.6f}, cloud);
        draw.FillEllipse({c.x + r * 1.1f, c.y + r * 0.25f}, {r * 0.9f, r * 0.55f}, cloud);
    }
    Hills(draw, rect, rect.y + rect.h * 0.36f, rect.h * 0.025f, 1.5f, 0.4f, palette.m_FarHills);
    Hills(draw, rect, rect.y + rect.h * 0.42f, rect.h * 0.02f, 2.3f, 1.9f, palette.m_NearHills);
    // The near hills swing between 0.40 and 0.44 of the height, so this ground, starting at 0.46
    // in their own colour, joins them without a visible seam.
    draw.FillGradientRect({rect.x, rect.y + rect.h * 0.46f, rect.w, rect.h * 0.54f},
                          palette.m_NearHills, palette.m_Ground);
}

}  // namespace wyrm
