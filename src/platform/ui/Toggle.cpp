/*
 * Keeps an on/off state, flips it on clicks and draws it as a square box with a check mark. Clicks
 * and code both go through SetIsOn, which stores the state and notifies listeners; Draw only reads
 * it.
 */
#include "platform/ui/Toggle.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/render/DrawList.h"

namespace wyrm
{
namespace
{
// A not-interactable toggle is drawn at this fraction of its alpha.
constexpr float kDisabledFade = 0.45f;

// A thick stroke from a to b with half-width r, as a quad.
void Stroke(DrawList& drawList, const Vector2& a, const Vector2& b, float r, Color color)
{
    const Vector2 d = b - a;
    const float length = d.Length();
    // Without a length there is no direction, and the division below would be by zero.
    if (!(length > 0.0f))
    {
        return;
    }
    // The stroke's direction turned by a quarter and scaled to r, so the quad reaches r to either
    // side of the line.
    const Vector2 n{-d.y / length * r, d.x / length * r};
    const std::array<Vector2, 4> quad = {a + n, b + n, b - n, a - n};
    drawList.FillConvexPolygon(quad, color);
}

// The check mark: two strokes with round caps and joint.
void Tick(DrawList& drawList, const Rect& box, Color color)
{
    // Takes fractions of the box, so the mark scales with it: in a box of side 100 the joint is at
    // (43, 70) and the half-width is 6.5.
    auto at = [&](float u, float v) { return Vector2{box.x + box.w * u, box.y + box.h * v}; };
    const float r = box.w * 0.065f;
    const Vector2 start = at(0.25f, 0.52f);
    const Vector2 corner = at(0.43f, 0.70f);
    const Vector2 end = at(0.76f, 0.32f);
    Stroke(drawList, start, corner, r, color);
    Stroke(drawList, corner, end, r, color);
    for (const Vector2& p : {start, corner, end})
    {
        drawList.FillEllipse(p, {r, r}, color, 12);
    }
}
}  // namespace

void Toggle::SetIsOn(bool isOn)
{
    // Setting the same state stays silent, so a listener may write the state back without starting
    // a loop.
    if (m_IsOn == isOn)
    {
        return;
    }
    // Stored before the call, so listeners that read the toggle see the new state.
    m_IsOn = isOn;
    m_OnValueChanged.Invoke(isOn);
}

void Toggle::OnPointerClick(const PointerEventData& data)
{
    if (m_Interactable && !data.m_Dragging)
    {
        SetIsOn(!m_IsOn);
    }
}

Rect Toggle::BoxRect(const Rect& rect)
{
    // The box sits at the left edge, centred vertically: 40 by 60 gives a side of 40, placed 10
    // down.
    const float side = std::min(rect.w, rect.h);
    return {rect.x, rect.y + (rect.h - side) * 0.5f, side, side};
}

void Toggle::Draw(DrawList& drawList) const
{
    const std::optional<Rect> rect = DrawRect();
    if (!rect)
    {
        return;
    }
    const float fade = m_Interactable ? 1.0f : kDisabledFade;
    auto look = [&](Color color) { return WithOwnAlpha(color).Faded(fade); };
    const Rect box = BoxRect(*rect);
    const float radius = box.w * 0.24f;
    const Rect shadow{box.x, box.y + box.w * 0.06f, box.w, box.h};
    drawList.FillRoundedRect(shadow, radius, look(Color::Rgb(0x000000, 60)));
    if (m_IsOn)
    {
        drawList.FillRoundedRect(box, radius, look(m_OnColor));
        Tick(drawList, box, look(m_CheckColor));
        return;
    }
    drawList.FillRoundedRect(box, radius, Shaded(m_Color).Faded(fade));
    drawList.StrokeRoundedRect(box, radius, box.w * 0.08f, look(m_OutlineColor));
}

}  // namespace wyrm
