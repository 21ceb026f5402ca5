#pragma once

#include <filesystem>
#include <memory>
#include <vector>

#include "platform/Color.h"
#include "platform/IRenderer.h"
#include "platform/render/DrawList.h"
#include "platform/sdl/Letterbox.h"
#include "platform/sdl/SdlSoftwareTriangles.h"
#include "platform/sdl/SdlTextCache.h"
#include "platform/sdl/SpanRasterizer.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Vertex;

namespace wyrm
{

class DebugOverlay;

// Paints the scene through an SDL_Renderer (accelerated in a window, software offscreen): the
// scene renderer's DrawList is built, the debug overlay added on top when it is shown, and the
// commands painted in order — triangles with SDL_RenderGeometry, texts from the text cache,
// each under its clip rectangle. The 1080×1920 canvas is scaled uniformly to the target and
// centred; the bars around it stay in the backdrop colour. The last frame's list is kept, so a
// window can be repainted and a screenshot taken without running the game.
// With the software renderer the triangles go to SdlSoftwareTriangles, since SDL's own software
// triangles are far too slow for the fans the game is drawn with.
class SdlRenderer final : public IRenderer
{
public:
    static constexpr Color kBackdropColor = Color::Rgb(0x0c0b12);
    // What the canvas shows where nothing of the scene is drawn.
    static constexpr Color kCanvasColor = Color::Rgb(0x1d2438);

    // Owns neither; needs SDL_ttf started while it lives. `target` is the picture a software
    // renderer draws into, when the caller made it (nothing for a window's renderer).
    explicit SdlRenderer(SDL_Renderer* renderer, SDL_Surface* target = nullptr);
    ~SdlRenderer() override;

    // Builds, paints and presents one frame of the scene.
    void RenderFrame(const Scene& scene) override;
    // Paints a list into the target without presenting it.
    void Paint(const DrawList& drawList);
    // Paints the last frame again and shows it (after an expose or a resize).
    void Repaint();
    // Paints the last frame and writes the target's pixels to a PNG file.
    bool SaveScreenshot(const std::filesystem::path& path);

    void SetOverlay(const DebugOverlay* overlay) { m_Overlay = overlay; }
    // How long the last present took: with vsync, mostly waiting for the screen.
    double LastPresentSeconds() const { return m_LastPresentSeconds; }

private:
    void PaintTriangles(const DrawList& drawList, const DrawList::Command& command);
    Vector2 At(const DrawList::Vertex& vertex) const;
    void FlushGeometry();
    void FillRects(const std::vector<SpanRasterizer::Block>& blocks, Color color);
    void PaintText(const DrawList::Text& text, double now);
    // False when the clip leaves nothing to paint.
    bool ApplyClip(const Rect& clip);
    void Present();

    SDL_Renderer* m_Renderer;
    SdlTextCache m_Texts;
    DrawList m_DrawList;
    // Set for a software renderer, which paints triangles its own way.
    std::unique_ptr<SdlSoftwareTriangles> m_Software;
    // Triangles waiting for SDL_RenderGeometry (an accelerated renderer).
    std::vector<SDL_Vertex> m_Vertices;
    std::vector<SpanRasterizer::Block> m_Background;
    Letterbox m_Letterbox;
    const DebugOverlay* m_Overlay = nullptr;
    double m_LastPresentSeconds = 0.0;
};

}  // namespace wyrm
