#pragma once

#include "platform/Vector2.h"

namespace wyrm
{

class GameObject;

// What a UI element learns about a pointer event.
struct PointerEventData
{
    int m_PointerId = 0;
    Vector2 m_Position;
    Vector2 m_PressPosition;
    Vector2 m_Delta;
    // The element the press began on, and the one under the pointer now.
    GameObject* m_PressObject = nullptr;
    GameObject* m_HoverObject = nullptr;
    bool m_Dragging = false;
};

// A component implements the interfaces of the pointer events it wants; the event system calls
// the first component that does, on the element hit or on its nearest ancestor.
class IPointerDownHandler
{
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEventData& data) = 0;
};

class IPointerUpHandler
{
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEventData& data) = 0;
};

// Released on the element the press began on, without a drag.
class IPointerClickHandler
{
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEventData& data) = 0;
};

class IPointerEnterHandler
{
public:
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(const PointerEventData& data) = 0;
};

class IPointerExitHandler
{
public:
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(const PointerEventData& data) = 0;
};

// Drags begin when the pointer has moved past the drag threshold from where it was pressed.
class IDragHandler
{
public:
    virtual ~IDragHandler() = default;
    virtual void OnBeginDrag(const PointerEventData& data) = 0;
    virtual void OnDrag(const PointerEventData& data) = 0;
    virtual void OnEndDrag(const PointerEventData& data) = 0;
};

}  // namespace wyrm
