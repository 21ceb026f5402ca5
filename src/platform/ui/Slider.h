#pragma once

#include "platform/input/PointerEvents.h"
#include "platform/ui/UiEvent.h"
#include "platform/ui/Widget.h"

namespace wyrm
{

// A horizontal slider (music and effect volume). Its value runs from m_MinValue at the left to
// m_MaxValue at the right (0..1 by default), whole numbers only with m_WholeNumbers. A press
// jumps the handle under the finger and a drag moves it; m_OnValueChanged hears every new value
// (not a repeat of the same one), from the pointer or from SetValue. Values beyond the range are
// clamped and NaN is ignored.
//
// Look: a rounded track in m_Color, the part left of the handle in m_FillColor, and a round
// m_HandleColor handle as tall as the element, which stays inside the element at both ends.
class Slider : public Widget, public IPointerDownHandler, public IDragHandler
{
public:
    float m_MinValue = 0.0f;
    float m_MaxValue = 1.0f;
    bool m_WholeNumbers = false;
    Color m_FillColor = Color::Rgb(0x4C9BFF);
    Color m_HandleColor = Color::Rgb(0xFFFFFF);
    UiEvent<float> m_OnValueChanged;

    Slider();

    float Value() const;
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    // Where the value sits in the range, 0..1.
    float NormalizedValue() const;
    // The value a press at this point picks.
    float ValueAt(const Vector2& point) const;

    bool Interactable() const { return m_Interactable; }
    void SetInteractable(bool interactable) { m_Interactable = interactable; }

    void OnPointerDown(const PointerEventData& data) override;
    void OnBeginDrag(const PointerEventData& data) override;
    void OnDrag(const PointerEventData& data) override;
    void OnEndDrag(const PointerEventData& data) override;

    void Draw(DrawList& drawList) const override;

private:
    struct Range
    {
        float m_Low;
        float m_High;
    };
    Range ValueRange() const;
    float Constrained(float value) const;
    void FollowPointer(const PointerEventData& data);

    float m_Value = 0.0f;
    bool m_Interactable = true;
};

}  // namespace wyrm
