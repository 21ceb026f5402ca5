#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <span>
#include <vector>

#include "platform/Vector2.h"

namespace wyrm
{

// Turns runs of single-colour triangles into the rectangles of pixels they cover, for the
// software renderer: SDL's own software triangles test every pixel of each triangle's bounding
// box (and blend each translucent one through a scratch picture), which makes the long thin fans
// of rounded shapes slow, while filled rectangles are fast.
//
// A pixel belongs to a triangle when its centre lies inside, edges counted on one side only, so
// triangles that share an edge never paint a pixel twice and translucent shapes show no seams.
// Pieces of a row that touch end to start join as they arrive: each row keeps a few pieces open,
// enough for fans and for strips of quads whose two halves come in either order, and rows with
// the same piece stack into one rectangle. Overlapping triangles keep their overlap: each pixel
// comes out as often as triangles cover it, which is what painting them one by one would give,
// in any order, since all have the same colour.
class SpanRasterizer
{
public:
    // A rectangle of covered pixels: [m_X, m_X + m_W) × [m_Y, m_Y + m_H).
    struct Block
    {
        int m_X = 0;
        int m_Y = 0;
        int m_W = 0;
        int m_H = 0;
        bool operator==(const Block&) const = default;
    };

    // Starts a run whose pixels are cut to [left, right) × [top, bottom); rows above 0 are cut.
    void Begin(int left, int top, int right, int bottom)
    {
        m_Left = left;
        m_Top = std::max(0, top);
        m_Right = std::max(left, right);
        m_Bottom = std::max(m_Top, bottom);
        // Finish leaves every row empty, so only a taller target needs more rows.
        if (m_Open.size() < static_cast<std::size_t>(m_Bottom))
        {
            m_Open.resize(static_cast<std::size_t>(m_Bottom));
        }
        m_Touched.clear();
        m_Closed.clear();
    }

    bool IsEmpty() const { return m_Touched.empty(); }

    // Adds one triangle, in pixels; the coordinates must be finite.
    void AddTriangle(Vector2 a, Vector2 b, Vector2 c)
    {
        ForEachRow(a, b, c, [this](int row, int x0, int x1) { AddPiece(row, x0, x1); });
    }

    // Adds a convex polygon (IsConvex), its corners in order around it: the same pixels as the
    // fan of triangles it was cut into, found row by row along its two sides.
    void AddConvexPolygon(std::span<const Vector2> points)
    {
        ForEachPolygonRow(points, [this](int row, int x0, int x1) { AddPiece(row, x0, x1); });
    }

    // Calls visit(row, x0, x1) for each row of a convex polygon that has covered pixels.
    template <class Visit>
    void ForEachPolygonRow(std::span<const Vector2> points, Visit&& visit) const
    {
        const std::size_t count = points.size();
        std::size_t top = 0;
        std::size_t bottom = 0;
        for (std::size_t i = 1; i < count; ++i)
        {
            top = Before(points[i], points[top]) ? i : top;
            bottom = Before(points[bottom], points[i]) ? i : bottom;
        }
        const int firstRow = std::max(m_Top, Cover(points[top].y));
        const int endRow = std::min(m_Bottom, Cover(points[bottom].y));
        // One side walks forward from the top corner to the bottom one, the other backward.
        Side forward{points, top, bottom, true};
        Side backward{points, top, bottom, false};
        for (int row = firstRow; row < endRow; ++row)
        {
            const float y = static_cast<float>(row) + 0.5f;
            const float x0 = forward.At(y);
            const float x1 = backward.At(y);
            const int left = std::max(m_Left, Cover(std::min(x0, x1)));
            const int right = std::min(m_Right, Cover(std::max(x0, x1)));
            if (right > left)
            {
                visit(row, left, right);
            }
        }
    }

