#pragma once

#include "core/CSingleton.h"
#include "platform/Vector2.h"
#include "platform/Vector3.h"

namespace wyrm
{

struct PointerState;

// Follows the first finger (or the mouse) every frame: whether the
// current press has become a vertical or a horizontal drag (more than 150 pixels from where it
// started, judged on last frame's position, so a drag counts from the frame after it crossed),
// and how far it moved during the last frame as a fraction of the screen. It also answers which
// finger is the newest and where a given finger is, for dragons that follow a finger.
//
// Positions are pixels of the 1080×1920 reference canvas, y down, like every screen point of
// the game; the screen size is that canvas.
class TouchManager : public CSingleton<TouchManager>
{
public:
    static constexpr float kDragPixels = 150.0f;

    bool m_IsPressed = false;
    bool m_IsDragging = false;
    bool m_IsDraggingHorizontally = false;
    float m_StartPosX = 0.0f;
    float m_LastPosX = 0.0f;
    float m_StartPosY = 0.0f;
    float m_LastPosY = 0.0f;
    float m_DragRatioX = 0.0f;
    float m_DragRatioY = 0.0f;
    float m_ScreenWidth = 0.0f;
    float m_ScreenHeight = 0.0f;

    void Update() override;

    static bool IsDragging();
    static bool IsDraggingHorizontally();
    // −1 when no finger touches the screen (always so without a touch screen); otherwise the
    // finger id of the newest touch.
    static int GetTouchFingerID();
    // With a touch screen and a finger id: that finger's position, or (0, 0, 0) when no current
    // touch has it. Otherwise the mouse position.
    static Vector3 GetTouchPositionUsingID(int fingerID);

    // Fingers on the screen this frame (those lifted this frame included); 0 without a touch
    // screen.
    static int GetTouchCount();
    // The mouse or first finger this frame: pointer 0 while it is pressed (or just lifted),
    // else the oldest finger on the screen, else the hovering mouse; nothing when none is there.
    // Device inputs number touch fingers differently, so the first finger need not be id 0.
    static const PointerState* Primary();

private:
    void BeginPress(const PointerState& pointer);
    void FollowPress();

    // The pointer whose press is being followed.
    int m_PressPointerId = 0;
};

}  // namespace wyrm
