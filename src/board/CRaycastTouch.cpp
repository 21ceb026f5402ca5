#include "board/CRaycastTouch.h"

#include "board/TouchManager.h"
#include "core/CEventManager.h"
#include "core/events/PlayerEvents.h"
#include "platform/Application.h"
#include "platform/Time.h"
#include "platform/input/Input.h"
#include "platform/render/DrawList.h"

namespace wyrm
{

void CRaycastTouch::TouchScreenButton()
{
    // A second finger on a phone is a pinch or a stray touch, not a swipe.
    if (Application::IsMobilePlatform() && TouchManager::GetTouchCount() != 1)
    {
        return;
    }
    const PointerState* primary = TouchManager::Primary();
    m_MouseDown = true;
    m_MouseDownTime = 0.0f;
    CEventManager::Queue<CEventPlayer_TouchScreen>();
    m_PointerId = primary != nullptr ? primary->m_Id : 0;
    m_MouseStartPos = primary != nullptr ? primary->m_Position : Vector2{};
    m_MouseCurrentPos = m_MouseStartPos;
}

void CRaycastTouch::OnPointerDown(const PointerEventData& data)
{
    (void)data;
    TouchScreenButton();
}

void CRaycastTouch::Update()
{
    if (!m_MouseDown)
    {
        return;
    }
    const PointerState* pointer = Input::Pointer(m_PointerId);
    if (pointer != nullptr)
    {
        m_MouseCurrentPos = pointer->m_Position;
    }
    if (pointer != nullptr && pointer->m_Down)
    {
        m_MouseDownTime += Time::UnscaledDeltaTime();
        return;
    }
    // Released this frame (or lost by the input): the swipe from press to release.
    m_MouseDown = false;
    m_MouseDownTime = 0.0f;
    const Vector3 release{(m_MouseCurrentPos.x - m_MouseStartPos.x) / DrawList::kReferenceRect.w,
                          (m_MouseCurrentPos.y - m_MouseStartPos.y) / DrawList::kReferenceRect.h,
                          0.0f};
    CEventManager::Queue<CEventPlayer_TouchReleased>(release);
}

}  // namespace wyrm
