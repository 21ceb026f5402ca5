#include "platform/ui/RectTransform.h"

#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "platform/render/DrawList.h"

namespace wyrm
{

Rect RectTransform::ParentRect() const
{
    for (const GameObject* up = Object().Parent(); up != nullptr; up = up->Parent())
    {
        if (const auto* parent = up->GetComponent<RectTransform>())
        {
            return parent->ScreenRect();
        }
    }
    return DrawList::kReferenceRect;
}

Rect RectTransform::ScreenRect() const
{
    const Rect parent = ParentRect();
    // Sizes and offsets are in the parent's units: a scaled ancestor scales them too. The
    // element's own scale then shrinks or grows it about its pivot (a pressed button, a pop-in).
    const GameObject* up = Object().Parent();
    const Vector3 inherited = up != nullptr ? up->GetTransform().WorldScale() : Vector3::One();
    const Vector3 own = GetTransform().LocalScale();
    const float left = parent.x + parent.w * m_AnchorMin.x;
    const float top = parent.y + parent.h * m_AnchorMin.y;
    const float right = parent.x + parent.w * m_AnchorMax.x;
    const float bottom = parent.y + parent.h * m_AnchorMax.y;
    const float w = (right - left + m_SizeDelta.x * inherited.x) * own.x;
    const float h = (bottom - top + m_SizeDelta.y * inherited.y) * own.y;
    // The anchors' reference point is where the pivot would sit with no offset.
    const float pivotX = left + (right - left) * m_Pivot.x + m_AnchoredPosition.x * inherited.x;
    const float pivotY = top + (bottom - top) * m_Pivot.y + m_AnchoredPosition.y * inherited.y;
    return {pivotX - w * m_Pivot.x, pivotY - h * m_Pivot.y, w, h};
}

void RectTransform::Stretch(float left, float top, float right, float bottom)
{
    m_AnchorMin = {0.0f, 0.0f};
    m_AnchorMax = {1.0f, 1.0f};
    m_Pivot = {0.5f, 0.5f};
    m_SizeDelta = {-(left + right), -(top + bottom)};
    m_AnchoredPosition = {(left - right) * 0.5f, (top - bottom) * 0.5f};
}

void RectTransform::Place(const Vector2& anchor, const Vector2& size, const Vector2& offset,
                          const Vector2& pivot)
{
    m_AnchorMin = anchor;
    m_AnchorMax = anchor;
    m_Pivot = pivot;
    m_SizeDelta = size;
    m_AnchoredPosition = offset;
}

}  // namespace wyrm
