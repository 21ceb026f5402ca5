#pragma once

#include "economy/EPowerupType.h"
#include "platform/Color.h"
#include "platform/Vector2.h"
#include "platform/ui/Image.h"

namespace wyrm
{

class DrawList;

// The pictures of the board's powerups, drawn from shapes: speed-up (a stopwatch with speed
// streaks), level-up (a dragon egg under a double arrow), gold (a coin pile), gem (a cut gem in
// sparkles) and treasure (a common crate). Each fits the centred square of its rectangle and is
// tinted by `tint` (white keeps its own colours). The powerup screen and the HUD countdown use
// the same pictures:
//
//     UiKit::Picture(object, PowerupPainter::For(EPowerupType::Gold));
class PowerupPainter
{
public:
    // Paints the picture of `type`; None and MAXCOUNT paint nothing.
    static void Paint(DrawList& draw, const Rect& rect, EPowerupType type, Color tint);
    // The picture of `type` as an image painter.
    static Image::Painter For(EPowerupType type);

    static void SpeedUp(DrawList& draw, const Rect& rect, Color tint);
    static void LevelUp(DrawList& draw, const Rect& rect, Color tint);
    static void Gold(DrawList& draw, const Rect& rect, Color tint);
    static void Gem(DrawList& draw, const Rect& rect, Color tint);
    static void Treasure(DrawList& draw, const Rect& rect, Color tint);
};

}  // namespace wyrm
