/*
 * Turns the pointer states of each frame into one followed press with its drag flags and per-frame
 * movement, and answers static questions about touches. Update either follows the current press or
 * looks for a new one, never both in a frame. The press is tied to one pointer id until that
 * pointer lifts or disappears, whereas the static touch queries read the input directly and do not
 * depend on it.
 */
#include "board/TouchManager.h"

#include <cmath>

#include "platform/Application.h"
#include "platform/input/Input.h"
#include "platform/render/DrawList.h"

namespace wyrm
{
namespace
{
// On the screen this frame: held, or lifted during it.
bool IsTouch(const PointerState& pointer)
{
    return pointer.m_Down || pointer.m_ReleasedThisFrame;
}

bool HasTouchScreen()
{
    return Application::IsMobilePlatform();
}
}  // namespace

void TouchManager::Update()
{
    if (m_IsPressed)
    {
        FollowPress();
        return;
    }
    const PointerState* primary = Primary();
    // Only a pointer that went down this frame starts a press, so a finger that was merely resting
    // on the screen does not take over when the followed one lifts.
    if (primary != nullptr && primary->m_PressedThisFrame)
    {
        BeginPress(*primary);
    }
}

void TouchManager::BeginPress(const PointerState& pointer)
{
    // FollowPress divides by these sizes, so they must be set before the first followed frame. The
    // drag ratios need no reset here, as they start at zero and each release zeroes them.
    m_ScreenWidth = DrawList::kReferenceRect.w;
    m_ScreenHeight = DrawList::kReferenceRect.h;
    m_IsDragging = false;
    m_IsDraggingHorizontally = false;
    // A press lifted within its own frame is over already; it must not stay pressed.
    m_IsPressed = pointer.m_Down;
    m_PressPointerId = pointer.m_Id;
    m_StartPosX = m_LastPosX = pointer.m_Position.x;
    m_StartPosY = m_LastPosY = pointer.m_Position.y;
}

void TouchManager::FollowPress()
{
    // This runs before the last position is updated. A jump from x 100 to 260 leaves the flag
    // unset in that frame; the next one sees 160 > 150 and sets it. The flag then holds until
    // release, even if the finger returns to its start.
    if (std::fabs(m_LastPosX - m_StartPosX) > kDragPixels)
    {
        m_IsDraggingHorizontally = true;
    }
    if (std::fabs(m_LastPosY - m_StartPosY) > kDragPixels)
    {
        m_IsDragging = true;
    }
    const PointerState* pointer = Input::Pointer(m_PressPointerId);
    // A vanished pointer is taken to have stayed at its last position, which keeps the arithmetic
    // below valid.
    const Vector2 now = pointer != nullptr ? pointer->m_Position : Vector2{m_LastPosX, m_LastPosY};
    // The ratio needs the old position, so it is computed before that is overwritten: 108 pixels
    // to the right on a width of 1080 gives 0.1.
    m_DragRatioX = (now.x - m_LastPosX) / m_ScreenWidth;
    m_LastPosX = now.x;
    m_DragRatioY = (now.y - m_LastPosY) / m_ScreenHeight;
    m_LastPosY = now.y;
    // A release this frame, or one the input lost: the press is over either way.
    if (pointer == nullptr || !pointer->m_Down)
    {
        // Movement made in the frame of the release is discarded, so readers see no drag once the
        // press has ended.
        m_DragRatioX = 0.0f;
        m_DragRatioY = 0.0f;
        m_IsDragging = false;
        m_IsDraggingHorizontally = false;
        m_IsPressed = false;
    }
}

bool TouchManager::IsDragging()
{
    const TouchManager* manager = Instance();
    return manager != nullptr && manager->m_IsDragging;
}

bool TouchManager::IsDraggingHorizontally()
{
    const TouchManager* manager = Instance();
    return manager != nullptr && manager->m_IsDraggingHorizontally;
}

int TouchManager::GetTouchFingerID()
{
    if (!HasTouchScreen())
    {
        return -1;
    }
    // The last match wins, so this relies on the input listing its pointers from oldest to newest.
    int newest = -1;
    for (const PointerState& pointer : Input::Pointers())
    {
        if (IsTouch(pointer))
        {
            newest = pointer.m_Id;
        }
    }
    return newest;
}

Vector3 TouchManager::GetTouchPositionUsingID(int fingerID)
{
    // The id -1 that GetTouchFingerID gives for "no finger" falls through to the primary pointer
    // below, even on a touch screen.
    if (HasTouchScreen() && fingerID != -1)
    {
        const PointerState* touch = Input::Pointer(fingerID);
        return touch != nullptr && IsTouch(*touch)
                   ? Vector3{touch->m_Position.x, touch->m_Position.y, 0.0f}
                   : Vector3::Zero();
    }
    const PointerState* mouse = Primary();
    return mouse != nullptr ? Vector3{mouse->m_Position.x, mouse->m_Position.y, 0.0f}
                            : Vector3::Zero();
}

int TouchManager::GetTouchCount()
{
    if (!HasTouchScreen())
    {
        return 0;
    }
    int count = 0;
    for (const PointerState& pointer : Input::Pointers())
    {
        count += IsTouch(pointer) ? 1 : 0;
    }
    return count;
}

const PointerState* TouchManager::Primary()
{
    const PointerState* mouse = Input::Pointer(0);
    if (mouse != nullptr && IsTouch(*mouse))
    {
        return mouse;
    }
    for (const PointerState& pointer : Input::Pointers())
    {
        if (IsTouch(pointer))
        {
            return &pointer;
        }
    }
    // Reached only when nothing is pressed or just lifted: pointer 0 is then hovering, or null if
    // it does not exist.
    return mouse;
}

}  // namespace wyrm
