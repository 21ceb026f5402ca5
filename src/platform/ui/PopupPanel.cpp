/*
 * Shows and hides a screen by switching its object on and off, with tweens for the entrance that
 * are reused from the objects or added on first need.
 */
#include "platform/ui/PopupPanel.h"

#include "platform/GameObject.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Tween.h"

namespace wyrm
{
namespace
{
Tween& TweenOn(GameObject& object)
{
    Tween* tween = object.GetComponent<Tween>();
    return tween != nullptr ? *tween : object.AddComponent<Tween>();
}
}  // namespace

void PopupPanel::Show()
{
    Object().SetActive(true);
    if (const Graphic* backdrop = Object().GetComponent<Graphic>())
    {
        // Negative means not yet taken. It must be read before the first fade starts, since a
        // later reading could catch a half-faded backdrop.
        if (m_BackdropAlpha < 0.0f)
        {
            m_BackdropAlpha = static_cast<float>(backdrop->m_Color.a) / 255.0f;
        }
        TweenOn(Object()).Fade(0.0f, m_BackdropAlpha, kPopSeconds, EEase::EaseOutQuad);
    }
    if (m_Card != nullptr)
    {
        TweenOn(m_Card->Object())
            .Scale({kStartScale, kStartScale}, {1.0f, 1.0f}, kPopSeconds, EEase::EaseOutBack);
    }
}

void PopupPanel::Hide()
{
    Object().SetActive(false);
}

bool PopupPanel::IsShown() const
{
    return Object().ActiveSelf();
}

}  // namespace wyrm
