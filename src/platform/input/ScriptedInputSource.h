#pragma once

#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/IInputSource.h"
#include "platform/Vector2.h"
#include "platform/input/Input.h"

namespace wyrm
{

class Scene;

// Input played from a schedule instead of a device: presses, moves and releases of fingers at
// screen points (reference units), keys and typed text, each on a given frame counted from the
// next frame polled. Tests and input scripts drive the game through it, by screen point or by
// object path (the centre of the object's on-screen rectangle).
//
// With an underlying source (the window's device input) that source starts each frame and the
// scheduled input is added to the same frame; alone, it starts the frame itself.
class ScriptedInputSource final : public IInputSource
{
public:
    explicit ScriptedInputSource(IInputSource* underlying = nullptr) : m_Underlying(underlying) {}

    // The device input under the schedule; nothing to start each frame alone.
    void SetUnderlying(IInputSource* underlying) { m_Underlying = underlying; }

    // `frame` 0 is the next frame polled, 1 the one after, and so on.
    void Press(const Vector2& point, int finger = 0, int frame = 0);
    void Move(const Vector2& point, int finger = 0, int frame = 0);
    void Release(const Vector2& point, int finger = 0, int frame = 0);
    // Lifts the finger wherever it is on that frame.
    void Release(int finger = 0, int frame = 0);
    // Presses the key and lets go within that frame: pressed and held in it, up the next.
    void Key(EKey key, int frame = 0);
    // Holds the key from that frame until a KeyUp.
    void KeyDown(EKey key, int frame = 0);
    void KeyUp(EKey key, int frame = 0);
    void Text(std::string text, int frame = 0);

    // Gestures from the next frame polled; each answers how many frames it takes.
    // Press, then release one frame later.
    int Tap(const Vector2& point, int finger = 0);
    // Press at `from`, `moveFrames` (at least 1) even steps to `to`, release there a frame later.
    int Drag(const Vector2& from, const Vector2& to, int moveFrames, int finger = 0);
    // Moves a finger from `from` to `to` in `moveFrames` even steps, leaving it as it is.
    int MoveOver(const Vector2& from, const Vector2& to, int moveFrames, int finger = 0);

    // The centre of the on-screen rectangle of the active object at `path`; nothing (and, when
    // asked, the reason) when there is no such object, it is inactive or it has no rectangle.
    static std::optional<Vector2> PointOf(const Scene& scene, std::string_view path,
                                          std::string* problem = nullptr);
    // The same gestures by object path; false, with nothing scheduled, when PointOf fails.
    bool TapObject(const Scene& scene, std::string_view path, int finger = 0);
    bool DragObject(const Scene& scene, std::string_view from, std::string_view to, int moveFrames,
                    int finger = 0);

    // Frames still scheduled; 0 when everything has been played.
    int PendingFrames() const { return static_cast<int>(m_Frames.size()); }
    void Clear() { m_Frames.clear(); }

    void PollFrame() override;

private:
    struct Action
    {
        enum class EKind
        {
            Press,
            Move,
            Release,
            ReleaseInPlace,
            Key,
            KeyDown,
            KeyUp,
            Text
        };
        EKind m_Kind = EKind::Press;
        int m_Finger = 0;
        Vector2 m_Point;
        EKey m_Key = EKey::Other;
        std::string m_Text;
    };

    void Schedule(int frame, Action action);
    void SchedulePointer(int frame, Action::EKind kind, int finger, const Vector2& point);
    void ScheduleKey(int frame, Action::EKind kind, EKey key);
    static void Apply(const Action& action);

    IInputSource* m_Underlying;
    std::deque<std::vector<Action>> m_Frames;
};

}  // namespace wyrm
