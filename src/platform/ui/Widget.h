#pragma once

#include <optional>

#include "platform/ui/Graphic.h"

namespace wyrm
{

// Base of the toolkit's own painted widgets (Panel, Image, Text, Toggle, Slider, ScrollList). It
// gives them one rule for where to paint, one for catching the pointer and one for colours:
// - a widget paints only into a sound rectangle: a missing layout, an empty or inside-out
//   rectangle (a tween overshooting below zero scale) or one with NaN in it paints nothing;
// - a widget inside a scroll list catches the pointer only inside the list's viewport, so an
//   item scrolled out of sight cannot be pressed through whatever lies beneath it;
// - every colour it paints passes through its state look (set by the button it belongs to: darker
//   while pressed, grey while disabled) without touching the colours the game gave it, and all but
//   m_Color itself are faded by m_Color's alpha, so a fade fades the whole look.
class Widget : public Graphic
{
public:
    bool HitTest(const Vector2& point) const override;

    // Every colour is moved towards its own grey by `grey` (0..1), then multiplied by `tint`.
    void SetStateLook(Color tint, float grey);

protected:
    std::optional<Rect> DrawRect() const;
    // A colour of the look through the state look.
    Color Shaded(Color color) const;
    // A secondary colour of the look (shadow, outline, handle): shaded and faded by m_Color's
    // alpha.
    Color WithOwnAlpha(Color color) const;

private:
    bool HasStateLook() const;

    Color m_StateTint;
    float m_StateGrey = 0.0f;
};

}  // namespace wyrm
