/*
 * Maps a pointer position to a value in a range and draws the track, fill and handle for it. The
 * four pointer handlers all go through FollowPointer, which turns the point into a value with
 * ValueAt and passes it to SetValue, the one place that notifies listeners. Constrained is applied
 * both when storing and when reading, and drawing and hit mapping share TravelOf, so the handle
 * sits where a press would put it.
 */
#include "platform/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "platform/render/DrawList.h"

namespace wyrm
{
namespace
{
constexpr float kDisabledFade = 0.45f;
// The track's height as a fraction of the element's.
constexpr float kTrackThickness = 0.36f;

// The handle's centre line runs from `left` to `left + travel`.
struct Travel
{
    float m_Left;
    float m_Length;
    float m_Radius;
};

Travel TravelOf(const Rect& rect)
{
    // The handle's centre stays one radius away from both ends: an element 400 wide and 60 high
    // has radius 30 and a travel of 340.
    const float radius = std::min(rect.h, rect.w) * 0.5f;
    return {rect.x + radius, rect.w - 2.0f * radius, radius};
}
}  // namespace

Slider::Slider()
{
    m_Color = Color::Rgb(0xDCE3EE);
}

Slider::Range Slider::ValueRange() const
{
    // Limits that are not finite fall back to 0..1, and swapped ones are sorted below, because
    // std::clamp needs low not above high.
    if (!std::isfinite(m_MinValue) || !std::isfinite(m_MaxValue))
    {
        return {0.0f, 1.0f};
    }
    return {std::min(m_MinValue, m_MaxValue), std::max(m_MinValue, m_MaxValue)};
}

float Slider::Constrained(float value) const
{
    const Range range = ValueRange();
    const float clamped = std::clamp(value, range.m_Low, range.m_High);
    if (!m_WholeNumbers)
    {
        return clamped;
    }
    const float low = std::ceil(range.m_Low);
    // Limits of 0.5 and 3.7 leave the whole numbers 1 to 3. The max keeps the bounds in order when
    // no whole number lies between the limits.
    const float high = std::max(low, std::floor(range.m_High));
    return std::clamp(std::nearbyint(clamped), low, high);
}

float Slider::Value() const
{
    // The limits are public and may have changed since m_Value was stored, so it is constrained
    // again here.
    return Constrained(m_Value);
}

void Slider::SetValueWithoutNotify(float value)
{
    if (std::isfinite(value))
    {
        m_Value = Constrained(value);
    }
}

void Slider::SetValue(float value)
{
    const float before = Value();
    SetValueWithoutNotify(value);
    // Compares constrained values, so pushing further against an end does not notify again.
    if (Value() != before)
    {
        m_OnValueChanged.Invoke(Value());
    }
}

float Slider::NormalizedValue() const
{
    const Range range = ValueRange();
    const float span = range.m_High - range.m_Low;
    return span > 0.0f ? (Value() - range.m_Low) / span : 0.0f;
}

float Slider::ValueAt(const Vector2& point) const
{
    const std::optional<Rect> rect = DrawRect();
    if (!rect)
    {
        return Value();
    }
    const Travel travel = TravelOf(*rect);
    // An element no wider than it is high leaves the handle no room to move, so a press keeps the
    // value.
    if (!(travel.m_Length > 0.0f))
    {
        return Value();
    }
    // With the 400 by 60 element, a press 200 from its left edge gives (200 - 30) / 340 = 0.5.
    const float t = std::clamp((point.x - travel.m_Left) / travel.m_Length, 0.0f, 1.0f);
    const Range range = ValueRange();
    return Constrained(range.m_Low + (range.m_High - range.m_Low) * t);
}

void Slider::FollowPointer(const PointerEventData& data)
{
    // Blocks the pointer only; SetValue still works from code.
    if (m_Interactable)
    {
        SetValue(ValueAt(data.m_Position));
    }
}

void Slider::OnPointerDown(const PointerEventData& data)
{
    FollowPointer(data);
}

void Slider::OnBeginDrag(const PointerEventData& data)
{
    FollowPointer(data);
}

void Slider::OnDrag(const PointerEventData& data)
{
    FollowPointer(data);
}

void Slider::OnEndDrag(const PointerEventData& data)
{
    FollowPointer(data);
}

void Slider::Draw(DrawList& drawList) const
{
    const std::optional<Rect> rect = DrawRect();
    if (!rect)
    {
        return;
    }
    const float fade = m_Interactable ? 1.0f : kDisabledFade;
    auto look = [&](Color color) { return WithOwnAlpha(color).Faded(fade); };
    const Travel travel = TravelOf(*rect);
    const float trackH = rect->h * kTrackThickness;
    const Rect track{rect->x, rect->y + (rect->h - trackH) * 0.5f, rect->w, trackH};
    const float handleX = travel.m_Left + std::max(0.0f, travel.m_Length) * NormalizedValue();
    drawList.FillRoundedRect(track, trackH * 0.5f, Shaded(m_Color).Faded(fade));
    // The fill ends at the handle's centre, where the handle painted later covers its end.
    const Rect filled{track.x, track.y, handleX - track.x, trackH};
    drawList.FillRoundedRect(filled, trackH * 0.5f, look(m_FillColor));
    const Vector2 centre{handleX, rect->y + rect->h * 0.5f};
    const float r = travel.m_Radius;
    drawList.FillEllipse({centre.x, centre.y + r * 0.1f}, {r, r}, look(Color::Rgb(0x000000, 70)));
    drawList.FillEllipse(centre, {r * 0.92f, r * 0.92f}, look(m_HandleColor));
    drawList.FillEllipse(centre, {r * 0.34f, r * 0.34f}, look(m_FillColor));
}

}  // namespace wyrm
