/*
 * Brings up SDL video, a window and a renderer in that order, falls back to an offscreen driver
 * when no display starts, and reduces SDL events to one answer for the game. Open creates the
 * object and Create fills it step by step; a failed step leaves the reason in the error string,
 * and the destructor releases what was made until then. Handle keeps two flags, minimised and
 * focused, and reports a change when IsInBackground differs before and after the event.
 */
#include "platform/sdl/SdlWindow.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <string_view>

#include "platform/Log.h"

namespace wyrm
{
namespace
{
// A quarter of the default 540x960 in both directions, so a default window shrunk to the minimum
// keeps its shape.
constexpr int kMinimumWidth = 135;
constexpr int kMinimumHeight = 240;
// A first window never covers more of the screen than this, so its title bar stays reachable.
constexpr float kLargestScreenShare = 0.9f;

bool StartVideo(std::string& error)
{
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0)
    {
        return true;
    }
    error = SDL_GetError();
    return false;
}

bool IsOffscreenDriver()
{
    // SDL gives null while no video driver runs; the empty name then matches neither driver, and
    // no string_view is built from null.
    const char* driver = SDL_GetCurrentVideoDriver();
    const std::string_view name = driver != nullptr ? driver : "";
    return name == "offscreen" || name == "dummy";
}

// The requested size, shrunk (keeping its shape) to fit the usable part of the screen.
void FitToScreen(int& width, int& height)
{
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.w <= 0 || usable.h <= 0)
    {
        return;
    }
    // The tightest of the three factors wins, and 1 keeps the window from growing. With 1366x728
    // usable, 540x960 gets min(1, 2.28, 0.6825), which makes 369x655.
    const float shrink = std::min(
        {1.0f, kLargestScreenShare * usable.w / width, kLargestScreenShare * usable.h / height});
    // The minimum is applied last, so on a very small screen it outranks both the screen share and
    // the shape.
    width = std::max(kMinimumWidth, static_cast<int>(std::lround(width * shrink)));
    height = std::max(kMinimumHeight, static_cast<int>(std::lround(height * shrink)));
}
}  // namespace

std::unique_ptr<SdlWindow> SdlWindow::Open(const Settings& settings, std::string& error)
{
    // The constructor is private, which rules out make_unique. When Create fails, the unique_ptr
    // destroys the half-built window and so cleans up after it.
    std::unique_ptr<SdlWindow> window(new SdlWindow());
    if (!window->Create(settings, error))
    {
        return nullptr;
    }
    return window;
}

