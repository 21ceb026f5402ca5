#pragma once

#include "platform/Color.h"
#include "platform/Vector2.h"

namespace wyrm
{

class DrawList;

// The game's small pictures, drawn from shapes so that no image files are needed: each fits the
// given rectangle (square icons use its centred square) and is tinted by the given colour
// (white leaves the picture's own colours).
class IconPainter
{
public:
    static void Coin(DrawList& draw, const Rect& rect, Color tint);
    static void Gem(DrawList& draw, const Rect& rect, Color tint);
    static void Sword(DrawList& draw, const Rect& rect, Color tint);
    static void UpArrow(DrawList& draw, const Rect& rect, Color tint);
    static void Chest(DrawList& draw, const Rect& rect, Color tint);
    static void ShopBag(DrawList& draw, const Rect& rect, Color tint);
    static void Gear(DrawList& draw, const Rect& rect, Color tint);
    static void Egg(DrawList& draw, const Rect& rect, Color tint);

    // The centred square of a rectangle, shrunk by `margin` on each side.
    static Rect Square(const Rect& rect, float margin = 0.0f);
};

}  // namespace wyrm
