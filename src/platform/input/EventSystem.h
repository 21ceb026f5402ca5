#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/Component.h"
#include "platform/input/PointerEvents.h"

namespace wyrm
{

class Scene;
struct PointerState;

// Routes the frame's raw pointers (Input::Pointers) to the UI elements under them. Each finger
// (the mouse is finger 0) keeps its own press, drag and hover state:
// - press: the topmost raycast-target graphic under the finger is the element hit; the down goes
//   to the first enabled IPointerDownHandler on it or on its nearest ancestor that has one;
// - drag: once the finger is more than m_DragThreshold reference units from where it pressed, the
//   nearest IDragHandler of the pressed element hears OnBeginDrag, OnDrag on every later move
//   and OnEndDrag at the release. A press with no drag handler never drags, so a finger that
//   wobbles on a plain button still clicks. When a drag is taken over by a different element
//   (a button inside a scroll list), the pressed element hears its OnPointerUp at once;
// - release: OnPointerUp to the element the press began on, OnPointerClick to it only when the
//   finger is still over it and no drag happened;
// - enter and exit follow the element under each finger through the hierarchy, also while
//   another element is being dragged; lifting a finger leaves the elements it was over.
// Pressed, dragged and hovered elements are remembered by object and id, so an element destroyed
// in mid-press simply stops hearing events.
//
// The scene builder creates it as the first component of the scene, so its Update runs before
// every other component reads the frame's events.
class EventSystem : public Component
{
public:
    // How far (reference units) a pressed finger travels before the press becomes a drag.
    float m_DragThreshold = 10.0f;
    // The back key (Escape, Android back) this frame; the scene builder connects the game's
    // reaction, which lives above the engine.
    std::function<void()> m_OnBackKey;

    void Update() override;

    // The topmost raycast-target object at this reference point, or nothing.
    static GameObject* HitObject(const Scene& scene, const Vector2& point);
    // Whether the finger is currently dragging an element.
    bool IsDragging(int pointerId) const;

private:
    // An object remembered across frames: the id guards against a freed address being reused.
    struct ObjectRef
    {
        GameObject* m_Object = nullptr;
        std::uint64_t m_Id = 0;
    };

    struct Finger
    {
        int m_Id = 0;
        bool m_Pressed = false;
        bool m_Dragging = false;
        // The pressed element already heard OnPointerUp: a drag took the press over.
        bool m_UpDelivered = false;
        Vector2 m_PressPosition;
        Vector2 m_LastPosition;
        ObjectRef m_PressObject;           // the element the press began on
        ObjectRef m_DragHandler;           // its nearest IDragHandler, fixed at the press
        std::vector<ObjectRef> m_Hovered;  // the object under the finger and its ancestors
    };

    Finger& FingerFor(int id);
    void Route(const PointerState& pointer);
    void Press(Finger& finger, GameObject* hit, PointerEventData& data);
    void Move(Finger& finger, PointerEventData& data);
    void Release(Finger& finger, GameObject* hit, PointerEventData& data);
    void UpdateHover(Finger& finger, GameObject* hit, const PointerEventData& data);
    GameObject* Live(ObjectRef& ref) const;
    void ForgetDead(Finger& finger) const;
    PointerEventData MakeData(const Finger& finger, const PointerState& pointer,
                              GameObject* hit) const;

    static ObjectRef RefTo(GameObject* object);

    std::vector<Finger> m_Fingers;
};

}  // namespace wyrm
