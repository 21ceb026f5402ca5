#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace wyrm
{

class Engine;
class IInputSource;
class SdlPlatform;

// Runs the booted game in its portrait window: real-time frames (the engine caps a long frame),
// paced by the screen's vsync or else to the game's target frame rate (60 by default); F3 shows
// and hides the debug overlay; minimising or losing focus sends the game to the background,
// where no frames run until the window comes back; closing the window, a quit request or
// Ctrl-C ends the run through the quit path, which saves.
//
// With a screenshot file the run is a picture instead: an offscreen frame of the window's size,
// fixed 1/60 s frames as fast as possible for the frame limit (one frame without a limit),
// then the PNG, then the quit path.
class WindowRunner
{
public:
    struct Settings
    {
        int m_Width = 540;
        int m_Height = 960;
        std::filesystem::path m_ScreenshotFile;
        std::optional<std::int64_t> m_FrameLimit;
        // The log file whose last lines the debug overlay shows.
        std::filesystem::path m_LogFile;
        bool m_ShowOverlay = false;
        // Every frame advances the game by exactly 1/60 s (still paced in real time), as a
        // headless run does.
        bool m_FixedFrames = false;
    };

    // What a driver may lay over the run (an input script).
    struct RunHooks
    {
        // Replaces the device input as the engine's input source.
        IInputSource* m_Input = nullptr;
        // While this answers true, frames keep running in the background (a script's own wait).
        std::function<bool()> m_RunWhilePaused;
    };

    static constexpr double kFixedFrameSeconds = 1.0 / 60.0;
    static constexpr int kDefaultFrameRate = 60;
    // How long the background loop sleeps between looks at the window's events.
    static constexpr int kBackgroundWaitMilliseconds = 100;

    explicit WindowRunner(Settings settings);
    WindowRunner(const WindowRunner&) = delete;
    WindowRunner& operator=(const WindowRunner&) = delete;
    ~WindowRunner();

    // Opens the window (falling back to an offscreen frame without a display) and the sound
    // device; done before the game boots, so the game starts with its sound in place. False,
    // with the reason, when not even an offscreen frame can be made.
    bool Open(std::string& error);
    // The window's own mouse, touch and key input (an input script can sit on top of it).
    IInputSource& DeviceInput();
    // Paints the last frame again and writes it as a PNG; false (with a log line) on failure.
    bool SaveScreenshot(const std::filesystem::path& path);
    // Runs until the end and quits the engine; the program's exit code (1 when the screenshot
    // could not be written).
    int Run(Engine& engine, const RunHooks& hooks);

private:
    int RunScreenshot(Engine& engine);
    void RunRealTime(Engine& engine, const RunHooks& hooks);
    // After a frame: the overlay toggle, the on-screen keyboard and the overlay's figures.
    void EndFrame(double frameSeconds);

    Settings m_Settings;
    std::unique_ptr<SdlPlatform> m_Platform;
    bool m_TextInputShown = false;
};

}  // namespace wyrm
