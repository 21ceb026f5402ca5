#pragma once

#include <memory>
#include <string>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Window;
union SDL_Event;

namespace wyrm
{

// The game's portrait window and its SDL renderer, or — when there is no display, or when only
// pictures are wanted — a hidden window on SDL's offscreen video driver drawn by the software
// renderer. The window is resizable and high-DPI aware (the renderer draws in the screen's
// pixels); it also reads the window's own events and says what they mean for the game:
// minimised or without focus is the background, restored and focused the foreground, closing
// (or an app-terminating event on phones) the quit path.
class SdlWindow
{
public:
    struct Settings
    {
        int m_Width = 540;
        int m_Height = 960;
        bool m_Offscreen = false;
        bool m_VSync = true;
        std::string m_Title = "Wyrmforge";
    };

    enum class EChange
    {
        None,
        Background,
        Foreground,
        Redraw,
        Quit
    };

    // Starts SDL's video and opens the window; nothing (and the reason) when even the offscreen
    // driver cannot be used.
    static std::unique_ptr<SdlWindow> Open(const Settings& settings, std::string& error);
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;
    ~SdlWindow();

    SDL_Window* Window() const { return m_Window; }
    SDL_Renderer* Renderer() const { return m_Renderer; }
    // The picture an offscreen frame is drawn into; nothing for a window on a screen.
    SDL_Surface* Frame() const { return m_Frame; }
    bool IsOffscreen() const { return m_Offscreen; }
    bool IsInBackground() const { return !m_Offscreen && (m_Minimised || !m_Focused); }

    // The renderer's size in pixels and the pixels per window point (2 on a Retina screen).
    void PixelSize(int& width, int& height) const;
    float PixelsPerPoint() const;

    EChange Handle(const SDL_Event& event);

private:
    SdlWindow() = default;
    bool Create(const Settings& settings, std::string& error);

    SDL_Window* m_Window = nullptr;
    SDL_Renderer* m_Renderer = nullptr;
    SDL_Surface* m_Frame = nullptr;
    bool m_Offscreen = false;
    bool m_UseSoftware = true;
    bool m_VSync = false;
    bool m_VideoStarted = false;
    bool m_Minimised = false;
    bool m_Focused = true;
};

}  // namespace wyrm
