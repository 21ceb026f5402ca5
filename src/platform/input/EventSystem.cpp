/*
 * Turns the frame's pointer states into calls on the handlers of scene objects. Update copies the
 * pointer list and routes each pointer: dead references are dropped, a hit test finds the object
 * under it, one PointerEventData is filled, and then hover, press, move and release steps share
 * that data. What must survive between frames sits in one Finger record per pointer id, as
 * references checked against the scene before reuse. Input must already hold the frame's pointers
 * when Update runs.
 */
#include "platform/input/EventSystem.h"

#include <algorithm>

#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/input/Input.h"
#include "platform/render/SceneRenderer.h"
#include "platform/ui/Graphic.h"

namespace wyrm
{
namespace
{
// The first enabled component of the object that handles events of kind H.
template <class H>
H* HandlerOn(GameObject* object)
{
    // Lets Send pass on the null that HandlerObject gives when no ancestor handles H.
    if (object == nullptr)
    {
        return nullptr;
    }
    for (const auto& component : object->Components())
    {
        // A disabled component is skipped rather than ending the search, so a later component, or
        // an ancestor in HandlerObject, can take the event.
        if (component->IsActiveAndEnabled())
        {
            if (auto* handler = dynamic_cast<H*>(component.get()))
            {
                return handler;
            }
        }
    }
    return nullptr;
}

// The object itself or its nearest ancestor that handles events of kind H.
template <class H>
GameObject* HandlerObject(GameObject* object)
{
    for (GameObject* up = object; up != nullptr; up = up->Parent())
    {
        if (HandlerOn<H>(up) != nullptr)
        {
            return up;
        }
    }
    return nullptr;
}

// Reaches at most one handler, on this object alone; a null object or one without an enabled H is
// silently ignored.
template <class H, class Call>
void Send(GameObject* object, Call call)
{
    if (H* handler = HandlerOn<H>(object))
    {
        call(*handler);
    }
}

// Climbs first, so a press on a label inside a button reaches the button. The event stops at that
// nearest handler and goes no higher.
template <class H, class Call>
void SendToNearest(GameObject* object, Call call)
{
    Send<H>(HandlerObject<H>(object), call);
}
}  // namespace

GameObject* EventSystem::HitObject(const Scene& scene, const Vector2& point)
{
    std::vector<const Graphic*> painted;
    SceneRenderer::ForEachGraphic(scene,
                                  [&](const Graphic& graphic) { painted.push_back(&graphic); });
    // Later graphics paint over earlier ones, so the topmost is found from the end.
    for (auto it = painted.rbegin(); it != painted.rend(); ++it)
    {
        // A graphic that is not a raycast target lets the point through to whatever is painted
        // beneath it.
        if ((*it)->m_RaycastTarget && (*it)->HitTest(point))
        {
            return &(*it)->Object();
        }
    }
    return nullptr;
}

bool EventSystem::IsDragging(int pointerId) const
{
    return std::any_of(m_Fingers.begin(), m_Fingers.end(),
                       [&](const Finger& finger)
                       { return finger.m_Id == pointerId && finger.m_Dragging; });
}

void EventSystem::Update()
{
    // The callback is tested because calling an empty std::function throws. It runs before any
    // pointer handler of this frame.
    if (Input::KeyPressedThisFrame(EKey::Back) && m_OnBackKey)
    {
        m_OnBackKey();
    }
    // A copy: handlers run in between and must not pull the list from under the loop.
    const std::vector<PointerState> pointers = Input::Pointers();
    for (const PointerState& pointer : pointers)
    {
        Route(pointer);
    }
    // A held finger whose pointer vanished without a release (the input was reset) ends its
    // press here, without a click.
    for (Finger& finger : m_Fingers)
    {
        // Asks Input afresh instead of using the copy, so a reset made by a handler in the loop
        // above is noticed in the same frame.
        if (finger.m_Pressed && Input::Pointer(finger.m_Id) == nullptr)
        {
            // Reusing the last position makes the delta zero. ForgetDead has to precede MakeData,
            // which copies the press object without checking it.
            const PointerState gone{finger.m_Id, finger.m_LastPosition, false, false, true};
            ForgetDead(finger);
            PointerEventData data = MakeData(finger, gone, nullptr);
            Release(finger, nullptr, data);
            UpdateHover(finger, nullptr, data);
        }
    }
    // Erased only after the loops, which hold references into the list. An unpressed finger stays
    // while it hovers something, so those elements can still be told when it leaves.
    std::erase_if(m_Fingers, [](const Finger& finger)
                  { return !finger.m_Pressed && finger.m_Hovered.empty(); });
}

// The reference lasts only until m_Fingers next grows, since emplace_back may move the records.
EventSystem::Finger& EventSystem::FingerFor(int id)
{
    for (Finger& finger : m_Fingers)
    {
        if (finger.m_Id == id)
        {
            return finger;
        }
    }
    Finger& added = m_Fingers.emplace_back();
    added.m_Id = id;
    return added;
}

void EventSystem::Route(const PointerState& pointer)
{
    Finger& finger = FingerFor(pointer.m_Id);
    ForgetDead(finger);
    GameObject* hit = HitObject(Object().GetScene(), pointer.m_Position);
    PointerEventData data = MakeData(finger, pointer, hit);
    if (pointer.m_PressedThisFrame)
    {
        if (finger.m_Pressed)
        {
            // A second press without a release in between: the first one ends unclicked.
            Release(finger, nullptr, data);
        }
        // Hover goes first, so an element hears OnPointerEnter before OnPointerDown even when a
        // touch appears out of nowhere.
        UpdateHover(finger, hit, data);
        Press(finger, hit, data);
    }
    else if (pointer.m_Down || !pointer.m_ReleasedThisFrame)
    {
        // Serves held fingers and a mouse that merely hovers; only the held ones go on to Move.
        UpdateHover(finger, hit, data);
        if (finger.m_Pressed)
        {
            Move(finger, data);
        }
    }
    // Tested on its own, not as an else: a tap that goes down and up within one frame runs Press
    // above and then Release here, and can still click.
    if (pointer.m_ReleasedThisFrame)
    {
        if (finger.m_Pressed)
        {
            Release(finger, hit, data);
        }
        // A null hit gives an empty chain, so every element still remembered hears its exit, after
        // the up and click.
        UpdateHover(finger, nullptr, data);
    }
    // Written last because MakeData subtracts it to get the next frame's delta.
    finger.m_LastPosition = pointer.m_Position;
}

// The data was built before this press and still carries the previous press's position and object,
// so both are overwritten before the handler sees them.
void EventSystem::Press(Finger& finger, GameObject* hit, PointerEventData& data)
{
    finger.m_Pressed = true;
    finger.m_Dragging = false;
    finger.m_UpDelivered = false;
    finger.m_PressPosition = data.m_Position;
    finger.m_PressObject = RefTo(hit);
    finger.m_DragHandler = RefTo(HandlerObject<IDragHandler>(hit));
    data.m_PressPosition = data.m_Position;
    data.m_PressObject = hit;
    data.m_Dragging = false;
    SendToNearest<IPointerDownHandler>(hit, [&](auto& h) { h.OnPointerDown(data); });
}

void EventSystem::Move(Finger& finger, PointerEventData& data)
{
    GameObject* dragged = Live(finger.m_DragHandler);
    // Measures the straight distance from the press point, not the path travelled, and must exceed
    // the threshold: with 10, a distance of exactly 10 does not start a drag.
    if (!finger.m_Dragging && dragged != nullptr &&
        (data.m_Position - finger.m_PressPosition).Length() > m_DragThreshold)
    {
        finger.m_Dragging = true;
        data.m_Dragging = true;
        // The drag takes the press over from an element that does not drag itself.
        GameObject* upHandler = HandlerObject<IPointerUpHandler>(data.m_PressObject);
        // An element that handles both up and drag keeps its OnPointerUp until the real release.
        if (upHandler != nullptr && upHandler != dragged)
        {
            Send<IPointerUpHandler>(upHandler, [&](auto& h) { h.OnPointerUp(data); });
            // Keeps Release from sending a second OnPointerUp for the same press.
            finger.m_UpDelivered = true;
        }
        Send<IDragHandler>(dragged, [&](auto& h) { h.OnBeginDrag(data); });
    }
    // The starting frame can send OnDrag right after OnBeginDrag, with that frame's movement only.
    // Pressed at x 100 and seen at 106, then 112, the drag starts at distance 12 with a delta of
    // 6.
    if (finger.m_Dragging && dragged != nullptr && data.m_Delta != Vector2{})
    {
        Send<IDragHandler>(dragged, [&](auto& h) { h.OnDrag(data); });
    }
}

// Ends a press in a fixed order: up, then click or end of drag, then the state is cleared. A null
// hit means no click.
void EventSystem::Release(Finger& finger, GameObject* hit, PointerEventData& data)
{
    GameObject* pressed = data.m_PressObject;
    if (!finger.m_UpDelivered)
    {
        SendToNearest<IPointerUpHandler>(pressed, [&](auto& h) { h.OnPointerUp(data); });
    }
    if (!finger.m_Dragging)
    {
        GameObject* clicked = HandlerObject<IPointerClickHandler>(pressed);
        // Compares the click handlers, not the objects hit: pressing a button's icon and lifting
        // over its label still clicks. The null test keeps two missing handlers from counting as a
        // match.
        if (clicked != nullptr && clicked == HandlerObject<IPointerClickHandler>(hit))
        {
            Send<IPointerClickHandler>(clicked, [&](auto& h) { h.OnPointerClick(data); });
        }
    }
    else
    {
        Send<IDragHandler>(Live(finger.m_DragHandler), [&](auto& h) { h.OnEndDrag(data); });
    }
    finger.m_Pressed = false;
    finger.m_Dragging = false;
    finger.m_PressObject = {};
    finger.m_DragHandler = {};
}

// Compares the old and new ancestor chains. Moving from C in B in A to D in A sends exits to C and
// B, then an enter to D; A hears nothing.
void EventSystem::UpdateHover(Finger& finger, GameObject* hit, const PointerEventData& data)
{
    std::vector<ObjectRef> chain;
    for (GameObject* up = hit; up != nullptr; up = up->Parent())
    {
        chain.push_back(RefTo(up));
    }
    auto contains = [](const std::vector<ObjectRef>& refs, const ObjectRef& ref)
    {
        return std::any_of(refs.begin(), refs.end(),
                           [&](const ObjectRef& r)
                           { return r.m_Object == ref.m_Object && r.m_Id == ref.m_Id; });
    };
    // Elements left and entered, each from the deepest up to the ancestor both share.
    for (const ObjectRef& old : finger.m_Hovered)
    {
        if (!contains(chain, old))
        {
            Send<IPointerExitHandler>(old.m_Object, [&](auto& h) { h.OnPointerExit(data); });
        }
    }
    for (const ObjectRef& now : chain)
    {
        if (!contains(finger.m_Hovered, now))
        {
            Send<IPointerEnterHandler>(now.m_Object, [&](auto& h) { h.OnPointerEnter(data); });
        }
    }
    // Replaced only after both loops, since the second still compares against the old chain.
    finger.m_Hovered = std::move(chain);
}

// Compares addresses with the scene's own objects and never reads through the stored pointer
// before it matches. A dead reference is emptied on the way; an object marked destroyed counts as
// dead although still listed.
GameObject* EventSystem::Live(ObjectRef& ref) const
{
    if (ref.m_Object == nullptr)
    {
        return nullptr;
    }
    for (const auto& object : Object().GetScene().Objects())
    {
        if (object.get() == ref.m_Object && object->Id() == ref.m_Id && !object->IsDestroyed())
        {
            return ref.m_Object;
        }
    }
    ref = {};
    return nullptr;
}

// The first two results are ignored: the calls are made for their side effect of emptying dead
// references.
void EventSystem::ForgetDead(Finger& finger) const
{
    Live(finger.m_PressObject);
    Live(finger.m_DragHandler);
    std::erase_if(finger.m_Hovered, [this](ObjectRef& ref) { return Live(ref) == nullptr; });
}

PointerEventData EventSystem::MakeData(const Finger& finger, const PointerState& pointer,
                                       GameObject* hit) const
{
    PointerEventData data;
    data.m_PointerId = pointer.m_Id;
    data.m_Position = pointer.m_Position;
    data.m_PressPosition = finger.m_PressPosition;
    // Movement only counts while pressed; the press frame itself has none.
    data.m_Delta = finger.m_Pressed ? pointer.m_Position - finger.m_LastPosition : Vector2{};
    data.m_PressObject = finger.m_PressObject.m_Object;
    data.m_HoverObject = hit;
    data.m_Dragging = finger.m_Dragging;
    return data;
}

// Null becomes an empty reference, which Live answers with null.
EventSystem::ObjectRef EventSystem::RefTo(GameObject* object)
{
    return object != nullptr ? ObjectRef{object, object->Id()} : ObjectRef{};
}

}  // namespace wyrm
