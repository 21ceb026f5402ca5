#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <utility>

#include "platform/IInputSource.h"
#include "platform/Vector2.h"
#include "platform/input/InputScript.h"
#include "platform/input/ScriptedInputSource.h"

namespace wyrm
{

// Plays an input script inside the game's frames. It is the engine's input source for the run
// (Engine::SetInputSource): each frame's poll first starts the script's due steps, then delivers
// the frame's input. A step starts once the previous step's input has all been delivered and its
// wait is over; background, foreground, screenshot and log steps take no frame of their own.
// Object paths are looked up when their step starts.
//
// A step that cannot be carried out (no object at its path, a finger or key in the wrong state, a
// screenshot that could not be written) stops the script with "script:LINE: ..." in the log and
// asks the application to quit; the driver then exits with ExitCode().
//
// Window loop: lay the script over the device input (SetUnderlying(&deviceInput)), install the
// runner as the engine's input source, give it the screenshot hook, and keep running frames
// while HoldsBackground() even though the game is paused: the script's own wait must go on.
class ScriptRunner final : public IInputSource
{
public:
    static constexpr int kFailedExitCode = 3;
    static constexpr double kFramesPerSecond = 60.0;

    struct Hooks
    {
        // Background (true) and foreground (false); by default the running engine's SetPaused.
        std::function<void(bool paused)> m_SetPaused;
        // Writes the screen to the file; false when it could not. Without one (a run with no
        // renderer) the step is skipped with a warning.
        std::function<bool(const std::string& file)> m_Screenshot;
    };

    explicit ScriptRunner(InputScript script, Hooks hooks = {}, IInputSource* underlying = nullptr);

    // For drivers that open their window after loading the script.
    void SetHooks(Hooks hooks) { m_Hooks = std::move(hooks); }
    void SetUnderlying(IInputSource* underlying) { m_Source.SetUnderlying(underlying); }

    void PollFrame() override;

    // Every step has run and its input has been delivered.
    bool Finished() const;
    bool Failed() const { return m_Failure.has_value(); }
    // "script:LINE: message" of the step that stopped the script, or empty.
    const std::string& FailureMessage() const;
    int ExitCode() const { return Failed() ? kFailedExitCode : 0; }
    // The script has sent the game to the background and not yet brought it back.
    bool HoldsBackground() const { return m_Background; }

    ScriptedInputSource& Source() { return m_Source; }

private:
    // Starts the due steps of this frame.
    void Advance();
    bool WaitOver();
    void Run(const InputScriptStep& step);
    void RunPointerStep(const InputScriptStep& step);
    void RunKeyStep(const InputScriptStep& step);
    void RunPause(bool paused);
    void RunScreenshot(const InputScriptStep& step);
    std::optional<Vector2> Resolve(const InputScriptStep& step, const InputScriptTarget& target);
    bool FingerDown(int finger) const;
    void Fail(const InputScriptStep& step, const std::string& message);

    static int FramesFor(double seconds);

    InputScript m_Script;
    Hooks m_Hooks;
    ScriptedInputSource m_Source;
    std::size_t m_NextStep = 0;
    int m_WaitFrames = 0;
    double m_WaitSeconds = 0.0;
    bool m_Background = false;
    // Keys the script holds down (keydown without its keyup yet).
    std::set<EKey> m_HeldKeys;
    std::optional<std::string> m_Failure;
};

}  // namespace wyrm
