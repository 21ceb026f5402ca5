#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Vector2.h"
#include "platform/input/Input.h"

namespace wyrm
{

// Where a pointer step acts: an object path (the centre of its on-screen rectangle, looked up
// when the step runs) or a screen point in reference units.
struct InputScriptTarget
{
    std::string m_Path;
    Vector2 m_Point;

    bool IsPath() const { return !m_Path.empty(); }
};

struct InputScriptStep
{
    enum class EKind
    {
        WaitSeconds,
        WaitFrames,
        Tap,
        Press,
        Move,
        Drag,
        Release,
        Key,
        KeyDown,
        KeyUp,
        Text,
        Background,
        Foreground,
        Screenshot,
        Log
    };

    EKind m_Kind = EKind::WaitFrames;
    int m_Line = 0;
    InputScriptTarget m_Target;
    InputScriptTarget m_To;
    // A release may name no target: the finger is lifted where it is.
    bool m_HasTarget = false;
    int m_Finger = 0;
    // Seconds of a wait, or of a move or drag ("over S seconds").
    double m_Seconds = 0.0;
    int m_Frames = 0;
    EKey m_Key = EKey::Other;
    // Typed text, screenshot file, log marker or the key's name as written.
    std::string m_Text;
};

// A plain-text input script, one step per line ('#' starts a comment; arguments with spaces go
// in double quotes, with \" and \\ inside):
//   wait 1.5 | wait 30f                    seconds of real frame time, or frames
//   tap TARGET [finger N]                  press, release on the next frame
//   press TARGET [finger N]                press and hold
//   move TARGET [over S] [finger N]        move a finger (held or hovering)
//   drag TARGET to TARGET [over S] [finger N]
//   release [TARGET] [finger N]
//   key KEY | keydown KEY | keyup KEY      press and let go within the frame, hold, let go
//   text "..." | background | foreground | screenshot FILE | log "marker"
// where TARGET is an object path or X,Y in reference units and KEY one of back, f3, f, g, n, r,
// s, t, tab, left, right. Parse errors read "script:LINE: message".
class InputScript
{
public:
    static constexpr std::size_t kMaxFileBytes = 1024 * 1024;
    static constexpr int kMaxFinger = 9;
    static constexpr double kDefaultMoveSeconds = 0.25;
    static constexpr double kMaxMoveSeconds = 3600.0;

    static std::optional<InputScript> Parse(std::string_view text, std::string& error);
    static std::optional<InputScript> Load(const std::filesystem::path& file, std::string& error);

    const std::vector<InputScriptStep>& Steps() const { return m_Steps; }

private:
    std::vector<InputScriptStep> m_Steps;
};

}  // namespace wyrm
