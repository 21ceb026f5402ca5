#pragma once

#include "platform/Color.h"
#include "platform/Vector2.h"

namespace wyrm
{

class DrawList;

// The landscapes behind the board, one per area: sky, sun, clouds and rolling hills in the
// area's own palette.
class BackdropPainter
{
public:
    static constexpr int kBackdropCount = 5;

    static void Landscape(DrawList& draw, const Rect& rect, int area);

private:
    struct Palette
    {
        Color m_SkyTop;
        Color m_SkyBottom;
        Color m_Sun;
        Color m_FarHills;
        Color m_NearHills;
        Color m_Ground;
    };
    static const Palette& PaletteOf(int area);
    static void Hills(DrawList& draw, const Rect& rect, float top, float amplitude, float waves,
                      float phase, Color color);
};

}  // namespace wyrm