    // Whether the corners, in order, make a convex polygon wound once, so that a fan of
    // triangles from its first corner covers it without overlap: every turn goes the same way
    // and the outline goes down and up only once.
    static bool IsConvex(std::span<const Vector2> points)
    {
        const std::size_t count = points.size();
        if (count < 3)
        {
            return false;
        }
        int turn = 0;
        int verticalChanges = 0;
        int lastDirection = 0;
        int firstDirection = 0;
        for (std::size_t i = 0; i < count; ++i)
        {
            const Vector2 a = points[i];
            const Vector2 b = points[(i + 1) % count];
            const Vector2 c = points[(i + 2) % count];
            const float cross = (b.x - a.x) * (c.y - b.y) - (b.y - a.y) * (c.x - b.x);
            const int sign = cross > 0.0f ? 1 : (cross < 0.0f ? -1 : 0);
            if (sign != 0 && turn != 0 && sign != turn)
            {
                return false;
            }
            turn = sign != 0 ? sign : turn;
            const int direction = b.y > a.y ? 1 : (b.y < a.y ? -1 : 0);
            if (direction != 0)
            {
                verticalChanges += lastDirection != 0 && direction != lastDirection ? 1 : 0;
                firstDirection = firstDirection != 0 ? firstDirection : direction;
                lastDirection = direction;
            }
        }
        verticalChanges += lastDirection != 0 && firstDirection != lastDirection ? 1 : 0;
        return turn != 0 && verticalChanges == 2;
    }

    // Calls visit(row, x0, x1) for each row of the triangle that has covered pixels [x0, x1),
    // within the bounds of the run; for shapes whose colour changes from row to row.
    template <class Visit>
    void ForEachRow(Vector2 a, Vector2 b, Vector2 c, Visit&& visit) const
    {
        SortPair(a, b);
        SortPair(b, c);
        SortPair(a, b);
        const int firstRow = std::max(m_Top, Cover(a.y));
        const int endRow = std::min(m_Bottom, Cover(c.y));
        if (firstRow >= endRow)
        {
            return;
        }
        // Rows whose centre lies above the middle corner cross the upper short edge.
        const int middleRow = std::clamp(Cover(b.y), firstRow, endRow);
        const Edge along(a, c);
        VisitRows(along, Edge(a, b), firstRow, middleRow, visit);
        VisitRows(along, Edge(b, c), middleRow, endRow, visit);
    }

    // Ends the run: every covered pixel, as rectangles. The next run needs Begin again.
    std::vector<Block>& Finish()
    {
        for (const int row : m_Touched)
        {
            Row& open = m_Open[static_cast<std::size_t>(row)];
            for (int i = 0; i < open.m_Count; ++i)
            {
                Close(row, open.m_Pieces[static_cast<std::size_t>(i)]);
            }
            open.m_Count = 0;
        }
        m_Touched.clear();
        std::sort(m_Closed.begin(), m_Closed.end(),
                  [](const Block& l, const Block& r) {
                      return l.m_X != r.m_X ? l.m_X < r.m_X
                                            : (l.m_W != r.m_W ? l.m_W < r.m_W : l.m_Y < r.m_Y);
                  });
        std::size_t kept = 0;
        for (const Block& block : m_Closed)
        {
            Block* last = kept > 0 ? &m_Closed[kept - 1] : nullptr;
            if (last != nullptr && last->m_X == block.m_X && last->m_W == block.m_W &&
                last->m_Y + last->m_H == block.m_Y)
            {
                ++last->m_H;
            }
            else
            {
                m_Closed[kept++] = block;
            }
        }
        m_Closed.resize(kept);
        return m_Closed;
    }

private:
    struct Piece
    {
        int m_X0 = 0;
        int m_X1 = 0;
    };
    static constexpr int kOpenPerRow = 4;
    // A row's open pieces, the first m_Count of them in use.
    struct Row
    {
        std::array<Piece, kOpenPerRow> m_Pieces;
        int m_Count = 0;
    };

    void Close(int row, const Piece& piece)
    {
        m_Closed.push_back({piece.m_X0, row, piece.m_X1 - piece.m_X0, 1});
    }

