#pragma once

#include "platform/input/PointerEvents.h"
#include "platform/ui/Widget.h"

namespace wyrm
{

class RectTransform;

enum class EScrollAxis
{
    Vertical,
    Horizontal
};

// A scrolling viewport (shop rows, the rank road, settings). Its own rectangle is the viewport;
// m_Content (by default the first child with a layout) is the longer element that moves inside
// it. Everything drawn between this graphic and the end of its children is clipped to the
// viewport, and items outside it do not catch the pointer. It paints nothing itself: a Panel
// added to the same object before it gives the list a background.
//
// A drag moves the content with the finger along m_Axis; pulled past either end it follows ever
// more stiffly (a rubber band) and springs back within about m_Elasticity seconds once let go.
// Let go while moving, it coasts on with a speed that keeps m_DecelerationRate of itself per
// second until it stops. Scrolling runs in real time, so lists still move while the game is
// slowed or paused.
//
// Positions are normalised: 0 shows the start (the top, or the left end), 1 the end. A button in
// the list that the finger starts dragging is released without a click by the event system.
class ScrollList : public Widget, public IDragHandler
{
public:
    EScrollAxis m_Axis = EScrollAxis::Vertical;
    RectTransform* m_Content = nullptr;
    bool m_Inertia = true;
    float m_DecelerationRate = 0.135f;
    float m_Elasticity = 0.1f;

    // Jumps there at once and stops any coasting; values are clamped to 0..1.
    void ScrollTo(float normalised);
    float NormalisedPosition() const;
    // How far the content is scrolled from the start, in reference units (negative or beyond
    // ScrollRange while pulled past an end), and how far it can scroll.
    float ScrollOffset() const;
    float ScrollRange() const;
    // Reference units per second along the axis, positive towards the end.
    float Velocity() const { return m_Velocity; }
    bool IsDragging() const { return m_Dragging; }

    void OnBeginDrag(const PointerEventData& data) override;
    void OnDrag(const PointerEventData& data) override;
    void OnEndDrag(const PointerEventData& data) override;

    void Update() override;
    void OnDisable() override;

    void Draw(DrawList& drawList) const override;
    void DrawAfterChildren(DrawList& drawList) const override;

    // Whether a scroll list around the object hides this point (it lies outside the viewport of
    // an enclosing, live scroll list).
    static bool ClipsAway(const GameObject& object, const Vector2& point);

private:
    RectTransform* Content() const;
    float Along(const Vector2& v) const;
    float ViewportLength() const;
    void SetScrollOffset(float offset);
    // How far an offset lies past the ends (negative before the start), or 0.
    float Overshoot(float offset) const;
    void Coast(float dt);

    bool m_Dragging = false;
    float m_Velocity = 0.0f;
    float m_DragStartOffset = 0.0f;
    float m_DragStartPointer = 0.0f;
    float m_LastOffset = 0.0f;
};

}  // namespace wyrm
