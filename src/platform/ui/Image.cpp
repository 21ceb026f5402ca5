#include "platform/ui/Image.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "platform/render/DrawList.h"

namespace wyrm
{
namespace
{
using Vertex = DrawList::Vertex;
using Polygon = std::vector<Vertex>;

// Keeps the points p with dot(p - m_Point, m_Normal) >= 0.
struct HalfPlane
{
    Vector2 m_Point;
    Vector2 m_Normal;

    float Distance(const Vector2& p) const
    {
        return (p.x - m_Point.x) * m_Normal.x + (p.y - m_Point.y) * m_Normal.y;
    }
};

// A convex part of the shown region; the region is one or two of them.
using Piece = std::vector<HalfPlane>;

Polygon Cut(const Polygon& polygon, const HalfPlane& plane)
{
    Polygon kept;
    for (std::size_t i = 0; i < polygon.size(); ++i)
    {
        const Vertex& a = polygon[i];
        const Vertex& b = polygon[(i + 1) % polygon.size()];
        const float da = plane.Distance(a.m_Position);
        const float db = plane.Distance(b.m_Position);
        if (da >= 0.0f)
        {
            kept.push_back(a);
        }
        if ((da >= 0.0f) != (db >= 0.0f))
        {
            const float t = da / (da - db);
            kept.push_back(
                {a.m_Position + (b.m_Position - a.m_Position) * t, a.m_Color.Lerp(b.m_Color, t)});
        }
    }
    return kept;
}

void AppendCut(const Vertex* triangle, const Piece& piece, std::vector<Vertex>& out)
{
    Polygon polygon(triangle, triangle + 3);
    for (const HalfPlane& plane : piece)
    {
        polygon = Cut(polygon, plane);
    }
    for (std::size_t i = 1; i + 1 < polygon.size(); ++i)
    {
        out.push_back(polygon[0]);
        out.push_back(polygon[i]);
        out.push_back(polygon[i + 1]);
    }
}

// The direction at `turn` (0..1 of a full turn) clockwise on screen from straight up.
Vector2 Clockwise(float turn)
{
    const float angle = 2.0f * std::numbers::pi_v<float> * turn;
    return {std::sin(angle), -std::cos(angle)};
}

std::vector<Piece> RadialPieces(const Rect& rect, float amount)
{
    const Vector2 c = rect.Center();
    // The side clockwise of `d` (within half a turn), and the side anticlockwise of it.
    auto after = [&](const Vector2& d) { return HalfPlane{c, {-d.y, d.x}}; };
    auto before = [&](const Vector2& d) { return HalfPlane{c, {d.y, -d.x}}; };
    const Vector2 start = Clockwise(0.0f);
    const Vector2 end = Clockwise(amount);
    if (amount <= 0.5f)
    {
        return {{after(start), before(end)}};
    }
    // More than half a turn is not convex: the first half and the rest.
    return {{after(start)}, {after(Clockwise(0.5f)), before(end)}};
}

std::vector<Piece> FillPieces(const Rect& rect, Image::EFillMethod method, float amount,
                              bool fromEnd)
{
    switch (method)
    {
        case Image::EFillMethod::Horizontal:
        {
            const float cut = rect.x + rect.w * (fromEnd ? 1.0f - amount : amount);
            return {Piece{HalfPlane{{cut, 0.0f}, {fromEnd ? 1.0f : -1.0f, 0.0f}}}};
        }
        case Image::EFillMethod::Vertical:
        {
            const float cut = rect.y + rect.h * (fromEnd ? amount : 1.0f - amount);
            return {Piece{HalfPlane{{0.0f, cut}, {0.0f, fromEnd ? -1.0f : 1.0f}}}};
        }
        case Image::EFillMethod::Radial:
            break;
    }
    std::vector<Piece> pieces = RadialPieces(rect, amount);
    if (fromEnd)
    {
        // Anticlockwise is the clockwise region mirrored about the vertical centre line.
        for (Piece& piece : pieces)
        {
            for (HalfPlane& plane : piece)
            {
                plane.m_Normal.x = -plane.m_Normal.x;
            }
        }
    }
    return pieces;
}

// Moves the picture's drawing into the frame's list, keeping only the shown region of its
// triangles; texts and clips a painter made are kept as they are.
void CopyShown(const DrawList& picture, const std::vector<Piece>& pieces, DrawList& drawList)
{
    std::vector<Vertex> shown;
    for (const DrawList::Command& command : picture.Commands())
    {
        drawList.PushClip(command.m_Clip);
        if (command.m_Kind == DrawList::Command::EKind::Text)
        {
            drawList.AddText(picture.Texts()[command.m_First]);
        }
        else
        {
            shown.clear();
            const Vertex* first = picture.Vertices().data() + command.m_First;
            for (std::size_t i = 0; i + 2 < command.m_Count; i += 3)
            {
                for (const Piece& piece : pieces)
                {
                    AppendCut(first + i, piece, shown);
                }
            }
            drawList.AddTriangles(shown);
        }
        drawList.PopClip();
    }
}
}  // namespace

Rect Image::PictureRect(const Rect& rect) const
{
    if (!m_PreserveAspect || !(m_AspectRatio > 0.0f) || !std::isfinite(m_AspectRatio))
    {
        return rect;
    }
    const float w = std::min(rect.w, rect.h * m_AspectRatio);
    const float h = w / m_AspectRatio;
    return {rect.x + (rect.w - w) * 0.5f, rect.y + (rect.h - h) * 0.5f, w, h};
}

void Image::Draw(DrawList& drawList) const
{
    const std::optional<Rect> rect = DrawRect();
    if (!rect || !(m_FillAmount > 0.0f))
    {
        return;
    }
    const Rect picture = PictureRect(*rect);
    if (m_FillAmount >= 1.0f)
    {
        Paint(drawList, picture);
        return;
    }
    DrawList whole;
    Paint(whole, picture);
    CopyShown(whole, FillPieces(picture, m_FillMethod, m_FillAmount, m_FillFromEnd), drawList);
}

void Image::Paint(DrawList& drawList, const Rect& picture) const
{
    if (m_Painter)
    {
        m_Painter(drawList, picture, Shaded(m_Color));
    }
    else
    {
        drawList.FillRoundedRect(picture, m_CornerRadius, Shaded(m_Color));
    }
}

}  // namespace wyrm
