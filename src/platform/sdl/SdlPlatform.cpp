/*
 * Starts SDL and the parts built on it in order of dependence, pumps events between frames and
 * takes everything down again. Each event goes first to the window, which says what it means for
 * the game, and then to the input source, which keeps it for the next frame. A move to or from the
 * background is only noted while events are read; the input and the sound are switched once, after
 * the last event.
 */
#include "platform/sdl/SdlPlatform.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>

#include "platform/Log.h"
#include "platform/audio/AudioDevice.h"
#include "platform/sdl/DebugOverlay.h"
#include "platform/sdl/SdlAudioDevice.h"
#include "platform/sdl/SdlInputSource.h"
#include "platform/sdl/SdlRenderer.h"
#include "platform/sdl/SdlWindow.h"

namespace wyrm
{

SdlPlatform::SdlPlatform() = default;

std::unique_ptr<SdlPlatform> SdlPlatform::Open(const Settings& settings, std::string& error)
{
    std::unique_ptr<SdlPlatform> platform(new SdlPlatform());
    if (SDL_Init(SDL_INIT_EVENTS) != 0)
    {
        error = std::string("SDL could not start: ") + SDL_GetError();
        return nullptr;
    }
    // From here on an early return destroys the half-built platform, and the destructor uses these
    // flags and the null pointers to undo only what was started.
    platform->m_SdlStarted = true;
    // A failure here is only logged, whereas failing to start SDL or open the window ends Open
    // with nothing.
    platform->m_TtfStarted = TTF_Init() == 0;
    if (!platform->m_TtfStarted)
    {
        Log::Warning(std::string("Texts are off: SDL_ttf could not start (") + TTF_GetError() +
                     ")");
    }
    SdlWindow::Settings window;
    window.m_Width = settings.m_Width;
    window.m_Height = settings.m_Height;
    window.m_Offscreen = settings.m_Offscreen;
    window.m_VSync = settings.m_VSync;
    platform->m_Window = SdlWindow::Open(window, error);
    if (!platform->m_Window)
    {
        return nullptr;
    }
    platform->m_Overlay = std::make_unique<DebugOverlay>();
    platform->m_Overlay->SetLogFile(settings.m_LogFile);
    platform->m_Renderer =
        std::make_unique<SdlRenderer>(platform->m_Window->Renderer(), platform->m_Window->Frame());
    // The renderer receives a plain pointer, so the overlay has to outlive it; the destructor
    // drops the renderer explicitly while the overlay still exists.
    platform->m_Renderer->SetOverlay(platform->m_Overlay.get());
    platform->m_Input = std::make_unique<SdlInputSource>();
    // SDL starts text input with the video on desktops; the game asks for it when it wants it.
    platform->m_Input->SetTextInput(false);
    platform->UpdateInputMapping();
    // Offscreen runs are pictures and tests: they stay silent.
    if (!platform->m_Window->IsOffscreen())
    {
        platform->m_Audio = SdlAudioDevice::Open();
        if (platform->m_Audio)
        {
            // AudioDevice gets a plain pointer while ownership stays here, which is why the
            // destructor has to withdraw it.
            AudioDevice::Use(platform->m_Audio.get());
        }
    }
    return platform;
}

SdlPlatform::~SdlPlatform()
{
    if (m_Audio)
    {
        // Withdrawn before the device is destroyed, so that AudioDevice is not left pointing at a
        // freed object.
        AudioDevice::Use(nullptr);
        m_Audio.reset();
    }
    // Textures go before their renderer, the renderer before SDL.
    m_Renderer.reset();
    m_Window.reset();
    // SDL_ttf is built on SDL and is shut down before it.
    if (m_TtfStarted)
    {
        TTF_Quit();
    }
    if (m_SdlStarted)
    {
        SDL_Quit();
    }
}

IRenderer& SdlPlatform::Renderer()
{
    return *m_Renderer;
}

IInputSource& SdlPlatform::Input()
{
    return *m_Input;
}

bool SdlPlatform::IsInBackground() const
{
    return m_Window->IsInBackground();
}

void SdlPlatform::UpdateInputMapping()
{
    int width = 0;
    int height = 0;
    m_Window->PixelSize(width, height);
    const float pixelWidth = static_cast<float>(width);
    const float pixelHeight = static_cast<float>(height);
    // Both the placement and the sizes are in target pixels; the input source uses the pixels per
    // point to bring mouse positions to the same unit.
    m_Input->SetMapping(Letterbox::Fit(pixelWidth, pixelHeight), m_Window->PixelsPerPoint(),
                        pixelWidth, pixelHeight);
}

SdlPlatform::Happenings SdlPlatform::PumpEvents(int waitMilliseconds)
{
    UpdateInputMapping();
    // m_Background stays empty when no change arrives, and a later change overwrites an earlier
    // one, so the caller sees the state in which the pump ended.
    Happenings happenings;
    bool redraw = false;
    SDL_Event event;
    // Only this first read may block. The loop then polls until the queue is empty, so a long wait
    // never delays events that are already there.
    bool pending = waitMilliseconds > 0 ? SDL_WaitEventTimeout(&event, waitMilliseconds) != 0
                                        : SDL_PollEvent(&event) != 0;
    while (pending)
    {
        switch (m_Window->Handle(event))
        {
            case SdlWindow::EChange::Quit:
                happenings.m_Quit = true;
                break;
            case SdlWindow::EChange::Background:
                happenings.m_Background = true;
                break;
            case SdlWindow::EChange::Foreground:
                happenings.m_Background = false;
                break;
            case SdlWindow::EChange::Redraw:
                redraw = true;
                break;
            case SdlWindow::EChange::None:
                break;
        }
        if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
        {
            // Done before the event is queued and the next one read, so positions that follow a
            // resize use the new size while those queued earlier keep the old one.
            UpdateInputMapping();
        }
        m_Input->Queue(event);
        pending = SDL_PollEvent(&event) != 0;
    }
    if (happenings.m_Background)
    {
        if (*happenings.m_Background)
        {
            // This only queues the lifts and key releases; the game sees them at the next
            // PollFrame.
            m_Input->ReleaseAll();
        }
        PauseSound(*happenings.m_Background);
    }
    // While the game runs the next frame paints anyway; in the background nothing else would.
    if (redraw && IsInBackground())
    {
        m_Renderer->Repaint();
    }
    return happenings;
}

void SdlPlatform::PauseSound(bool paused)
{
    if (!m_Audio)
    {
        return;
    }
    if (paused)
    {
        for (int channel = 0; channel < m_Audio->ChannelCount(); ++channel)
        {
            // Only channels that are sounding are paused and remembered, so coming back does not
            // resume a channel this method never paused.
            if (m_Audio->IsPlaying(channel))
            {
                m_Audio->Pause(channel);
                m_PausedChannels.push_back(channel);
            }
        }
        return;
    }
    for (const int channel : m_PausedChannels)
    {
        m_Audio->Resume(channel);
    }
    m_PausedChannels.clear();
}

void SdlPlatform::RecordFrame(double frameSeconds, double now)
{
    // A frame of 0.016 s of which 0.012 s went into presenting is recorded as 0.004 s. The lower
    // bound keeps a present time longer than the frame from giving a negative value.
    m_Overlay->RecordFrame(std::max(0.0, frameSeconds - m_Renderer->LastPresentSeconds()), now);
}

bool SdlPlatform::SaveScreenshot(const std::filesystem::path& path)
{
    return m_Renderer->SaveScreenshot(path);
}

void SdlPlatform::SetTextInput(bool active)
{
    m_Input->SetTextInput(active);
}

}  // namespace wyrm
