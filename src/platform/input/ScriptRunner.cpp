/*
 * Walks the steps of an input script and turns each into scheduled input, a wait, a pause change,
 * a screenshot or a log line. A poll first counts down the wait, then starts steps while the
 * schedule is empty, until one takes up the frame, and after that lets the source deliver. Pointer
 * and key steps are checked against the current finger and held-key state before they schedule
 * anything. A failure is stored, and from then on no further step starts.
 */
#include "platform/input/ScriptRunner.h"

#include <algorithm>
#include <cmath>

#include "platform/Application.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/Time.h"
#include "platform/input/Input.h"

namespace wyrm
{
namespace
{
using EKind = InputScriptStep::EKind;

// Frame times are float seconds; a wait of 1.5 s at 1/60 s frames must end on frame 90.
constexpr double kWaitTolerance = 1e-6;

// Whether the step occupies this frame, so that the next one starts on a later frame.
bool TakesFrames(const InputScriptStep& step)
{
    // Steps that answer false chain within one poll: a log step and the tap after it start in the
    // same frame. A zero wait takes no frame either.
    switch (step.m_Kind)
    {
        case EKind::Background:
        case EKind::Foreground:
        case EKind::Screenshot:
        case EKind::Log:
            return false;
        case EKind::WaitFrames:
            return step.m_Frames > 0;
        case EKind::WaitSeconds:
            return step.m_Seconds > kWaitTolerance;
        default:
            return true;
    }
}
}  // namespace

ScriptRunner::ScriptRunner(InputScript script, Hooks hooks, IInputSource* underlying)
    : m_Script(std::move(script)), m_Hooks(std::move(hooks)), m_Source(underlying)
{
}

// Advance comes first so that input it schedules for frame 0 is delivered in this same poll. The
// source is polled even after a failure, because it also starts the frame's input.
void ScriptRunner::PollFrame()
{
    if (!Failed())
    {
        Advance();
    }
    m_Source.PollFrame();
}

// A script that ends in a wait is not finished until the wait has run out. After a failure before
// the last step this stays false, so drivers must look at Failed() too.
bool ScriptRunner::Finished() const
{
    return m_NextStep >= m_Script.Steps().size() && m_Source.PendingFrames() == 0 &&
           m_WaitFrames == 0 && m_WaitSeconds <= kWaitTolerance;
}

const std::string& ScriptRunner::FailureMessage() const
{
    static const std::string none;
    return m_Failure ? *m_Failure : none;
}

bool ScriptRunner::WaitOver()
{
    // A wait of 3 set on poll N drops to 2 and 1 on the next two polls and reaches 0 on poll N+3,
    // where the next step may start.
    if (m_WaitFrames > 0 && --m_WaitFrames > 0)
    {
        return false;
    }
    if (m_WaitSeconds > kWaitTolerance)
    {
        m_WaitSeconds -= Time::UnscaledDeltaTime();
        if (m_WaitSeconds > kWaitTolerance)
        {
            return false;
        }
    }
    m_WaitSeconds = 0.0;
    return true;
}

void ScriptRunner::Advance()
{
    if (!WaitOver())
    {
        return;
    }
    const auto& steps = m_Script.Steps();
    // A tap started on poll N releases on N+1, and the step after it starts on N+2. Failed() is
    // checked for steps that take no frame, such as a screenshot, as the loop would otherwise run
    // on past them.
    while (m_NextStep < steps.size() && m_Source.PendingFrames() == 0 && !Failed())
    {
        const InputScriptStep& step = steps[m_NextStep++];
        Run(step);
        if (TakesFrames(step))
        {
            return;
        }
    }
}

void ScriptRunner::Run(const InputScriptStep& step)
{
    switch (step.m_Kind)
    {
        case EKind::WaitSeconds:
            m_WaitSeconds = step.m_Seconds;
            break;
        case EKind::WaitFrames:
            m_WaitFrames = step.m_Frames;
            break;
        case EKind::Key:
        case EKind::KeyDown:
        case EKind::KeyUp:
            RunKeyStep(step);
            break;
        case EKind::Text:
            m_Source.Text(step.m_Text);
            break;
        case EKind::Background:
        case EKind::Foreground:
            RunPause(step.m_Kind == EKind::Background);
            break;
        case EKind::Screenshot:
            RunScreenshot(step);
            break;
        case EKind::Log:
            Log::Info("[Script] " + step.m_Text);
            break;
        default:
            RunPointerStep(step);
            break;
    }
}

void ScriptRunner::RunPointerStep(const InputScriptStep& step)
{
    const int finger = step.m_Finger;
    const bool down = FingerDown(finger);
    const bool needsUp =
        step.m_Kind == EKind::Tap || step.m_Kind == EKind::Press || step.m_Kind == EKind::Drag;
    if (needsUp && down)
    {
        return Fail(step, "finger " + std::to_string(finger) + " is already pressed");
    }
    if (step.m_Kind == EKind::Release && !down)
    {
        return Fail(step, "finger " + std::to_string(finger) + " is not pressed");
    }
    if (step.m_Kind == EKind::Release && !step.m_HasTarget)
    {
        return m_Source.Release(finger);
    }
    const auto point = Resolve(step, step.m_Target);
    if (!point)
    {
        return;
    }
    switch (step.m_Kind)
    {
        case EKind::Tap:
            m_Source.Tap(*point, finger);
            break;
        case EKind::Press:
            m_Source.Press(*point, finger);
            break;
        case EKind::Release:
            m_Source.Release(*point, finger);
            break;
        case EKind::Move:
        {
            // A finger that Input does not know has no start position, so every move then lands on
            // the target itself.
            const PointerState* pointer = Input::Pointer(finger);
            const Vector2 from = pointer != nullptr ? pointer->m_Position : *point;
            m_Source.MoveOver(from, *point, FramesFor(step.m_Seconds), finger);
            break;
        }
        default:
            // Both ends are resolved before anything is scheduled, so a missing second object
            // leaves the finger unpressed.
            if (const auto to = Resolve(step, step.m_To))
            {
                m_Source.Drag(*point, *to, FramesFor(step.m_Seconds), finger);
            }
            break;
    }
}

// Checks m_HeldKeys, not Input, so only the script's own keydown steps count as holding. A plain
// key step is not recorded there because it lets go within its frame.
void ScriptRunner::RunKeyStep(const InputScriptStep& step)
{
    const bool held = m_HeldKeys.contains(step.m_Key);
    if (step.m_Kind == EKind::KeyUp)
    {
        if (!held)
        {
            return Fail(step, "key " + step.m_Text + " is not held");
        }
        m_HeldKeys.erase(step.m_Key);
        return m_Source.KeyUp(step.m_Key);
    }
    if (held)
    {
        return Fail(step, "key " + step.m_Text + " is already held");
    }
    if (step.m_Kind == EKind::KeyDown)
    {
        m_HeldKeys.insert(step.m_Key);
        return m_Source.KeyDown(step.m_Key);
    }
    m_Source.Key(step.m_Key);
}

void ScriptRunner::RunPause(bool paused)
{
    // Set even when neither a hook nor an engine takes the call, so HoldsBackground() follows the
    // script alone.
    m_Background = paused;
    if (m_Hooks.m_SetPaused)
    {
        m_Hooks.m_SetPaused(paused);
    }
    else if (Engine* engine = Engine::Current())
    {
        engine->SetPaused(paused);
    }
}

void ScriptRunner::RunScreenshot(const InputScriptStep& step)
{
    if (!m_Hooks.m_Screenshot)
    {
        Log::Warning("script:" + std::to_string(step.m_Line) +
                     ": this run draws nothing, no screenshot for " + step.m_Text);
        return;
    }
    if (!m_Hooks.m_Screenshot(step.m_Text))
    {
        Fail(step, "could not write the screenshot " + step.m_Text);
    }
}

std::optional<Vector2> ScriptRunner::Resolve(const InputScriptStep& step,
                                             const InputScriptTarget& target)
{
    if (!target.IsPath())
    {
        return target.m_Point;
    }
    const Scene* scene = Scene::Current();
    // This text stands when there is no current scene; otherwise PointOf replaces it with its own
    // reason.
    std::string problem = "no object at path " + target.m_Path;
    const auto point = scene != nullptr
                           ? ScriptedInputSource::PointOf(*scene, target.m_Path, &problem)
                           : std::nullopt;
    if (!point)
    {
        Fail(step, problem);
    }
    return point;
}

bool ScriptRunner::FingerDown(int finger) const
{
    // Scheduled input is delivered before a new step starts, so the frame's state is current.
    const PointerState* pointer = Input::Pointer(finger);
    return pointer != nullptr && pointer->m_Down;
}

// Does not stop the caller, which has to return by itself without scheduling more.
void ScriptRunner::Fail(const InputScriptStep& step, const std::string& message)
{
    m_Failure = "script:" + std::to_string(step.m_Line) + ": " + message;
    Log::Error(*m_Failure);
    m_Source.Clear();
    Application::Quit();
}

// Moves are timed at a nominal 60 frames a second, not by real frame time as waits are: 0.25 s is
// 15 frames at any frame rate. At least 1 frame is used, so 0 s jumps straight to the target.
int ScriptRunner::FramesFor(double seconds)
{
    return std::max(1, static_cast<int>(std::lround(seconds * kFramesPerSecond)));
}

}  // namespace wyrm