    void AddPiece(int row, int x0, int x1)
    {
        Row& open = m_Open[static_cast<std::size_t>(row)];
        for (int i = 0; i < open.m_Count; ++i)
        {
            Piece& piece = open.m_Pieces[static_cast<std::size_t>(i)];
            if (x0 != piece.m_X1 && x1 != piece.m_X0)
            {
                continue;
            }
            piece.m_X0 = std::min(piece.m_X0, x0);
            piece.m_X1 = std::max(piece.m_X1, x1);
            // The grown piece may now close the gap to another open piece.
            for (int j = 0; j < open.m_Count; ++j)
            {
                Piece& other = open.m_Pieces[static_cast<std::size_t>(j)];
                if (j != i && (other.m_X0 == piece.m_X1 || other.m_X1 == piece.m_X0))
                {
                    piece.m_X0 = std::min(piece.m_X0, other.m_X0);
                    piece.m_X1 = std::max(piece.m_X1, other.m_X1);
                    other = open.m_Pieces[static_cast<std::size_t>(--open.m_Count)];
                    break;
                }
            }
            return;
        }
        if (open.m_Count == 0)
        {
            m_Touched.push_back(row);
        }
        if (open.m_Count == kOpenPerRow)
        {
            // Every slot holds a piece that this one does not touch: the oldest is done.
            Close(row, open.m_Pieces[0]);
            open.m_Pieces[0] = {x0, x1};
            return;
        }
        open.m_Pieces[static_cast<std::size_t>(open.m_Count++)] = {x0, x1};
    }

    static bool Before(const Vector2& l, const Vector2& r)
    {
        return l.y != r.y ? l.y < r.y : l.x < r.x;
    }

    static void SortPair(Vector2& first, Vector2& second)
    {
        if (Before(second, first))
        {
            std::swap(first, second);
        }
    }

    // The first pixel whose centre is at or past `edge`: ceil(edge - 0.5), done as a truncation
    // of a positive number (std::ceil is a slow call without SSE4.1). Exact to 1/256 pixel within
    // the renderer's ±16384 pixel range; both sides of a shared edge round alike.
    static int Cover(float edge)
    {
        constexpr float kBias = 32768.0f;
        return static_cast<int>(kBias) - static_cast<int>(kBias + 0.5f - edge);
    }

    // Where an edge crosses each row's centre line. The ends are taken in one fixed order, so
    // the two triangles beside a shared edge compute the very same crossings.
    struct Edge
    {
        Edge(Vector2 p, Vector2 q)
        {
            SortPair(p, q);
            m_X = p.x;
            m_Y = p.y;
            m_Slope = q.y != p.y ? (q.x - p.x) / (q.y - p.y) : 0.0f;
        }
        float At(float y) const { return m_X + (y - m_Y) * m_Slope; }

        float m_X;
        float m_Y;
        float m_Slope;
    };

    // One side of a convex polygon from its top corner to its bottom one, walked row by row.
    struct Side
    {
        Side(std::span<const Vector2> points, std::size_t from, std::size_t to, bool forward)
            : m_Points(points),
              m_At(from),
              m_End(to),
              m_Forward(forward),
              m_Edge(points[from], points[Following(from)]),
              m_EdgeEndY(points[Following(from)].y)
        {
        }

        std::size_t Following(std::size_t index) const
        {
            if (m_Forward)
            {
                return index + 1 == m_Points.size() ? 0 : index + 1;
            }
            return index == 0 ? m_Points.size() - 1 : index - 1;
        }

        // Rows come in order from the top, so the side only ever moves on.
        float At(float y)
        {
            while (!(y < m_EdgeEndY) && m_At != m_End)
            {
                m_At = Following(m_At);
                const Vector2 next = m_Points[Following(m_At)];
                m_Edge = Edge(m_Points[m_At], next);
                m_EdgeEndY = next.y;
            }
            return m_Edge.At(y);
        }

        std::span<const Vector2> m_Points;
        std::size_t m_At;
        std::size_t m_End;
        bool m_Forward;
        Edge m_Edge;
        float m_EdgeEndY;
    };

    template <class Visit>
    void VisitRows(const Edge& one, const Edge& other, int firstRow, int endRow, Visit& visit) const
    {
        for (int row = firstRow; row < endRow; ++row)
        {
            const float y = static_cast<float>(row) + 0.5f;
            const float x0 = one.At(y);
            const float x1 = other.At(y);
            const int left = std::max(m_Left, Cover(std::min(x0, x1)));
            const int right = std::min(m_Right, Cover(std::max(x0, x1)));
            if (right > left)
            {
                visit(row, left, right);
            }
        }
    }

    int m_Left = 0;
    int m_Top = 0;
    int m_Right = 0;
    int m_Bottom = 0;
    // The pieces still growing in each row, by row number.
    std::vector<Row> m_Open;
    std::vector<int> m_Touched;
    std::vector<Block> m_Closed;
};

}  // namespace wyrm
