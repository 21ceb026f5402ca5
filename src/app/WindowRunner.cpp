/*
 * Drives an Engine from an SDL window. Open creates the platform that the other methods
 * dereference, so it has to succeed before Run, DeviceInput or SaveScreenshot is called. Run lends
 * the engine a renderer and an input source, hands control to the screenshot loop or the real-time
 * loop, then quits the engine and takes both back. Either loop pumps events, runs one engine frame
 * and passes the measured time to EndFrame.
 */
#include "app/WindowRunner.h"

#include <chrono>
#include <thread>

#include "platform/Application.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/input/Input.h"
#include "platform/sdl/DebugOverlay.h"
#include "platform/sdl/SdlPlatform.h"

namespace wyrm
{
namespace
{
using Clock = std::chrono::steady_clock;

double Seconds(Clock::duration duration)
{
    return std::chrono::duration<double>(duration).count();
}

double SecondsNow()
{
    return Seconds(Clock::now().time_since_epoch());
}

// A zero or negative rate from the game falls back to the default, so the pacing in RunRealTime
// cannot divide by zero.
int TargetFrameRate()
{
    const int wanted = Application::TargetFrameRate();
    return wanted > 0 ? wanted : WindowRunner::kDefaultFrameRate;
}
}  // namespace

WindowRunner::WindowRunner(Settings settings) : m_Settings(std::move(settings)) {}

WindowRunner::~WindowRunner() = default;

bool WindowRunner::Open(std::string& error)
{
    SdlPlatform::Settings settings;
    settings.m_Width = m_Settings.m_Width;
    settings.m_Height = m_Settings.m_Height;
    settings.m_Offscreen = !m_Settings.m_ScreenshotFile.empty();
    settings.m_LogFile = m_Settings.m_LogFile;
    m_Platform = SdlPlatform::Open(settings, error);
    if (!m_Platform)
    {
        return false;
    }
    m_Platform->Overlay().SetVisible(m_Settings.m_ShowOverlay);
    return true;
}

IInputSource& WindowRunner::DeviceInput()
{
    return m_Platform->Input();
}

bool WindowRunner::SaveScreenshot(const std::filesystem::path& path)
{
    return m_Platform->SaveScreenshot(path);
}

int WindowRunner::Run(Engine& engine, const RunHooks& hooks)
{
    engine.SetRenderer(&m_Platform->Renderer());
    engine.SetInputSource(hooks.m_Input != nullptr ? hooks.m_Input : &m_Platform->Input());
    int exitCode = 0;
    if (!m_Settings.m_ScreenshotFile.empty())
    {
        exitCode = RunScreenshot(engine);
    }
    else
    {
        RunRealTime(engine, hooks);
    }
    // Quit comes first, while the renderer and input source are still set. They are cleared
    // afterwards because the engine does not own them and may outlive this runner.
    engine.Quit();
    engine.SetRenderer(nullptr);
    engine.SetInputSource(nullptr);
    return exitCode;
}

int WindowRunner::RunScreenshot(Engine& engine)
{
    const std::int64_t frames = m_Settings.m_FrameLimit.value_or(1);
    for (std::int64_t frame = 0; frame < frames; ++frame)
    {
        const auto start = Clock::now();
        if (m_Platform->PumpEvents().m_Quit || Application::QuitRequested())
        {
            // Leaving early still goes on to the save below, as does a frame limit of 0.
            break;
        }
        engine.RunFrame(kFixedFrameSeconds);
        EndFrame(Seconds(Clock::now() - start));
    }
    return m_Platform->SaveScreenshot(m_Settings.m_ScreenshotFile) ? 0 : 1;
}

void WindowRunner::RunRealTime(Engine& engine, const RunHooks& hooks)
{
    std::int64_t frames = 0;
    auto last = Clock::now();
    auto idle = [&]
    { return engine.IsPaused() && !(hooks.m_RunWhilePaused && hooks.m_RunWhilePaused()); };
    while (!m_Settings.m_FrameLimit || frames < *m_Settings.m_FrameLimit)
    {
        const SdlPlatform::Happenings happenings =
            m_Platform->PumpEvents(idle() ? kBackgroundWaitMilliseconds : 0);
        if (happenings.m_Quit || Application::QuitRequested())
        {
            break;
        }
        if (happenings.m_Background)
        {
            engine.SetPaused(*happenings.m_Background);
        }
        // Asked again after the pump, because the background event just handled may have changed
        // the pause. An idle pass does not count toward the frame limit.
        if (idle())
        {
            continue;
        }
        const auto start = Clock::now();
        engine.RunFrame(m_Settings.m_FixedFrames ? kFixedFrameSeconds : Seconds(start - last));
        // The step runs from start to start, so it includes the sleep below.
        last = start;
        ++frames;
        EndFrame(Seconds(Clock::now() - start));
        // With vsync the present has already waited for the screen and this is (nearly) no
        // wait; without it, on a faster screen or with a driver that ignores vsync, this paces.
        std::this_thread::sleep_until(start +
                                      std::chrono::duration_cast<Clock::duration>(
                                          std::chrono::duration<double>(1.0 / TargetFrameRate())));
    }
}

void WindowRunner::EndFrame(double frameSeconds)
{
    if (Input::KeyPressedThisFrame(EKey::ToggleOverlay))
    {
        m_Platform->Overlay().Toggle();
    }
    // m_TextInputShown holds the last state sent, so the platform is told only when the wish
    // changes.
    if (Input::TextInputWanted() != m_TextInputShown)
    {
        m_TextInputShown = Input::TextInputWanted();
        m_Platform->SetTextInput(m_TextInputShown);
    }
    m_Platform->RecordFrame(frameSeconds, SecondsNow());
}

}  // namespace wyrm
