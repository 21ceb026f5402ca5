#pragma once

#include <algorithm>
#include <string>

#include "platform/Engine.h"
#include "platform/Time.h"
#include "platform/input/EventSystem.h"
#include "platform/input/Input.h"
#include "platform/input/PointerEvents.h"
#include "platform/input/ScriptedInputSource.h"
#include "platform/render/DrawList.h"
#include "platform/render/SceneRenderer.h"
#include "platform/ui/RectTransform.h"

namespace wyrm
{

// A bare engine for widget tests: an event system fed by a scripted finger, elements placed by
// their rectangle inside the parent's (top-left corner and size), frames at 60 per second, and
// the frame's drawing read back.
class UiTestScene
{
public:
    static constexpr double kFrame = 1.0 / 60.0;

    UiTestScene()
    {
        Time::ResetStatics();
        Input::ResetStatics();
        m_Engine.SetInputSource(&m_Input);
        GetScene().CreateObject("EventSystem").AddComponent<EventSystem>();
    }
    ~UiTestScene()
    {
        Time::ResetStatics();
        Input::ResetStatics();
    }

    Scene& GetScene() { return m_Engine.GetScene(); }
    ScriptedInputSource& Finger() { return m_Input; }

    // Plays what is scheduled on the finger, then one more frame.
    void PlayInput() { Frames(m_Input.PendingFrames() + 1); }

    GameObject& Element(const std::string& name, const Rect& rect, GameObject* parent = nullptr)
    {
        GameObject& object = GetScene().CreateObject(name, parent);
        object.AddComponent<RectTransform>().Place({0.0f, 0.0f}, {rect.w, rect.h}, {rect.x, rect.y},
                                                   {0.0f, 0.0f});
        return object;
    }

    void Frames(int count, double seconds = kFrame)
    {
        for (int i = 0; i < count; ++i)
        {
            m_Engine.RunFrame(seconds);
        }
    }

    const DrawList& Draw()
    {
        SceneRenderer::BuildDrawList(GetScene(), m_DrawList);
        return m_DrawList;
    }

    // What the event system would pass for a finger at `at`, pressed on `pressed` and now over
    // `over`.
    static PointerEventData Pointer(const Vector2& at, GameObject* pressed, GameObject* over,
                                    bool dragging = false)
    {
        PointerEventData data;
        data.m_Position = at;
        data.m_PressPosition = at;
        data.m_PressObject = pressed;
        data.m_HoverObject = over;
        data.m_Dragging = dragging;
        return data;
    }

    // The bounds of every vertex painted since vertex `first`.
    Rect VertexBounds(std::size_t first = 0) const
    {
        const auto& vertices = m_DrawList.Vertices();
        if (first >= vertices.size())
        {
            return {};
        }
        float left = vertices[first].m_Position.x;
        float top = vertices[first].m_Position.y;
        float right = left;
        float bottom = top;
        for (std::size_t i = first; i < vertices.size(); ++i)
        {
            const Vector2& p = vertices[i].m_Position;
            left = std::min(left, p.x);
            right = std::max(right, p.x);
            top = std::min(top, p.y);
            bottom = std::max(bottom, p.y);
        }
        return {left, top, right - left, bottom - top};
    }

private:
    ScriptedInputSource m_Input;
    Engine m_Engine;
    DrawList m_DrawList;
};

}  // namespace wyrm
