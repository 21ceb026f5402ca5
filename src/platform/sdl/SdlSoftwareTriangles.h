#pragma once

#include <span>
#include <vector>

#include "platform/Color.h"
#include "platform/Vector2.h"
#include "platform/sdl/SdlFlatFill.h"
#include "platform/sdl/SpanRasterizer.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Vertex;

namespace wyrm
{

// Paints coloured triangles for the software renderer, whose own triangles test every pixel of
// each triangle's bounding box and blend translucent ones through a scratch picture each — far
// too slow for the fans of rounded panels, ellipses and gradient backgrounds the game is drawn
// with. Instead:
// - a fan of triangles (a convex polygon cut from its first corner, as DrawList makes them) is
//   taken back together and painted row by row along its two sides;
// - one-colour triangles become rectangles of pixels (SpanRasterizer), a run of the same colour
//   painted at once;
// - triangles whose colour changes only with the row (vertical gradients) become rows of flat
//   colour;
// - only triangles shaded across a row go to SDL_RenderGeometry.
// Everything is painted in the order it came, through SdlFlatFill.
class SdlSoftwareTriangles
{
public:
    SdlSoftwareTriangles(SDL_Renderer* renderer, SDL_Surface* target);
    ~SdlSoftwareTriangles();

    SdlFlatFill& Fill() { return m_Fill; }

    // The pixels that may be painted from now on; what is held is painted first.
    void SetClip(const SpanRasterizer::Block& clip);
    // One triangle in target pixels (finite coordinates) with its corners' colours.
    void Add(const Vector2 (&points)[3], const Color (&colors)[3]);
    // Paints everything held, before anything else goes through the renderer.
    void Flush();

private:
    void FlushFan();
    void FlushRun();
    void FlushGeometry();
    // A shaded triangle or convex polygon as rows of flat colour; false when its colour changes
    // across a row (or its corners do not share one colour plane).
    bool PaintShaded(std::span<const Vector2> points, std::span<const Color> colors);
    void QueueGeometry(std::span<const Vector2> points, std::span<const Color> colors);

    SDL_Renderer* m_Renderer;
    SdlFlatFill m_Fill;
    SpanRasterizer::Block m_Clip;
    SpanRasterizer m_Spans;
    // The latest fan: its polygon's corners and their colours.
    std::vector<Vector2> m_Fan;
    std::vector<Color> m_FanColors;
    bool m_FanUniform = false;
    // The run of one-colour triangles collected in m_Spans.
    bool m_RunOpen = false;
    Color m_RunColor;
    std::vector<SdlFlatFill::ColoredBlock> m_ShadedRows;
    // Triangles for SDL_RenderGeometry, all opaque (painted without blending) or all not.
    std::vector<SDL_Vertex> m_Vertices;
    bool m_GeometryOpaque = false;
};

}  // namespace wyrm
