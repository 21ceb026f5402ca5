/*
 * Paints scenes into an SDL surface in memory by pointing an SdlRenderer at a software renderer.
 * Create fills a Parts object step by step; on failure it returns nothing, and the destructor of
 * Parts undoes just the steps that succeeded. RenderFrame and SaveScreenshot then forward to the
 * painter.
 */
#include "platform/sdl/OffscreenRenderer.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include "platform/sdl/SdlRenderer.h"

namespace wyrm
{

struct OffscreenRenderer::Parts
{
    bool m_SdlStarted = false;
    bool m_TtfStarted = false;
    SDL_Surface* m_Surface = nullptr;
    SDL_Renderer* m_Renderer = nullptr;
    std::unique_ptr<SdlRenderer> m_Painter;

    ~Parts()
    {
        // Teardown runs in reverse order of creation: the painter uses the renderer and surface,
        // the renderer draws into the surface, and all of them need the libraries still running.
        m_Painter.reset();
        if (m_Renderer != nullptr)
        {
            SDL_DestroyRenderer(m_Renderer);
        }
        if (m_Surface != nullptr)
        {
            SDL_FreeSurface(m_Surface);
        }
        if (m_TtfStarted)
        {
            TTF_Quit();
        }
        if (m_SdlStarted)
        {
            SDL_Quit();
        }
    }
};

OffscreenRenderer::OffscreenRenderer(std::unique_ptr<Parts> parts) : m_Parts(std::move(parts)) {}

// Defaulted here because unique_ptr needs the complete type of Parts to delete it.
OffscreenRenderer::~OffscreenRenderer() = default;

std::unique_ptr<OffscreenRenderer> OffscreenRenderer::Create(int width, int height,
                                                             std::string& error)
{
    auto parts = std::make_unique<Parts>();
    parts->m_SdlStarted = SDL_Init(0) == 0;
    parts->m_TtfStarted = TTF_Init() == 0;
    if (!parts->m_SdlStarted || !parts->m_TtfStarted)
    {
        error = std::string("SDL could not start: ") +
                (parts->m_SdlStarted ? TTF_GetError() : SDL_GetError());
        return nullptr;
    }
    if (width <= 0 || height <= 0)
    {
        error = "An offscreen picture needs a size above zero";
        return nullptr;
    }
    parts->m_Surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGB888);
    // Without a surface no renderer is attempted, so one null check covers both failures and
    // SDL_GetError still tells the first.
    parts->m_Renderer =
        parts->m_Surface != nullptr ? SDL_CreateSoftwareRenderer(parts->m_Surface) : nullptr;
    if (parts->m_Renderer == nullptr)
    {
        error = std::string("No software renderer: ") + SDL_GetError();
        return nullptr;
    }
    parts->m_Painter = std::make_unique<SdlRenderer>(parts->m_Renderer, parts->m_Surface);
    // The constructor is private, so make_unique can't call it.
    return std::unique_ptr<OffscreenRenderer>(new OffscreenRenderer(std::move(parts)));
}

void OffscreenRenderer::RenderFrame(const Scene& scene)
{
    m_Parts->m_Painter->RenderFrame(scene);
}

bool OffscreenRenderer::SaveScreenshot(const std::filesystem::path& path)
{
    return m_Parts->m_Painter->SaveScreenshot(path);
}

}  // namespace wyrm
