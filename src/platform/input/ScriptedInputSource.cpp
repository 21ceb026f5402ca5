/*
 * Keeps a queue with one list of actions per coming frame and plays the front list on each poll.
 * The press, move, key and text calls append to a list by frame number, and the gestures are built
 * from them. The object variants first turn a path into a point, then schedule the same gesture. A
 * poll starts the frame, through the underlying source or directly, before it writes the scheduled
 * actions into the shared Input state.
 */
#include "platform/input/ScriptedInputSource.h"

#include <algorithm>

#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/ui/RectTransform.h"

namespace wyrm
{
namespace
{
// Callers pass a step count of at least 1, which keeps the division valid. From 0 to 100 in 4
// steps gives 25, 50, 75 and 100: the start itself is not repeated.
Vector2 Between(const Vector2& from, const Vector2& to, int step, int steps)
{
    const float t = static_cast<float>(step) / static_cast<float>(steps);
    return from + (to - from) * t;
}
}  // namespace

// Negative frames count as 0. Growing the queue fills the gap with empty lists, so an action for
// frame 3 on an empty queue leaves 4 pending frames, the first three delivering nothing. Actions
// on one frame keep the order in which they were scheduled.
void ScriptedInputSource::Schedule(int frame, Action action)
{
    const auto index = static_cast<std::size_t>(std::max(frame, 0));
    if (m_Frames.size() <= index)
    {
        m_Frames.resize(index + 1);
    }
    m_Frames[index].push_back(std::move(action));
}

void ScriptedInputSource::SchedulePointer(int frame, Action::EKind kind, int finger,
                                          const Vector2& point)
{
    Action action;
    action.m_Kind = kind;
    action.m_Finger = finger;
    action.m_Point = point;
    Schedule(frame, std::move(action));
}

void ScriptedInputSource::Press(const Vector2& point, int finger, int frame)
{
    SchedulePointer(frame, Action::EKind::Press, finger, point);
}

void ScriptedInputSource::Move(const Vector2& point, int finger, int frame)
{
    SchedulePointer(frame, Action::EKind::Move, finger, point);
}

void ScriptedInputSource::Release(const Vector2& point, int finger, int frame)
{
    SchedulePointer(frame, Action::EKind::Release, finger, point);
}

void ScriptedInputSource::Release(int finger, int frame)
{
    // The point is left empty because the position is only looked up when the action is applied.
    SchedulePointer(frame, Action::EKind::ReleaseInPlace, finger, {});
}

void ScriptedInputSource::ScheduleKey(int frame, Action::EKind kind, EKey key)
{
    Action action;
    action.m_Kind = kind;
    action.m_Key = key;
    Schedule(frame, std::move(action));
}

void ScriptedInputSource::Key(EKey key, int frame)
{
    ScheduleKey(frame, Action::EKind::Key, key);
}

void ScriptedInputSource::KeyDown(EKey key, int frame)
{
    ScheduleKey(frame, Action::EKind::KeyDown, key);
}

void ScriptedInputSource::KeyUp(EKey key, int frame)
{
    ScheduleKey(frame, Action::EKind::KeyUp, key);
}

void ScriptedInputSource::Text(std::string text, int frame)
{
    Action action;
    action.m_Kind = Action::EKind::Text;
    action.m_Text = std::move(text);
    Schedule(frame, std::move(action));
}

// Gestures count from the next poll, not from the end of what is already queued. Two scheduled in
// a row would share frames, so a caller that wants them one after the other waits until
// PendingFrames() is 0.
int ScriptedInputSource::Tap(const Vector2& point, int finger)
{
    Press(point, finger, 0);
    Release(point, finger, 1);
    return 2;
}

int ScriptedInputSource::Drag(const Vector2& from, const Vector2& to, int moveFrames, int finger)
{
    Press(from, finger, 0);
    const int steps = std::max(moveFrames, 1);
    // With 15 move frames the press is on frame 0, the moves on 1 to 15 and the release on 16, 17
    // frames in all.
    for (int step = 1; step <= steps; ++step)
    {
        Move(Between(from, to, step, steps), finger, step);
    }
    Release(to, finger, steps + 1);
    return steps + 2;
}

int ScriptedInputSource::MoveOver(const Vector2& from, const Vector2& to, int moveFrames,
                                  int finger)
{
    const int steps = std::max(moveFrames, 1);
    for (int step = 1; step <= steps; ++step)
    {
        // There is no press to wait for, so the first move is already on frame 0: 15 steps fill
        // frames 0 to 14.
        Move(Between(from, to, step, steps), finger, step - 1);
    }
    return steps;
}

std::optional<Vector2> ScriptedInputSource::PointOf(const Scene& scene, std::string_view path,
                                                    std::string* problem)
{
    // Writes the reason only on failure; on success the caller's text stays as it was.
    auto fail = [&](const std::string& reason) -> std::optional<Vector2>
    {
        if (problem != nullptr)
        {
            *problem = reason;
        }
        return std::nullopt;
    };
    const GameObject* object = scene.Find(path);
    // An object marked destroyed may still be found, and is reported as missing.
    if (object == nullptr || object->IsDestroyed())
    {
        return fail("no object at path " + std::string(path));
    }
    if (!object->ActiveInHierarchy())
    {
        return fail("object " + std::string(path) + " is not active");
    }
    const auto* rect = object->GetComponent<RectTransform>();
    if (rect == nullptr)
    {
        return fail("object " + std::string(path) + " has no screen rectangle");
    }
    return rect->ScreenRect().Center();
}

bool ScriptedInputSource::TapObject(const Scene& scene, std::string_view path, int finger)
{
    const auto point = PointOf(scene, path);
    if (point)
    {
        Tap(*point, finger);
    }
    return point.has_value();
}

bool ScriptedInputSource::DragObject(const Scene& scene, std::string_view from, std::string_view to,
                                     int moveFrames, int finger)
{
    const auto start = PointOf(scene, from);
    const auto end = PointOf(scene, to);
    // Both ends must resolve before the press is scheduled, or the finger would go down with
    // nowhere to drag to.
    if (start && end)
    {
        Drag(*start, *end, moveFrames, finger);
    }
    return start && end;
}

void ScriptedInputSource::PollFrame()
{
    // Runs before the check for an empty schedule, so a frame is started even when nothing is left
    // to play.
    if (m_Underlying != nullptr)
    {
        m_Underlying->PollFrame();
    }
    else
    {
        Input::BeginFrame();
    }
    if (m_Frames.empty())
    {
        return;
    }
    // The list is moved out because pop_front destroys the queue's own copy. With it gone before
    // the actions are applied, frame 0 already means the following poll.
    const std::vector<Action> frame = std::move(m_Frames.front());
    m_Frames.pop_front();
    for (const Action& action : frame)
    {
        Apply(action);
    }
}

void ScriptedInputSource::Apply(const Action& action)
{
    switch (action.m_Kind)
    {
        case Action::EKind::Press:
            Input::PressPointer(action.m_Finger, action.m_Point);
            break;
        case Action::EKind::Move:
            Input::MovePointer(action.m_Finger, action.m_Point);
            break;
        case Action::EKind::Release:
            Input::ReleasePointer(action.m_Finger, action.m_Point);
            break;
        case Action::EKind::ReleaseInPlace:
            // Uses the position on the frame of delivery, so moves made since scheduling count.
            // Without a pointer for this finger nothing happens.
            if (const PointerState* pointer = Input::Pointer(action.m_Finger))
            {
                Input::ReleasePointer(action.m_Finger, pointer->m_Position);
            }
            break;
        case Action::EKind::Key:
            // Both calls fall in one frame, so no later KeyUp is needed.
            Input::PressKey(action.m_Key);
            Input::ReleaseKey(action.m_Key);
            break;
        case Action::EKind::KeyDown:
            Input::PressKey(action.m_Key);
            break;
        case Action::EKind::KeyUp:
            Input::ReleaseKey(action.m_Key);
            break;
        case Action::EKind::Text:
            Input::AddText(action.m_Text);
            break;
    }
}

}  // namespace wyrm
