#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace wyrm
{

class DebugOverlay;
class IInputSource;
class IRenderer;
class SdlAudioDevice;
class SdlInputSource;
class SdlRenderer;
class SdlWindow;

// Everything the window build adds to the game, behind a header without SDL types, so the
// program's window driver never sees SDL: SDL itself and SDL_ttf, the window (or the offscreen
// frame), its renderer with the debug overlay, the device input and — in a real window — the
// SDL_mixer sound device, installed as the game's audio device while the platform lives.
class SdlPlatform
{
public:
    struct Settings
    {
        int m_Width = 540;
        int m_Height = 960;
        // Draw into a hidden frame with the software renderer (screenshots), even with a display.
        bool m_Offscreen = false;
        bool m_VSync = true;
        // The log file whose last lines the overlay shows.
        std::filesystem::path m_LogFile;
    };

    // What the window's events since the last pump mean for the game.
    struct Happenings
    {
        bool m_Quit = false;
        // Set when the window went to the background (true) or came back (false).
        std::optional<bool> m_Background;
    };

    // Nothing (and the reason) when SDL or the window cannot be started.
    static std::unique_ptr<SdlPlatform> Open(const Settings& settings, std::string& error);
    SdlPlatform(const SdlPlatform&) = delete;
    SdlPlatform& operator=(const SdlPlatform&) = delete;
    ~SdlPlatform();

    IRenderer& Renderer();
    IInputSource& Input();
    DebugOverlay& Overlay() { return *m_Overlay; }

    bool IsInBackground() const;

    // Reads every waiting event, waiting up to `waitMilliseconds` for the first one: input is
    // kept for the next frame, a resize or expose repaints the last frame, going to the
    // background lifts all fingers and pauses the sound (coming back resumes it).
    Happenings PumpEvents(int waitMilliseconds = 0);
    // One frame ran and took `frameSeconds` (the renderer's wait for the screen is left out).
    void RecordFrame(double frameSeconds, double now);
    bool SaveScreenshot(const std::filesystem::path& path);
    // SDL text input (the on-screen keyboard on phones).
    void SetTextInput(bool active);

private:
    SdlPlatform();
    void UpdateInputMapping();
    void PauseSound(bool paused);

    bool m_SdlStarted = false;
    bool m_TtfStarted = false;
    std::unique_ptr<SdlWindow> m_Window;
    std::unique_ptr<DebugOverlay> m_Overlay;
    std::unique_ptr<SdlRenderer> m_Renderer;
    std::unique_ptr<SdlInputSource> m_Input;
    std::unique_ptr<SdlAudioDevice> m_Audio;
    // Channels that were sounding when the window went to the background.
    std::vector<int> m_PausedChannels;
};

}  // namespace wyrm