bool SdlWindow::Create(const Settings& settings, std::string& error)
{
    // SDL reads this hint and the driver hint below while video starts, so they have to be set
    // before StartVideo.
    SDL_SetHint(SDL_HINT_WINDOWS_DPI_AWARENESS, "permonitorv2");
    // The game draws in software unless SDL_RENDER_DRIVER asks for a driver: the frames are
    // cheap 2D, the software renderer meets the frame budget, and it keeps the graphics
    // driver's libraries (tens of megabytes) out of memory. The window then presents without GL.
    m_UseSoftware = SDL_getenv("SDL_RENDER_DRIVER") == nullptr;
    if (m_UseSoftware)
    {
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    }
    if (settings.m_Offscreen)
    {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    }
    std::string reason;
    m_VideoStarted = StartVideo(reason);
    // Offscreen was not asked for, so a failed start gets a second try with that driver. If this
    // fails too, the reason reported is the second one.
    if (!m_VideoStarted && !settings.m_Offscreen)
    {
        Log::Info("No display is available (" + reason + "); rendering offscreen");
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
        m_VideoStarted = StartVideo(reason);
    }
    else if (m_VideoStarted && !settings.m_Offscreen && IsOffscreenDriver())
    {
        Log::Info("No display is available; rendering offscreen");
    }
    if (!m_VideoStarted)
    {
        error = "SDL video could not start: " + reason;
        return false;
    }
    // Taken from the driver that is running, not from the settings, so a fallback or a driver
    // picked by SDL itself counts as well.
    m_Offscreen = IsOffscreenDriver();

    int width = settings.m_Width;
    int height = settings.m_Height;
    // An offscreen window stays hidden and keeps the requested size exactly; a window on a screen
    // is fitted first and replaces the hidden flag.
    Uint32 flags = SDL_WINDOW_HIDDEN;
    if (!m_Offscreen)
    {
        FitToScreen(width, height);
        flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    }
    m_Window = SDL_CreateWindow(settings.m_Title.c_str(), SDL_WINDOWPOS_CENTERED,
                                SDL_WINDOWPOS_CENTERED, width, height, flags);
    if (m_Window == nullptr)
    {
        error = std::string("The window could not be opened: ") + SDL_GetError();
        return false;
    }
    SDL_SetWindowMinimumSize(m_Window, kMinimumWidth, kMinimumHeight);

    // Offscreen frames are pictures: the software renderer draws them the same on every machine,
    // into a picture of our own, which the renderer may then also write to directly.
    if (m_Offscreen)
    {
        m_Frame = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGB888);
        m_Renderer = m_Frame != nullptr ? SDL_CreateSoftwareRenderer(m_Frame) : nullptr;
    }
    else if (!m_UseSoftware)
    {
        const Uint32 vsync = settings.m_VSync ? SDL_RENDERER_PRESENTVSYNC : 0;
        m_Renderer = SDL_CreateRenderer(m_Window, -1, SDL_RENDERER_ACCELERATED | vsync);
        if (m_Renderer == nullptr)
        {
            Log::Info(std::string("No accelerated renderer (") + SDL_GetError() +
                      "); drawing in software");
        }
    }
    // Reached both when software was chosen and when the accelerated renderer failed. An offscreen
    // run has no second choice and ends in the error below.
    if (m_Renderer == nullptr && !m_Offscreen)
    {
        m_Renderer = SDL_CreateRenderer(m_Window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (m_Renderer == nullptr)
    {
        error = std::string("No renderer could be made: ") + SDL_GetError();
        return false;
    }
    SDL_RendererInfo info{};
    // Vsync is read back from the renderer because the setting is just a wish: the software path
    // above never requests it.
    SDL_GetRendererInfo(m_Renderer, &info);
    // An offscreen frame is shown to no screen, so nothing waits for one.
    m_VSync = !m_Offscreen && (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
    int pixelWidth = 0;
    int pixelHeight = 0;
    PixelSize(pixelWidth, pixelHeight);
    Log::Info(std::string(m_Offscreen ? "Offscreen frame " : "Window ") + std::to_string(width) +
              "x" + std::to_string(height) + " (" + std::to_string(pixelWidth) + "x" +
              std::to_string(pixelHeight) + " pixels), renderer " +
              (info.name != nullptr ? info.name : "?") + (m_VSync ? ", vsync" : ""));
    if (!m_Offscreen)
    {
        SDL_ShowWindow(m_Window);
    }
    return true;
}

SdlWindow::~SdlWindow()
{
    // The renderer goes first because it draws into the frame or the window, and video stops last.
    // The checks matter because Create may have stopped at any step.
    if (m_Renderer != nullptr)
    {
        SDL_DestroyRenderer(m_Renderer);
    }
    if (m_Frame != nullptr)
    {
        SDL_FreeSurface(m_Frame);
    }
    if (m_Window != nullptr)
    {
        SDL_DestroyWindow(m_Window);
    }
    if (m_VideoStarted)
    {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
}

void SdlWindow::PixelSize(int& width, int& height) const
{
    // Zeroed first so that a failed query yields 0, which PixelsPerPoint treats as unknown.
    width = 0;
    height = 0;
    SDL_GetRendererOutputSize(m_Renderer, &width, &height);
}

float SdlWindow::PixelsPerPoint() const
{
    int points = 0;
    int unused = 0;
    SDL_GetWindowSize(m_Window, &points, &unused);
    int pixels = 0;
    PixelSize(pixels, unused);
    // A window 540 points wide with 1080 pixels gives 2; if either width is unknown, 1 keeps
    // callers from scaling by zero.
    return points > 0 && pixels > 0 ? static_cast<float>(pixels) / static_cast<float>(points)
                                    : 1.0f;
}

SdlWindow::EChange SdlWindow::Handle(const SDL_Event& event)
{
    // Remembered before the flags change. On restoring, RESTORED without focus still counts as
    // background and gives None; the FOCUS_GAINED after it gives Foreground.
    const bool wasBackground = IsInBackground();
    switch (event.type)
    {
        case SDL_QUIT:
        case SDL_APP_TERMINATING:
            return EChange::Quit;
        case SDL_APP_WILLENTERBACKGROUND:
            m_Minimised = true;
            break;
        case SDL_APP_DIDENTERFOREGROUND:
            m_Minimised = false;
            break;
        case SDL_WINDOWEVENT:
            if (event.window.windowID != SDL_GetWindowID(m_Window))
            {
                return EChange::None;
            }
            switch (event.window.event)
            {
                case SDL_WINDOWEVENT_CLOSE:
                    return EChange::Quit;
                case SDL_WINDOWEVENT_MINIMIZED:
                case SDL_WINDOWEVENT_HIDDEN:
                    m_Minimised = true;
                    break;
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_MAXIMIZED:
                case SDL_WINDOWEVENT_SHOWN:
                    m_Minimised = false;
                    break;
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    m_Focused = false;
                    break;
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                    m_Focused = true;
                    break;
                case SDL_WINDOWEVENT_EXPOSED:
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                    return EChange::Redraw;
                default:
                    break;
            }
            break;
        default:
            return EChange::None;
    }
    // A hidden offscreen window has no focus to lose: it never goes to the background.
    if (wasBackground == IsInBackground())
    {
        return EChange::None;
    }
    return IsInBackground() ? EChange::Background : EChange::Foreground;
}

}  // namespace wyrm
