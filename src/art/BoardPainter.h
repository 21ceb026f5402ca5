#pragma once

#include "platform/Color.h"
#include "platform/Vector2.h"

namespace wyrm
{

class DrawList;

// The pictures of the merge board around the dragons: the stone pad of a slot, the glow that
// marks a slot a dragged dragon may merge into (gold for a plain merge, violet for Dark, pale
// gold for Light), the round level badge in the dragon's colour, and the gift box of the
// powerup pickup. Each fills the rectangle it is given; `tint` multiplies every colour.
class BoardPainter
{
public:
    enum class EHint
    {
        Merge,
        Dark,
        Light
    };

    static void SlotPad(DrawList& draw, const Rect& rect, Color tint);
    static void MergeHint(DrawList& draw, const Rect& rect, EHint hint, Color tint);
    static void LevelBadge(DrawList& draw, const Rect& rect, Color kindColor, Color tint);
    static void PowerupGift(DrawList& draw, const Rect& rect, Color tint);
};

}  // namespace wyrm
