#pragma once

#include "platform/Color.h"
#include "platform/Component.h"
#include "platform/Vector2.h"

namespace wyrm
{

class DrawList;
class RectTransform;

// Anything that paints itself: UI widgets and the procedural pictures of the game. The scene
// renderer visits graphics in hierarchy order (parents before children, siblings in order), so
// later ones paint over earlier ones; pointer hit-testing visits them in the reverse order.
class Graphic : public Component
{
public:
    Color m_Color;
    // Whether the element catches the pointer (blocks what lies beneath it).
    bool m_RaycastTarget = true;

    // Adds the element's drawing for this frame.
    virtual void Draw(DrawList& drawList) const = 0;
    // Called after the element's children were drawn (a scroll list ends its clip here).
    virtual void DrawAfterChildren(DrawList& drawList) const { (void)drawList; }
    // Whether a pointer at this reference point hits the element; by default its rectangle.
    virtual bool HitTest(const Vector2& point) const;

    // The element's RectTransform on the same object, or nothing.
    const RectTransform* Layout() const;
};

}  // namespace wyrm
