#pragma once

#include "platform/Component.h"
#include "platform/Vector3.h"
#include "platform/input/PointerEvents.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/UiEvent.h"

namespace wyrm
{

// A pressable element. It paints nothing itself: its look is applied to m_TargetGraphic (the
// first graphic on its own object when unset), usually a Panel with a caption beneath it.
// - Normal: the graphic as the game coloured it.
// - Pressed (held down on it while the finger is over it): the graphic's object shrinks to
//   kPressedScale and its colour darkens by m_PressedTint; both are put back on release.
// - Disabled (not interactable): the colour is mixed towards m_DisabledColor, a grey.
// The look changes only the graphic's red, green and blue; its alpha stays the game's, so fades
// work on buttons too. When the game recolours the graphic, the button takes the new colour as
// the normal one (checked every LateUpdate).
//
// m_OnClick is told when a press that began on the button, while it was interactable, is
// released over it without a drag (the event system decides "over it" and "no drag").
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
    Color m_DisabledColor = Color::Rgb(0xA7ACB8);
    // How far (0..1) the disabled look moves the colour towards m_DisabledColor.
    float m_DisabledMix = 0.7f;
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
    void LateUpdate() override;
    void OnDisable() override;

private:
    void ApplyLook();
    void ApplyColor(Graphic& target, ELook look);
    void ApplyScale(Graphic& target, ELook look);
    bool IsOverMe(const GameObject* object) const;

    bool m_Interactable = true;
    bool m_Held = false;
    bool m_Hovered = false;
    // The press began here while interactable; a click may follow.
    bool m_ClickArmed = false;
    // The colour the game gave the graphic, and the one the look last set.
    Color m_NormalColor;
    Color m_AppliedColor;
    bool m_HasNormalColor = false;
    // The graphic's scale before it shrank.
    Vector3 m_NormalScale = Vector3::One();
    bool m_ScaledDown = false;
};

}  // namespace wyrm
