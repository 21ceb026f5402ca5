#pragma once

#include <algorithm>
#include <array>
#include <cmath>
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
            for (Piece& open : m_Open[static_cast<std::size_t>(row)])
            {
                if (!open.IsEmpty())
                {
                    Close(row, open);
                }
            }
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
        bool IsEmpty() const { return m_X1 <= m_X0; }
    };
    static constexpr std::size_t kOpenPerRow = 4;
    using Row = std::array<Piece, kOpenPerRow>;

    void Close(int row, Piece& piece)
    {
        m_Closed.push_back({piece.m_X0, row, piece.m_X1 - piece.m_X0, 1});
        piece = Piece{};
    }

    void AddPiece(int row, int x0, int x1)
    {
        Row& open = m_Open[static_cast<std::size_t>(row)];
        Piece* joined = nullptr;
        Piece* free = nullptr;
        for (Piece& piece : open)
        {
            if (piece.IsEmpty())
            {
                free = free != nullptr ? free : &piece;
            }
            else if (x0 == piece.m_X1 || x1 == piece.m_X0)
            {
                joined = &piece;
                break;
            }
        }
        if (joined == nullptr)
        {
            if (free == nullptr)
            {
                // Every slot holds a piece that this one does not touch: the oldest is done.
                free = &open[0];
                Close(row, *free);
            }
            else if (std::all_of(open.begin(), open.end(),
                                 [](const Piece& piece) { return piece.IsEmpty(); }))
            {
                m_Touched.push_back(row);
            }
            *free = {x0, x1};
            return;
        }
        joined->m_X0 = std::min(joined->m_X0, x0);
        joined->m_X1 = std::max(joined->m_X1, x1);
        // The grown piece may now close the gap to another open piece.
        for (Piece& other : open)
        {
            if (&other != joined && !other.IsEmpty() &&
                (other.m_X0 == joined->m_X1 || other.m_X1 == joined->m_X0))
            {
                joined->m_X0 = std::min(joined->m_X0, other.m_X0);
                joined->m_X1 = std::max(joined->m_X1, other.m_X1);
                other = Piece{};
                break;
            }
        }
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
