/*
 * Turns pointer events into held, hovered and armed flags, from which the look is derived and a
 * click is decided. Press, release, enter, exit and interactability changes update the flags first
 * and then call ApplyLook, which works out the look anew and shows it on the target. Clicks depend
 * on the armed flag rather than on the look.
 */
#include "platform/ui/Button.h"

#include "platform/GameObject.h"
#include "platform/ui/Widget.h"

namespace wyrm
{
namespace
{
void SetLookBeneath(GameObject& object, Color tint, float grey)
{
    for (const auto& component : object.Components())
    {
        if (auto* widget = dynamic_cast<Widget*>(component.get()))
        {
            widget->SetStateLook(tint, grey);
        }
    }
    for (GameObject* child : object.Children())
    {
        SetLookBeneath(*child, tint, grey);
    }
}
}  // namespace

void Button::SetInteractable(bool interactable)
{
    m_Interactable = interactable;
    if (!interactable)
    {
        // Disarming here means that a button enabled again before the release still gives no click
        // for the old press.
        m_Held = false;
        m_ClickArmed = false;
    }
    ApplyLook();
}

Button::ELook Button::Look() const
{
    if (!m_Interactable)
    {
        return ELook::Disabled;
    }
    return m_Held && m_Hovered ? ELook::Pressed : ELook::Normal;
}

Graphic* Button::Target() const
{
    return m_TargetGraphic != nullptr ? m_TargetGraphic : Object().GetComponent<Graphic>();
}

// Walks up the parents, so an icon or caption beneath the button counts as the button; null gives
// false.
bool Button::IsOverMe(const GameObject* object) const
{
    for (const GameObject* up = object; up != nullptr; up = up->Parent())
    {
        if (up == &Object())
        {
            return true;
        }
    }
    return false;
}

void Button::OnPointerDown(const PointerEventData& data)
{
    (void)data;
    if (!m_Interactable)
    {
        return;
    }
    m_Held = true;
    m_Hovered = true;
    m_ClickArmed = true;
    ApplyLook();
}

void Button::OnPointerUp(const PointerEventData& data)
{
    (void)data;
    // The click stays armed here, because OnPointerClick still has to read it after the release.
    m_Held = false;
    ApplyLook();
}

void Button::OnPointerClick(const PointerEventData& data)
{
    // The flag is used up before any check, so one press gives at most one click, even if this one
    // is refused.
    const bool armed = m_ClickArmed;
    m_ClickArmed = false;
    if (armed && m_Interactable && !data.m_Dragging && IsOverMe(data.m_HoverObject))
    {
        m_OnClick.Invoke();
    }
}

void Button::OnPointerEnter(const PointerEventData& data)
{
    (void)data;
    m_Hovered = true;
    ApplyLook();
}

void Button::OnPointerExit(const PointerEventData& data)
{
    (void)data;
    m_Hovered = false;
    ApplyLook();
}

void Button::OnEnable()
{
    ApplyLook();
}

void Button::OnDisable()
{
    // A press does not survive disabling: the button comes back neither held nor armed, and its
    // target regains its scale now.
    m_Held = false;
    m_Hovered = false;
    m_ClickArmed = false;
    ApplyLook();
}

void Button::ApplyLook()
{
    Graphic* target = Target();
    if (target == nullptr)
    {
        return;
    }
    const ELook look = Look();
    ApplyScale(*target, look);
    switch (look)
    {
        case ELook::Normal:
            SetLookBeneath(target->Object(), Color{}, 0.0f);
            break;
        case ELook::Pressed:
            SetLookBeneath(target->Object(), m_PressedTint, 0.0f);
            break;
        case ELook::Disabled:
            SetLookBeneath(target->Object(), m_DisabledTint, m_DisabledGrey);
            break;
    }
}

void Button::ApplyScale(Graphic& target, ELook look)
{
    const bool shrink = look == ELook::Pressed;
    // Acts only on a change of state. Entering again while pressed would otherwise save the
    // shrunken scale as the normal one, and a scale of 1 would go to 0.94 and then 0.8836.
    if (shrink == m_ScaledDown)
    {
        return;
    }
    Transform& transform = target.GetTransform();
    if (shrink)
    {
        m_NormalScale = transform.LocalScale();
        transform.SetLocalScale(
            {m_NormalScale.x * kPressedScale, m_NormalScale.y * kPressedScale, m_NormalScale.z});
    }
    else
    {
        transform.SetLocalScale(m_NormalScale);
    }
    m_ScaledDown = shrink;
}

}  // namespace wyrm
