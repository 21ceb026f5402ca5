#pragma once

#include "platform/input/PointerEvents.h"
#include "platform/ui/UiEvent.h"
#include "platform/ui/Widget.h"

namespace wyrm
{

// An on/off check box (sound on, notifications on). A click flips it while it is interactable;
// m_OnValueChanged hears the new state whenever it changes, from a click or from SetIsOn. The box
// is the square at the left of the element's rectangle (a caption can sit to its right, and the
// whole row takes the click): m_Color when off with an m_OutlineColor rim, m_OnColor with an
// m_CheckColor tick when on. Toggles stand alone; there are no groups.
class Toggle : public Widget, public IPointerClickHandler
{
public:
    Color m_OnColor = Color::Rgb(0x34C759);
    Color m_CheckColor = Color::Rgb(0xFFFFFF);
    Color m_OutlineColor = Color::Rgb(0xB4BCCB);
    UiEvent<bool> m_OnValueChanged;

    bool IsOn() const { return m_IsOn; }
    void SetIsOn(bool isOn);
    // For screens showing a saved setting: no event.
    void SetIsOnWithoutNotify(bool isOn) { m_IsOn = isOn; }
    bool Interactable() const { return m_Interactable; }
    void SetInteractable(bool interactable) { m_Interactable = interactable; }

    void OnPointerClick(const PointerEventData& data) override;
    void Draw(DrawList& drawList) const override;

    // The box inside the element's rectangle.
    static Rect BoxRect(const Rect& rect);

private:
    bool m_IsOn = false;
    bool m_Interactable = true;
};

}  // namespace wyrm
