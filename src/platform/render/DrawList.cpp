/*
 * Collects a frame's shapes and texts in flat arrays, with a command list that refers to them by
 * index. Shape methods append their vertices, and AppendTriangleRun then turns the new range into
 * a command or extends the last one. A text gets a command of its own, which preserves the
 * painting order between texts and triangles. Each command copies the clip in force at that
 * moment, so later PushClip and PopClip calls leave it unchanged.
 */
#include "platform/render/DrawList.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace wyrm
{
namespace
{
Rect Intersect(const Rect& a, const Rect& b)
{
    const float left = std::max(a.x, b.x);
    const float top = std::max(a.y, b.y);
    const float right = std::min(a.x + a.w, b.x + b.w);
    const float bottom = std::min(a.y + a.h, b.y + b.h);
    // Rectangles that don't meet give a zero size, not a negative one: spans 0 to 100 and 150 to
    // 200 give left 150, right 100, width 0.
    return {left, top, std::max(0.0f, right - left), std::max(0.0f, bottom - top)};
}

// The outline of a rounded rectangle, corner by corner, clockwise from the top-left arc.
std::vector<Vector2> RoundedOutline(const Rect& rect, float radius)
{
    // Half the shorter side is the largest radius at which opposite arcs don't overlap. The inner
    // max keeps the upper bound from dropping below zero for a rectangle of negative size, as
    // std::clamp needs ordered bounds.
    const float r = std::clamp(radius, 0.0f, std::max(0.0f, std::min(rect.w, rect.h) * 0.5f));
    constexpr int kArcSteps = 6;
    const Vector2 centers[4] = {{rect.x + r, rect.y + r},
                                {rect.x + rect.w - r, rect.y + r},
                                {rect.x + rect.w - r, rect.y + rect.h - r},
                                {rect.x + r, rect.y + rect.h - r}};
    std::vector<Vector2> outline;
    // Each arc includes both its ends, so an outline has 28 points whatever the radius.
    // StrokeRoundedRect relies on this fixed count to pair two outlines by index.
    outline.reserve(4 * (kArcSteps + 1));
    for (int corner = 0; corner < 4; ++corner)
    {
        // With y pointing down, pi is the left side and 1.5 pi the top, so corner 0 sweeps from
        // the left edge to the top edge.
        const float start = std::numbers::pi_v<float> * (1.0f + 0.5f * static_cast<float>(corner));
        for (int step = 0; step <= kArcSteps; ++step)
        {
            const float angle = start + 0.5f * std::numbers::pi_v<float> *
                                            static_cast<float>(step) /
                                            static_cast<float>(kArcSteps);
            outline.push_back(
                {centers[corner].x + r * std::cos(angle), centers[corner].y + r * std::sin(angle)});
        }
    }
    return outline;
}
}  // namespace

void DrawList::Clear()
{
    m_Commands.clear();
    m_Vertices.clear();
    m_Texts.clear();
    // Dropping the clips too keeps a PushClip left open in one frame from cutting the next.
    m_ClipStack.clear();
}

Rect DrawList::CurrentClip() const
{
    return m_ClipStack.empty() ? kReferenceRect : m_ClipStack.back();
}

// Callers note the vertex count before appending and pass it as `first`, so everything from there
// to the end is the new run.
void DrawList::AppendTriangleRun(std::size_t first)
{
    const std::size_t count = m_Vertices.size() - first;
    if (count == 0)
    {
        return;
    }
    const Rect clip = CurrentClip();
    // Consecutive triangle runs under the same clip merge into one command.
    if (!m_Commands.empty() && m_Commands.back().m_Kind == Command::EKind::Triangles &&
        m_Commands.back().m_Clip == clip &&
        m_Commands.back().m_First + m_Commands.back().m_Count == first)
    {
        // Two rectangles in a row under one clip become one command of 12 vertices; a text between
        // them is the last command and so prevents the merge.
        m_Commands.back().m_Count += count;
        return;
    }
    m_Commands.push_back(Command{Command::EKind::Triangles, first, count, clip});
}

void DrawList::AddTriangles(std::span<const Vertex> vertices)
{
    const std::size_t first = m_Vertices.size();
    // Leftover vertices that don't complete a triangle are dropped, so 8 become 6 and the count
    // stays a multiple of 3.
    m_Vertices.insert(m_Vertices.end(), vertices.begin(), vertices.end() - vertices.size() % 3);
    AppendTriangleRun(first);
}

void DrawList::FillRect(const Rect& rect, Color color)
{
    FillGradientRect(rect, color, color);
}

void DrawList::FillGradientRect(const Rect& rect, Color top, Color bottom)
{
    const Vertex tl{{rect.x, rect.y}, top};
    const Vertex tr{{rect.x + rect.w, rect.y}, top};
    const Vertex br{{rect.x + rect.w, rect.y + rect.h}, bottom};
    const Vertex bl{{rect.x, rect.y + rect.h}, bottom};
    const Vertex quad[6] = {tl, tr, br, tl, br, bl};
    AddTriangles(quad);
}

void DrawList::FillConvexPolygon(std::span<const Vector2> points, Color color)
{
    if (points.size() < 3)
    {
        return;
    }
    const std::size_t first = m_Vertices.size();
    // Builds a fan around the first point: n points give n - 2 triangles, so 28 points give 26.
    // This only covers the shape correctly when it is convex.
    for (std::size_t i = 1; i + 1 < points.size(); ++i)
    {
        m_Vertices.push_back({points[0], color});
        m_Vertices.push_back({points[i], color});
        m_Vertices.push_back({points[i + 1], color});
    }
    AppendTriangleRun(first);
}

void DrawList::FillRoundedRect(const Rect& rect, float radius, Color color)
{
    const std::vector<Vector2> outline = RoundedOutline(rect, radius);
    FillConvexPolygon(outline, color);
}

void DrawList::StrokeRoundedRect(const Rect& rect, float radius, float thickness, Color color)
{
    const Rect inner{rect.x + thickness, rect.y + thickness, rect.w - 2 * thickness,
                     rect.h - 2 * thickness};
    const std::vector<Vector2> outer = RoundedOutline(rect, radius);
    // Shrinking the radius by the thickness keeps the band even around the corners: radius 20 and
    // thickness 4 give 16 inside. A thickness beyond the radius gives square inner corners.
    const std::vector<Vector2> in = RoundedOutline(inner, std::max(0.0f, radius - thickness));
    const std::size_t first = m_Vertices.size();
    for (std::size_t i = 0; i < outer.size(); ++i)
    {
        // Wrapping to the first point closes the ring; each step fills the quad between two outer
        // points and their inner partners with two triangles.
        const std::size_t j = (i + 1) % outer.size();
        m_Vertices.push_back({outer[i], color});
        m_Vertices.push_back({outer[j], color});
        m_Vertices.push_back({in[j], color});
        m_Vertices.push_back({outer[i], color});
        m_Vertices.push_back({in[j], color});
        m_Vertices.push_back({in[i], color});
    }
    AppendTriangleRun(first);
}

void DrawList::FillEllipse(const Vector2& center, const Vector2& radii, Color color, int segments)
{
    std::vector<Vector2> points;
    // Three is the fewest points that enclose an area, and 256 bounds the cost of one ellipse to
    // 254 triangles.
    const int steps = std::clamp(segments, 3, 256);
    points.reserve(static_cast<std::size_t>(steps));
    for (int i = 0; i < steps; ++i)
    {
        const float angle =
            2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(steps);
        points.push_back(
            {center.x + radii.x * std::cos(angle), center.y + radii.y * std::sin(angle)});
    }
    FillConvexPolygon(points, color);
}

void DrawList::AddText(Text text)
{
    if (text.m_Text.empty())
    {
        return;
    }
    m_Texts.push_back(std::move(text));
    m_Commands.push_back(Command{Command::EKind::Text, m_Texts.size() - 1, 1, CurrentClip()});
}

void DrawList::PushClip(const Rect& clip)
{
    // Intersecting with the current clip means a nested clip can only narrow it, so the stack's
    // top alone is the full clip.
    m_ClipStack.push_back(Intersect(CurrentClip(), clip));
}

void DrawList::PopClip()
{
    if (!m_ClipStack.empty())
    {
        m_ClipStack.pop_back();
    }
}

const DrawList::Text* DrawList::FindText(std::string_view sourcePath) const
{
    for (const Text& text : m_Texts)
    {
        if (text.m_Source == sourcePath)
        {
            return &text;
        }
    }
    return nullptr;
}

}  // namespace wyrm
