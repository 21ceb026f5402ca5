/*
 * Holds incoming triangles back so they can be painted in larger pieces, without changing their
 * order. Add rejoins triangles into m_Fan; FlushFan sends a one-colour fan to the run in m_Spans,
 * and a shaded one to PaintShaded or, where that refuses, to m_Vertices. Before either the run or
 * the vertex queue takes new work, the other is painted, so after a fan is flushed at most one of
 * them holds anything. The run and PaintShaded share m_Spans, so a run must be finished before
 * shaded rows begin.
 */
#include "platform/sdl/SdlSoftwareTriangles.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace wyrm
{
namespace
{
// A multiple of 3, so a full batch ends on a whole triangle.
constexpr std::size_t kVerticesPerBatch = 3 * 4096;

bool AllOpaque(std::span<const Color> colors)
{
    return std::all_of(colors.begin(), colors.end(), [](const Color& c) { return c.a == 255; });
}

// Lets the plane arithmetic loop over the channels; k must be 0 to 3, for red, green, blue and
// alpha.
float Channel(const Color& color, int k)
{
    const std::uint8_t values[4] = {color.r, color.g, color.b, color.a};
    return static_cast<float>(values[k]);
}
}  // namespace

SdlSoftwareTriangles::SdlSoftwareTriangles(SDL_Renderer* renderer, SDL_Surface* target)
    : m_Renderer(renderer), m_Fill(renderer, target)
{
    m_Vertices.reserve(kVerticesPerBatch);
}

SdlSoftwareTriangles::~SdlSoftwareTriangles() = default;

void SdlSoftwareTriangles::SetClip(const SpanRasterizer::Block& clip)
{
    // m_Clip is read when a fan is flushed, so storing the new clip first would cut triangles that
    // were added under the old one.
    Flush();
    m_Clip = clip;
}

void SdlSoftwareTriangles::Add(const Vector2 (&points)[3], const Color (&colors)[3])
{
    const bool uniform = colors[1] == colors[0] && colors[2] == colors[0];
    // A triangle extends the fan when it starts at the fan's first corner and its second corner is
    // the fan's last. After A, B, C the triangle A, C, D matches and adds just D. Uniformity has
    // to match too, because FlushFan chooses one path for the whole fan.
    const bool continuesFan = !m_Fan.empty() && uniform == m_FanUniform &&
                              points[0] == m_Fan.front() && colors[0] == m_FanColors.front() &&
                              points[1] == m_Fan.back() && colors[1] == m_FanColors.back();
    if (continuesFan)
    {
        m_Fan.push_back(points[2]);
        m_FanColors.push_back(colors[2]);
        return;
    }
    FlushFan();
    m_Fan.assign(points, points + 3);
    m_FanColors.assign(colors, colors + 3);
    m_FanUniform = uniform;
}

void SdlSoftwareTriangles::Flush()
{
    // The fan goes first because flushing it can open a run or queue vertices, which the next two
    // calls then paint.
    FlushFan();
    FlushRun();
    FlushGeometry();
}

void SdlSoftwareTriangles::FlushFan()
{
    if (m_Fan.empty())
    {
        return;
    }
    // A lone triangle gains nothing from the polygon route, so the convexity test is left for fans
    // of four or more corners.
    const bool convex = m_Fan.size() > 3 && SpanRasterizer::IsConvex(m_Fan);
    if (m_FanUniform)
    {
        const Color color = m_FanColors.front();
        if (m_RunOpen && color != m_RunColor)
        {
            FlushRun();
        }
        // Shaded triangles still queued came earlier, so they are painted before this colour joins
        // a run.
        FlushGeometry();
        if (!m_RunOpen)
        {
            // The rasteriser takes the clip as edges, not sizes: x 10 and width 20 are passed as
            // 10 and 30.
            m_Spans.Begin(m_Clip.m_X, m_Clip.m_Y, m_Clip.m_X + m_Clip.m_W, m_Clip.m_Y + m_Clip.m_H);
            m_RunColor = color;
            m_RunOpen = true;
        }
        if (convex)
        {
            m_Spans.AddConvexPolygon(m_Fan);
        }
        else
        {
            // Splits the fan back into triangles around corner 0: five corners give (0,1,2),
            // (0,2,3) and (0,3,4).
            for (std::size_t i = 1; i + 1 < m_Fan.size(); ++i)
            {
                m_Spans.AddTriangle(m_Fan[0], m_Fan[i], m_Fan[i + 1]);
            }
        }
    }
    else
    {
        // Besides keeping the order, this frees m_Spans, which PaintShaded starts afresh.
        FlushRun();
        // The whole polygon is tried first. If it is refused, its triangles are tried one by one,
        // so those that can be painted by rows still are and the rest are queued.
        if (!convex || !PaintShaded(m_Fan, m_FanColors))
        {
            for (std::size_t i = 1; i + 1 < m_Fan.size(); ++i)
            {
                const Vector2 points[3] = {m_Fan[0], m_Fan[i], m_Fan[i + 1]};
                const Color colors[3] = {m_FanColors[0], m_FanColors[i], m_FanColors[i + 1]};
                if (!PaintShaded(points, colors))
                {
                    QueueGeometry(points, colors);
                }
            }
        }
    }
    m_Fan.clear();
    m_FanColors.clear();
}

void SdlSoftwareTriangles::FlushRun()
{
    if (m_RunOpen)
    {
        m_RunOpen = false;
        m_Fill.Fill(m_Spans.Finish(), m_RunColor);
    }
}

bool SdlSoftwareTriangles::PaintShaded(std::span<const Vector2> points,
                                       std::span<const Color> colors)
{
    const Vector2 p0 = points[0];
    const float ax = points[1].x - p0.x;
    const float ay = points[1].y - p0.y;
    const float bx = points[2].x - p0.x;
    const float by = points[2].y - p0.y;
    // Twice the signed area of the first three corners, and the divisor for the gradients below. A
    // polygon whose first three corners lie in a line returns false, and the caller splits it into
    // triangles.
    const float det = ax * by - bx * ay;
    if (!(std::abs(det) > 1e-6f))
    {
        return points.size() == 3;  // a triangle without area paints nothing
    }
    float left = p0.x;
    float right = p0.x;
    for (const Vector2& point : points)
    {
        left = std::min(left, point.x);
        right = std::max(right, point.x);
    }
    // The colour as a plane: c(x, y) = c0 + gx·(x − x0) + gy·(y − y0), per channel.
    float start[4];
    float gx[4];
    float gy[4];
    for (int k = 0; k < 4; ++k)
    {
        start[k] = Channel(colors[0], k);
        const float d1 = Channel(colors[1], k) - start[k];
        const float d2 = Channel(colors[2], k) - start[k];
        // Solves d1 = gx·ax + gy·ay and d2 = gx·bx + gy·by. For corners (0,0), (100,0), (100,50)
        // with red 0, 0, 200, det is 5000, gx is 0 and gy is 4, so red rises by 4 per row.
        gx[k] = (d1 * by - d2 * ay) / det;
        gy[k] = (d2 * ax - d1 * bx) / det;
        // Rows can be painted flat only while the colour does not change across a row.
        if (std::abs(gx[k]) * (right - left) > 0.5f)
        {
            return false;
        }
        // The plane comes from the first three corners, so further ones must agree with it to
        // within one colour level.
        for (std::size_t i = 3; i < points.size(); ++i)
        {
            const float expected =
                start[k] + gx[k] * (points[i].x - p0.x) + gy[k] * (points[i].y - p0.y);
            if (std::abs(expected - Channel(colors[i], k)) > 1.0f)
            {
                return false;
            }
        }
    }
    // Every refusal has returned by now, so a false result means nothing was painted and the
    // caller may use another way. Triangles queued earlier go first.
    FlushGeometry();
    m_Spans.Begin(m_Clip.m_X, m_Clip.m_Y, m_Clip.m_X + m_Clip.m_W, m_Clip.m_Y + m_Clip.m_H);
    m_ShadedRows.clear();
    auto paintRow = [&](int row, int x0, int x1)
    {
        // The colour is sampled at the middle of the row's span: row 10 from x 4 to 8 is sampled
        // at (6, 10.5).
        const float dx = 0.5f * static_cast<float>(x0 + x1) - p0.x;
        const float dy = static_cast<float>(row) + 0.5f - p0.y;
        std::uint8_t values[4];
        for (int k = 0; k < 4; ++k)
        {
            // That middle can lie slightly outside the shape, where the plane may leave 0 to 255,
            // so it is clamped before the cast. Adding 0.5 rounds to nearest: 127.6 becomes 128.
            const float value = std::clamp(start[k] + gx[k] * dx + gy[k] * dy, 0.0f, 255.0f);
            values[k] = static_cast<std::uint8_t>(value + 0.5f);
        }
        const Color color{values[0], values[1], values[2], values[3]};
        // Rows of the same colour and width stack into one rectangle.
        if (!m_ShadedRows.empty())
        {
            SdlFlatFill::ColoredBlock& last = m_ShadedRows.back();
            if (last.m_Color == color && last.m_Block.m_X == x0 && last.m_Block.m_W == x1 - x0 &&
                last.m_Block.m_Y + last.m_Block.m_H == row)
            {
                ++last.m_Block.m_H;
                return;
            }
        }
        m_ShadedRows.push_back({{x0, row, x1 - x0, 1}, color});
    };
    if (points.size() == 3)
    {
        m_Spans.ForEachRow(points[0], points[1], points[2], paintRow);
    }
    else
    {
        m_Spans.ForEachPolygonRow(points, paintRow);
    }
    m_Fill.Fill(m_ShadedRows);
    return true;
}

void SdlSoftwareTriangles::QueueGeometry(std::span<const Vector2> points,
                                         std::span<const Color> colors)
{
    const bool opaque = AllOpaque(colors);
    // FlushGeometry sets one blend mode for the whole batch, so opaque and translucent triangles
    // cannot share it.
    if (!m_Vertices.empty() &&
        (opaque != m_GeometryOpaque || m_Vertices.size() >= kVerticesPerBatch))
    {
        FlushGeometry();
    }
    // Set after the flush above, which still needs the old value for the triangles it paints.
    m_GeometryOpaque = opaque;
    for (std::size_t i = 0; i < 3; ++i)
    {
        const Color& c = colors[i];
        m_Vertices.push_back(SDL_Vertex{SDL_FPoint{points[i].x, points[i].y},
                                        SDL_Color{c.r, c.g, c.b, c.a}, SDL_FPoint{0.0f, 0.0f}});
    }
}

void SdlSoftwareTriangles::FlushGeometry()
{
    if (m_Vertices.empty())
    {
        return;
    }
    // Opaque triangles skip blending, which would go through a scratch picture for each one.
    SDL_SetRenderDrawBlendMode(m_Renderer,
                               m_GeometryOpaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_RenderGeometry(m_Renderer, nullptr, m_Vertices.data(), static_cast<int>(m_Vertices.size()),
                       nullptr, 0);
    m_Vertices.clear();
}

}  // namespace wyrm
