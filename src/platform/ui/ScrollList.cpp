/*
 * Turns drags and frame updates into movement of a content element inside a viewport. A drag
 * records where it began and places the content relative to that; Update measures the speed
 * meanwhile, and after release hands over to Coast, which springs back or glides on. The scroll
 * offset is not stored as state of its own: it is read back from the two layouts' rectangles and
 * changed by shifting the content's anchored position. Draw opens a clip that DrawAfterChildren
 * has to close.
 */
#include "platform/ui/ScrollList.h"

#include <algorithm>
#include <cmath>

#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/render/DrawList.h"
#include "platform/ui/RectTransform.h"

namespace wyrm
{
namespace
{
// Below this speed (reference units per second) coasting stops.
constexpr float kStopSpeed = 1.0f;
// Springing back ends when this close to the end.
constexpr float kSettleDistance = 0.5f;
// How quickly the measured drag speed follows the finger.
constexpr float kVelocityFollow = 10.0f;

// How far content pulled `over` past an end shows: less and less the further it is pulled.
float RubberBand(float over, float viewLength)
{
    if (!(viewLength > 0.0f))
    {
        return 0.0f;
    }
    // The result approaches viewLength but never reaches it. In a view of 1000, a pull of 200
    // shows about 99 and a pull of 1000 about 355.
    const float shown = (1.0f - 1.0f / (std::fabs(over) * 0.55f / viewLength + 1.0f)) * viewLength;
    return std::copysign(shown, over);
}

// A critically damped spring from `current` towards `target` that takes about `smoothTime`.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt)
{
    const float omega = 2.0f / std::max(0.0001f, smoothTime);
    const float x = omega * dt;
    // Approximates exp(-x). It stays between 0 and 1 for x of 0 or more, so a long frame cannot
    // make the spring blow up.
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * decay;
    float next = target + (change + temp) * decay;
    // Never past the target.
    if ((target - current > 0.0f) == (next > target))
    {
        // Dropping the speed here keeps the spring from swinging out on the other side in the next
        // frame.
        next = target;
        velocity = 0.0f;
    }
    return next;
}
}  // namespace

bool ScrollList::ClipsAway(const GameObject& object, const Vector2& point)
{
    // The climb starts at the parent, so a list's own viewport does not count against the list
    // itself. With nested lists, one viewport that misses the point is enough.
    for (const GameObject* up = object.Parent(); up != nullptr; up = up->Parent())
    {
        const ScrollList* list = up->GetComponent<ScrollList>();
        const RectTransform* layout = up->GetComponent<RectTransform>();
        if (list != nullptr && layout != nullptr && list->IsActiveAndEnabled() &&
            !layout->Contains(point))
        {
            return true;
        }
    }
    return false;
}

RectTransform* ScrollList::Content() const
{
    if (m_Content != nullptr)
    {
        return m_Content;
    }
    // Looked up afresh on each call, so without m_Content the order of the children decides which
    // one scrolls.
    for (const GameObject* child : Object().Children())
    {
        if (auto* layout = child->GetComponent<RectTransform>())
        {
            return layout;
        }
    }
    return nullptr;
}

float ScrollList::Along(const Vector2& v) const
{
    return m_Axis == EScrollAxis::Vertical ? v.y : v.x;
}

float ScrollList::ViewportLength() const
{
    const RectTransform* layout = Layout();
    if (layout == nullptr)
    {
        return 0.0f;
    }
    const Rect view = layout->ScreenRect();
    return m_Axis == EScrollAxis::Vertical ? view.h : view.w;
}

float ScrollList::ScrollOffset() const
{
    const RectTransform* layout = Layout();
    const RectTransform* content = Content();
    if (layout == nullptr || content == nullptr)
    {
        return 0.0f;
    }
    const Rect view = layout->ScreenRect();
    const Rect moving = content->ScreenRect();
    // Content whose top lies 300 above the viewport's top gives an offset of 300.
    return Along({view.x - moving.x, view.y - moving.y});
}

float ScrollList::ScrollRange() const
{
    const RectTransform* content = Content();
    if (content == nullptr)
    {
        return 0.0f;
    }
    const Rect moving = content->ScreenRect();
    const float length = m_Axis == EScrollAxis::Vertical ? moving.h : moving.w;
    const float range = length - ViewportLength();
    // Content of 2400 in a viewport of 1600 can scroll 800; content shorter than the viewport
    // cannot scroll at all.
    return std::isfinite(range) ? std::max(0.0f, range) : 0.0f;
}

void ScrollList::SetScrollOffset(float offset)
{
    RectTransform* content = Content();
    if (content == nullptr || !std::isfinite(offset))
    {
        return;
    }
    // A larger offset means content further up or left, hence current minus wanted: going from 100
    // to 250 moves the content by -150.
    const float move = ScrollOffset() - offset;
    if (m_Axis == EScrollAxis::Vertical)
    {
        content->m_AnchoredPosition.y += move;
    }
    else
    {
        content->m_AnchoredPosition.x += move;
    }
}

float ScrollList::Overshoot(float offset) const
{
    if (offset < 0.0f)
    {
        return offset;
    }
    const float range = ScrollRange();
    return offset > range ? offset - range : 0.0f;
}

void ScrollList::ScrollTo(float normalised)
{
    const float t = std::isfinite(normalised) ? std::clamp(normalised, 0.0f, 1.0f) : 0.0f;
    m_Velocity = 0.0f;
    SetScrollOffset(ScrollRange() * t);
    // Keeps the jump from being measured as drag speed by the next Update.
    m_LastOffset = ScrollOffset();
}

float ScrollList::NormalisedPosition() const
{
    const float range = ScrollRange();
    return range > 0.0f ? std::clamp(ScrollOffset() / range, 0.0f, 1.0f) : 0.0f;
}

void ScrollList::OnBeginDrag(const PointerEventData& data)
{
    m_Dragging = true;
    m_Velocity = 0.0f;
    // OnDrag works from these two starting values rather than from the previous event, so rounding
    // does not add up and the rubber band is applied to the whole pull, not on top of itself.
    m_DragStartOffset = ScrollOffset();
    m_DragStartPointer = Along(data.m_Position);
    m_LastOffset = m_DragStartOffset;
}

void ScrollList::OnDrag(const PointerEventData& data)
{
    if (!m_Dragging)
    {
        return;
    }
    // The content moves with the finger: dragging up scrolls on towards the end.
    const float wanted = m_DragStartOffset - (Along(data.m_Position) - m_DragStartPointer);
    // Only the part past the end is softened. With a range of 800 and a viewport of 1000, a wanted
    // offset of 900 splits into 800 and 100, and shows as about 852.
    const float over = Overshoot(wanted);
    SetScrollOffset(wanted - over + RubberBand(over, ViewportLength()));
}

void ScrollList::OnEndDrag(const PointerEventData& data)
{
    (void)data;
    // m_Velocity is kept on purpose: it is what Coast carries on with.
    m_Dragging = false;
}

void ScrollList::OnDisable()
{
    m_Dragging = false;
    m_Velocity = 0.0f;
}

void ScrollList::Update()
{
    const float dt = Time::UnscaledDeltaTime();
    const float offset = ScrollOffset();
    if (m_Dragging)
    {
        // A frame without elapsed time would divide by zero.
        if (dt > 0.0f)
        {
            const float measured = (offset - m_LastOffset) / dt;
            // Smooths out jittery events: at 60 frames per second each frame closes about a sixth
            // of the gap. The cap at 1 stops a long frame from overshooting the measured speed.
            m_Velocity += (measured - m_Velocity) * std::min(1.0f, dt * kVelocityFollow);
        }
    }
    else
    {
        Coast(dt);
    }
    m_LastOffset = ScrollOffset();
}

void ScrollList::Coast(float dt)
{
    const float offset = ScrollOffset();
    const float over = Overshoot(offset);
    // Springing back comes before the inertia check, so a list without inertia still returns from
    // past its end.
    if (over != 0.0f)
    {
        const float end = offset - over;
        float next = SmoothDamp(offset, end, m_Velocity, m_Elasticity, dt);
        if (std::fabs(next - end) < kSettleDistance)
        {
            next = end;
            m_Velocity = 0.0f;
        }
        SetScrollOffset(next);
        return;
    }
    if (!m_Inertia)
    {
        m_Velocity = 0.0f;
        return;
    }
    // Raising the rate to dt makes the slowdown independent of the frame rate: at 0.135, a speed
    // of 1000 is 135 after one second, however many frames that took.
    m_Velocity *= std::pow(std::clamp(m_DecelerationRate, 0.0f, 1.0f), dt);
    if (std::fabs(m_Velocity) < kStopSpeed || !std::isfinite(m_Velocity))
    {
        m_Velocity = 0.0f;
        return;
    }
    // This may carry the content past an end; the next frame then takes the spring branch with the
    // remaining speed.
    SetScrollOffset(offset + m_Velocity * dt);
}

void ScrollList::Draw(DrawList& drawList) const
{
    // A collapsed viewport shows nothing of the content.
    drawList.PushClip(DrawRect().value_or(Rect{}));
}

void ScrollList::DrawAfterChildren(DrawList& drawList) const
{
    drawList.PopClip();
}

}  // namespace wyrm
