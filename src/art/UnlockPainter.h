#pragma once

#include "platform/Color.h"
#include "platform/Vector2.h"

namespace wyrm
{

class DrawList;

// The pictures of the element and area screens, drawn from shapes: an element's portrait (its
// dragon on a disc of the kind's colour), the padlock of an element not owned, the tick of an
// element already owned, and the two turning arrows of switching. Each fits the centred square
// of its rectangle and is tinted by `tint` (white keeps its own colours).
class UnlockPainter
{
public:
    // The dragon level element portraits show: grown, in the plain skin.
    static constexpr int kPortraitLevel = 7;

    static void ElementPortrait(DrawList& draw, const Rect& rect, int kind, Color tint);
    static void Padlock(DrawList& draw, const Rect& rect, Color tint);
    static void Tick(DrawList& draw, const Rect& rect, Color tint);
    static void SwapArrows(DrawList& draw, const Rect& rect, Color tint);
};

}  // namespace wyrm
