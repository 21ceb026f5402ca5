#pragma once

#include "platform/Component.h"
#include "platform/Vector2.h"

namespace wyrm
{

// The rectangle of a UI element, anchored to its parent's rectangle (the nearest ancestor with a
// RectTransform, or the 1080×1920 reference canvas). Anchors and pivot run from (0, 0) at the
// parent's top-left corner to (1, 1) at its bottom-right; with both anchors at one point the
// element has the size m_SizeDelta, with anchors apart it stretches and m_SizeDelta is added.
class RectTransform : public Component
{
public:
    Vector2 m_AnchorMin{0.5f, 0.5f};
    Vector2 m_AnchorMax{0.5f, 0.5f};
    Vector2 m_Pivot{0.5f, 0.5f};
    // Offset of the pivot from the anchors' reference point, in reference units.
    Vector2 m_AnchoredPosition;
    Vector2 m_SizeDelta{100.0f, 100.0f};

    // The element's rectangle in reference units.
    Rect ScreenRect() const;
    bool Contains(const Vector2& point) const { return ScreenRect().Contains(point); }

    // Fills the parent's rectangle, inset by the margins.
    void Stretch(float left = 0.0f, float top = 0.0f, float right = 0.0f, float bottom = 0.0f);
    // A fixed-size element whose pivot sits at `anchor` of the parent, moved by `offset`.
    void Place(const Vector2& anchor, const Vector2& size, const Vector2& offset = {},
               const Vector2& pivot = {0.5f, 0.5f});

    // The rectangle of the parent element that this one anchors to.
    Rect ParentRect() const;
};

}  // namespace wyrm
