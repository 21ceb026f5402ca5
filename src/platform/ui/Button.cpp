#include "platform/ui/Button.h"

#include "platform/GameObject.h"

namespace wyrm
{
namespace
{
bool SameRgb(const Color& a, const Color& b)
{
    return a.r == b.r && a.g == b.g && a.b == b.b;
}
}  // namespace

void Button::SetInteractable(bool interactable)
{
    m_Interactable = interactable;
    if (!interactable)
    {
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
    m_Held = false;
    ApplyLook();
}

void Button::OnPointerClick(const PointerEventData& data)
{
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

void Button::LateUpdate()
{
    ApplyLook();
}

void Button::OnDisable()
{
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
    ApplyColor(*target, look);
    ApplyScale(*target, look);
}

void Button::ApplyColor(Graphic& target, ELook look)
{
    if (!m_HasNormalColor || !SameRgb(target.m_Color, m_AppliedColor))
    {
        m_NormalColor = target.m_Color;
        m_HasNormalColor = true;
    }
    Color shown = m_NormalColor;
    if (look == ELook::Pressed)
    {
        shown = m_NormalColor.Tinted(m_PressedTint);
    }
    else if (look == ELook::Disabled)
    {
        shown = m_NormalColor.Lerp(m_DisabledColor, m_DisabledMix);
    }
    shown.a = target.m_Color.a;
    target.m_Color = shown;
    m_AppliedColor = shown;
}

void Button::ApplyScale(Graphic& target, ELook look)
{
    const bool shrink = look == ELook::Pressed;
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
