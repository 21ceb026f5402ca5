#pragma once

#include <optional>

#include "platform/ui/Graphic.h"

namespace wyrm
{

// Base of the toolkit's own painted widgets (Panel, Image, Text, Toggle, Slider, ScrollList). It
// gives them one rule for where to paint and one for catching the pointer:
// - a widget paints only into a sound rectangle: a missing layout, an empty or inside-out
//   rectangle (a tween overshooting below zero scale) or one with NaN in it paints nothing;
// - a widget inside a scroll list catches the pointer only inside the list's viewport, so an
//   item scrolled out of sight cannot be pressed through whatever lies beneath it.
class Widget : public Graphic
{
public:
    bool HitTest(const Vector2& point) const override;

protected:
    std::optional<Rect> DrawRect() const;
    // A colour of the widget's look faded by the widget's own alpha, so that fading m_Color
    // fades the whole look (shadows, outlines, handles) with it.
    Color WithOwnAlpha(Color color) const;
};

}  // namespace wyrm
