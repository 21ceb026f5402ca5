/*
 * Checks that triangles and convex polygons become pixel blocks with the right coverage. Shapes
 * come from DrawList, Rasterize feeds their triangles to a SpanRasterizer between Begin and
 * Finish, and Paint turns the blocks into a count per pixel. Those counts expose gaps, seams
 * painted twice and lost overlaps alike, whatever way the blocks are cut. Pixels count by their
 * centres, so expected numbers follow from which x + 0.5 and y + 0.5 lie inside.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/render/DrawList.h"
#include "platform/sdl/SpanRasterizer.h"

namespace wyrm
{
namespace
{
using Coverage = std::map<std::pair<int, int>, int>;

// How many times each pixel is painted by the blocks.
Coverage Paint(const std::vector<SpanRasterizer::Block>& blocks)
{
    Coverage coverage;
    for (const SpanRasterizer::Block& block : blocks)
    {
        for (int y = block.m_Y; y < block.m_Y + block.m_H; ++y)
        {
            for (int x = block.m_X; x < block.m_X + block.m_W; ++x)
            {
                // A new entry starts at zero. Pixels that no block touches get no entry, so the
                // map's size is the number of covered pixels.
                ++coverage[{x, y}];
            }
        }
    }
    return coverage;
}

// The triangles of a draw list shape, run through the rasterizer in one run.
std::vector<SpanRasterizer::Block> Rasterize(const DrawList& list, int size = 200)
{
    SpanRasterizer rasterizer;
    rasterizer.Begin(0, 0, size, size);
    const auto& v = list.Vertices();
    // Each three vertices form one triangle. Adding 2 to i, rather than subtracting from the
    // unsigned size, keeps an empty list from wrapping around.
    for (std::size_t i = 0; i + 2 < v.size(); i += 3)
    {
        rasterizer.AddTriangle(v[i].m_Position, v[i + 1].m_Position, v[i + 2].m_Position);
    }
    return rasterizer.Finish();
}

TEST(SpanRasterizer, PixelsWhoseCentresAreInsideAreCoveredOnce)
{
    struct Case
    {
        std::string name;
        Rect rect;
        int pixels;
    };
    // The edges from 10.5 to 12.5 take the centres 10.5 and 11.5 but not 12.5, so 2 by 2 pixels.
    // The cut rectangle keeps columns 190 to 199 and rows 0 to 4, which makes 50.
    const std::vector<Case> cases = {
        {"whole pixels", {10, 10, 20, 5}, 100},
        {"half pixel edges take the centres they pass", {10.5f, 10.5f, 2, 2}, 4},
        {"less than a centre covers nothing", {10.1f, 10.1f, 0.3f, 0.3f}, 0},
        {"cut by the bounds", {190, -5, 40, 10}, 50},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        DrawList list;
        list.FillRect(c.rect, Color{});
        const Coverage coverage = Paint(Rasterize(list));
        EXPECT_EQ(static_cast<int>(coverage.size()), c.pixels);
        for (const auto& [pixel, times] : coverage)
        {
            // The rectangle is cut into triangles that share an edge; a count of 2 would mean both
            // claimed the pixels along it.
            EXPECT_EQ(times, 1);
        }
    }
}

TEST(SpanRasterizer, RoundedShapesHaveNoSeamsAndBecomeFewRectangles)
{
    DrawList list;
    list.FillRoundedRect({20.3f, 30.7f, 96.4f, 84.2f}, 22.0f, Color{});
    const std::vector<SpanRasterizer::Block> blocks = Rasterize(list);
    const Coverage coverage = Paint(blocks);
    for (const auto& [pixel, times] : coverage)
    {
        ASSERT_EQ(times, 1) << pixel.first << "," << pixel.second;
    }
    // Every row of the shape is one unbroken piece, and the straight middle is one rectangle.
    std::map<int, std::pair<int, int>> rows;
    for (const auto& [pixel, times] : coverage)
    {
        // The first pixel of a row sets both ends of its span; later ones only widen it.
        auto [found, fresh] = rows.try_emplace(pixel.second, pixel.first, pixel.first);
        found->second.first = std::min(found->second.first, pixel.first);
        found->second.second = std::max(found->second.second, pixel.first);
    }
    for (const auto& [row, span] : rows)
    {
        int inRow = 0;
        for (int x = span.first; x <= span.second; ++x)
        {
            inRow += coverage.contains({x, row}) ? 1 : 0;
        }
        EXPECT_EQ(inRow, span.second - span.first + 1) << "gap in row " << row;
    }
    // The shape runs from 30.7 to 114.9 down, so the first centre inside is 31.5 and the last
    // 114.5: rows 31 to 114.
    EXPECT_EQ(rows.size(), 84u);
    // One block per row would make 84, so staying under 60 proves that equal rows are merged.
    EXPECT_LT(blocks.size(), 60u);
}

TEST(SpanRasterizer, OverlappingTrianglesKeepTheirOverlap)
{
    DrawList list;
    list.FillRect({10, 10, 10, 10}, Color{});
    list.FillRect({15, 10, 10, 10}, Color{});
    // The squares share columns 15 to 19. Pixel 17 must be painted twice there, so blocks of
    // different triangles may not be merged into a plain union.
    const Coverage coverage = Paint(Rasterize(list));
    EXPECT_EQ(coverage.at({12, 12}), 1);
    EXPECT_EQ(coverage.at({17, 12}), 2);
    EXPECT_EQ(coverage.at({22, 12}), 1);
}

TEST(SpanRasterizer, RowsVisitedForShadingMatchTheCoverage)
{
    SpanRasterizer rasterizer;
    rasterizer.Begin(0, 0, 100, 100);
    int pixels = 0;
    // x1 is one past the last pixel, so the difference is the row's width; the top row gives 39.
    rasterizer.ForEachRow({0, 0}, {40, 0}, {0, 40},
                          [&](int, int x0, int x1) { pixels += x1 - x0; });
    // Centres (x + 0.5, y + 0.5) on the left and top edges count, those on the long edge do not:
    // x + y <= 38, which is 39 + 38 + ... + 1 pixels.
    EXPECT_EQ(pixels, 39 * 40 / 2);
}

// The corners of the polygon a draw list shape was cut into (a fan from its first corner).
std::vector<Vector2> Corners(const DrawList& list)
{
    // The first triangle gives three corners, and each later one repeats the first corner and the
    // previous one, adding only its third vertex. A quad stored as 0 1 2 0 2 3 thus yields 0, 1,
    // 2, 3. The list must not be empty.
    const auto& v = list.Vertices();
    std::vector<Vector2> corners = {v[0].m_Position, v[1].m_Position};
    for (std::size_t i = 2; i < v.size(); i += 3)
    {
        corners.push_back(v[i].m_Position);
    }
    return corners;
}

TEST(SpanRasterizer, AConvexPolygonCoversWhatItsFanOfTrianglesCovers)
{
    struct Case
    {
        std::string name;
        DrawList list;
    };
    std::vector<Case> cases(3);
    cases[0].name = "rounded rectangle";
    cases[0].list.FillRoundedRect({20.3f, 30.7f, 96.4f, 84.2f}, 22.0f, Color{});
    cases[1].name = "ellipse";
    cases[1].list.FillEllipse({100.2f, 90.6f}, {70.3f, 41.1f}, Color{}, 48);
    cases[2].name = "sloped quad";
    const Vector2 quad[4] = {{10.5f, 40.2f}, {150.1f, 20.7f}, {170.4f, 180.3f}, {30.9f, 150.5f}};
    cases[2].list.FillConvexPolygon(quad, Color{});
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const std::vector<Vector2> corners = Corners(c.list);
        ASSERT_TRUE(SpanRasterizer::IsConvex(corners));
        SpanRasterizer polygon;
        polygon.Begin(0, 0, 200, 200);
        polygon.AddConvexPolygon(corners);
        // Equal maps mean the same pixels painted equally often, so taking the outline in one
        // piece may not change an edge pixel compared with the fan.
        EXPECT_EQ(Paint(polygon.Finish()), Paint(Rasterize(c.list)));
    }
}

TEST(SpanRasterizer, OnlyConvexOutlinesWoundOnceCountAsConvex)
{
    struct Case
    {
        std::string name;
        std::vector<Vector2> corners;
        bool convex;
    };
    // The star turns the same way at all five corners but goes round twice, so checking the turn
    // direction alone would accept it. Corners without a turn are fine on a side, but an outline
    // made only of them has no area and is refused.
    const std::vector<Case> cases = {
        {"square", {{0, 0}, {10, 0}, {10, 10}, {0, 10}}, true},
        {"square the other way round", {{0, 0}, {0, 10}, {10, 10}, {10, 0}}, true},
        {"corners on a straight side", {{0, 0}, {5, 0}, {10, 0}, {10, 10}, {0, 10}}, true},
        {"dent", {{0, 0}, {10, 0}, {5, 3}, {10, 10}, {0, 10}}, false},
        {"five-pointed star drawn in one go",
         {{50, 0}, {79, 90}, {2, 35}, {98, 35}, {21, 90}},
         false},
        {"flat", {{0, 0}, {5, 0}, {10, 0}}, false},
        {"too few corners", {{0, 0}, {5, 5}}, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(SpanRasterizer::IsConvex(c.corners), c.convex);
    }
}

}  // namespace
}  // namespace wyrm
