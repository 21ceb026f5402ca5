#pragma once

#include <filesystem>
#include <vector>

#include "platform/Color.h"
#include "platform/IRenderer.h"
#include "platform/render/DrawList.h"
#include "platform/sdl/Letterbox.h"
#include "platform/sdl/SdlFlatFill.h"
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
//
// SDL's software triangles are slow for what the game draws most — flat-colour rounded shapes
// and gradient backgrounds — so with the software renderer runs of one-colour triangles become
// rectangles of pixels (SpanRasterizer) and vertically shaded triangles rows of flat colour,
// painted by SdlFlatFill; only triangles shaded across a row go to SDL_RenderGeometry.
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
    const DrawList& LastFrame() const { return m_DrawList; }
    const SdlTextCache& Texts() const { return m_Texts; }
    // The canvas's placement on the target as of the last paint.
    const Letterbox& Placement() const { return m_Letterbox; }
    // How long the last present took: with vsync, mostly waiting for the screen.
    double LastPresentSeconds() const { return m_LastPresentSeconds; }

private:
    void PaintTriangles(const DrawList& drawList, const DrawList::Command& command);
    Vector2 At(const DrawList::Vertex& vertex) const;
    void QueueGeometry(const DrawList::Vertex* triangle, bool withoutBlending);
    void FlushGeometry();
    void BeginRows();
    void AddToSpans(const DrawList::Vertex* triangle);
    void FlushSpans();
    // A triangle whose colour changes only from row to row (a vertical gradient) painted as
    // rows of flat colour; false when its colour changes across a row.
    bool PaintShadedRows(const DrawList::Vertex* triangle);
    void PaintText(const DrawList::Text& text, double now);
    // False when the clip leaves nothing to paint.
    bool ApplyClip(const Rect& clip);
    void Present();

    SDL_Renderer* m_Renderer;
    SdlTextCache m_Texts;
    DrawList m_DrawList;
    SdlFlatFill m_Fill;
    const bool m_Software;
    // Triangles waiting for SDL_RenderGeometry, all blended or (software, opaque) all not.
    std::vector<SDL_Vertex> m_Vertices;
    bool m_GeometryUnblended = false;
    // In software, a run of triangles of one colour, collected as rectangles of pixels.
    SpanRasterizer m_Spans;
    Color m_SpanColor;
    bool m_SpanRun = false;
    std::vector<SdlFlatFill::ColoredBlock> m_ShadedRows;
    std::vector<SpanRasterizer::Block> m_Background;
    // The current command's clip in pixels.
    SpanRasterizer::Block m_Clip;
    Letterbox m_Letterbox;
    const DebugOverlay* m_Overlay = nullptr;
    double m_LastPresentSeconds = 0.0;
};

}  // namespace wyrm
