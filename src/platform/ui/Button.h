#pragma once

#include "platform/Component.h"
#include "platform/Vector3.h"
#include "platform/input/PointerEvents.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/UiEvent.h"

namespace wyrm
{

// A pressable element. It paints nothing itself: its look is shown on m_TargetGraphic (the first
// graphic on its own object when unset), usually a Panel with an icon and a caption beneath it.
// - Normal: as the game coloured it.
// - Pressed (held down on it while the finger is over it): the target's object shrinks to
//   kPressedScale and the target and everything painted beneath it darken by m_PressedTint.
// - Disabled (not interactable): the target and everything beneath it turn grey.
// The look goes through the widgets' state look (Widget::SetStateLook), so the colours the game
// gives its widgets stay untouched and can change at any time; a graphic that is not one of the
// toolkit's widgets only shrinks.
//
// m_OnClick is told when a press that began on the button while it was interactable is released
// over it without a drag (the event system decides "over it" and "no drag").
class Button : public Component,
               public IPointerDownHandler,
               public IPointerUpHandler,
               public IPointerClickHandler,
               public IPointerEnterHandler,
               public IPointerExitHandler
{
public:
    enum class ELook
    {
        Normal,
        Pressed,
        Disabled
    };

    static constexpr float kPressedScale = 0.94f;

    Graphic* m_TargetGraphic = nullptr;
    Color m_PressedTint = Color::Rgb(0xCFCFD6);
    Color m_DisabledTint = Color::Rgb(0xD2D4DA);
    // How grey (0..1) the disabled look makes the colours.
    float m_DisabledGrey = 0.85f;
    UiEvent<> m_OnClick;

    bool Interactable() const { return m_Interactable; }
    // A button made non-interactable while held is released without a click.
    void SetInteractable(bool interactable);
    ELook Look() const;
    Graphic* Target() const;

    void OnPointerDown(const PointerEventData& data) override;
    void OnPointerUp(const PointerEventData& data) override;
    void OnPointerClick(const PointerEventData& data) override;
    void OnPointerEnter(const PointerEventData& data) override;
    void OnPointerExit(const PointerEventData& data) override;

    void OnEnable() override;
    void OnDisable() override;

private:
    void ApplyLook();
    void ApplyScale(Graphic& target, ELook look);
    bool IsOverMe(const GameObject* object) const;

    bool m_Interactable = true;
    bool m_Held = false;
    bool m_Hovered = false;
    // The press began here while interactable; a click may follow.
    bool m_ClickArmed = false;
    // The target's scale before it shrank.
    Vector3 m_NormalScale = Vector3::One();
    bool m_ScaledDown = false;
};

}  // namespace wyrm
