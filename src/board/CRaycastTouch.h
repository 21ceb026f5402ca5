#pragma once

#include "platform/Component.h"
#include "platform/Vector2.h"
#include "platform/input/PointerEvents.h"

namespace wyrm
{

// Sits on a full-screen touch element: a press on it (by one finger only, on a phone) raises
// CEventPlayer_TouchScreen, and the release of that press raises CEventPlayer_TouchReleased with
// the movement from press to release as fractions of the screen's width and height (z is 0).
// Screen positions are reference-canvas pixels, y down; the mouse and a phone's first finger
// are followed alike.
class CRaycastTouch : public Component, public IPointerDownHandler
{
public:
    bool m_MouseDown = false;
    Vector2 m_MouseStartPos;
    Vector2 m_MouseCurrentPos;
    // Seconds the current press has been held.
    float m_MouseDownTime = 0.0f;

    // What a press of the touch element does; also callable by other buttons.
    void TouchScreenButton();

    void OnPointerDown(const PointerEventData& data) override;
    void Update() override;

private:
    // The finger (or the mouse) whose press is followed.
    int m_PointerId = 0;
};

}  // namespace wyrm
