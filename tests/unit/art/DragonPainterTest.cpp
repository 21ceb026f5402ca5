/*
 * Tests the dragon drawing through the triangles it leaves in a DrawList, without a window or
 * image files. PaintOne makes a fresh list for one dragon; the helpers then count its triangles or
 * compare its vertex positions with those of another list. Look selection is checked directly
 * through the painter's index functions, the rest through the painted result: bounds, triangle
 * budget, differences between kinds and levels, animation, bad input and tint.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <string>
#include <vector>

#include "art/DragonPainter.h"
#include "platform/render/DrawList.h"

namespace wyrm
{
namespace
{
// Lies away from the origin, so a vertex left at 0, 0 falls outside the rect and fails the bounds
// test.
constexpr Rect kSlot{100.0f, 200.0f, 180.0f, 180.0f};
constexpr Color kWhite{};

DrawList PaintOne(int kind, int level, float time = 0.0f, const Rect& rect = kSlot,
                  Color tint = kWhite)
{
    DrawList draw;
    DragonPainter::Paint(draw, rect, kind, level, tint, time);
    return draw;
}

std::size_t Triangles(const DrawList& draw)
{
    // The list is read as plain triangles, three vertices for each, with none shared.
    return draw.Vertices().size() / 3;
}

std::vector<Vector2> Positions(const DrawList& draw)
{
    std::vector<Vector2> positions;
    for (const DrawList::Vertex& vertex : draw.Vertices())
    {
        positions.push_back(vertex.m_Position);
    }
    return positions;
}

// Compares positions in drawing order and ignores colour, so two pictures that differ only in
// colour count as the same. A different vertex count settles it at once; otherwise 0.01 per axis
// is allowed for float rounding.
bool SameGeometry(const DrawList& a, const DrawList& b)
{
    const std::vector<Vector2> pa = Positions(a);
    const std::vector<Vector2> pb = Positions(b);
    if (pa.size() != pb.size())
    {
        return false;
    }
    for (std::size_t i = 0; i < pa.size(); ++i)
    {
        if (std::abs(pa[i].x - pb[i].x) > 0.01f || std::abs(pa[i].y - pb[i].y) > 0.01f)
        {
            return false;
        }
    }
    return true;
}

TEST(DragonPainterTest, LevelPicksVariantTierAndFace)
{
    struct Case
    {
        std::string name;
        int kind;
        int level;
        int variant;
        int tier;
        int face;
    };
    // The rows fit one rule, with levels below 1 raised to 1: variant (level - 1) % 9, tier (level
    // - 1) / 9 % 4, face (kind + (level - 1) / 9) modulo 6. Kind 5 at level 30 gives 29 % 9 = 2,
    // 29 / 9 = 3 and (5 + 3) % 6 = 2. INT_MIN has to be raised before 1 is subtracted, or the
    // subtraction overflows.
    const std::vector<Case> cases = {
        {"level 1 is the plain hatchling", 0, 1, 0, 0, 0},
        {"level 9 is the last variant of the first tier", 0, 9, 8, 0, 0},
        {"level 10 starts the second tier over at variant 0", 0, 10, 0, 1, 1},
        {"level 18", 2, 18, 8, 1, 3},
        {"level 19", 2, 19, 0, 2, 4},
        {"level 27", 3, 27, 8, 2, 5},
        {"level 28 starts the golden tier", 3, 28, 0, 3, 0},
        {"level 30 is variant 2 of the golden tier", 5, 30, 2, 3, 2},
        {"level 0 looks like level 1", 4, 0, 0, 0, 4},
        {"a negative level looks like level 1", 1, -7, 0, 0, 1},
        {"the lowest int does not overflow", 1, INT_MIN, 0, 0, 1},
        {"a fifth tier wraps to the plain overlay, the face keeps turning", 0, 37, 0, 0, 4},
        {"the face never goes negative for an out-of-range kind", -1, 1, 0, 0, 5},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(DragonPainter::LookVariant(c.level), c.variant);
        EXPECT_EQ(DragonPainter::OverlayTier(c.level), c.tier);
        EXPECT_EQ(DragonPainter::FaceIndex(c.kind, c.level), c.face);
    }
}

TEST(DragonPainterTest, EveryDragonStaysInsideItsRectAndWithinBudget)
{
    // A square, a tall and a wide rect, so a painter that scales by one side only would spill over
    // the other.
    const std::vector<Rect> rects = {
        kSlot, {10.0f, 20.0f, 90.0f, 240.0f}, {500.0f, 900.0f, 400.0f, 120.0f}};
    // The moving parts must stay inside at any of these moments, among them a very large time and
    // a negative one.
    const std::vector<float> times = {0.0f, 0.45f, 1.3f, 2.9f, 7.77f, 86400.5f, -3.0f};
    constexpr float kTolerance = 0.5f;
    for (int kind = 0; kind < DragonPainter::kKindCount; ++kind)
    {
        for (int level = 1; level <= DragonPainter::kMaxLevel; ++level)
        {
            for (const Rect& rect : rects)
            {
                for (const float time : times)
                {
                    SCOPED_TRACE("kind " + std::to_string(kind) + " level " +
                                 std::to_string(level) + " time " + std::to_string(time) +
                                 " rect width " + std::to_string(rect.w));
                    const DrawList draw = PaintOne(kind, level, time, rect);
                    // An empty list would pass the vertex loop below without checking anything, so
                    // it has to fail here.
                    ASSERT_GT(Triangles(draw), 0u);
                    ASSERT_LE(Triangles(draw),
                              static_cast<std::size_t>(DragonPainter::kTriangleBudget));
                    for (const DrawList::Vertex& vertex : draw.Vertices())
                    {
                        const Vector2 p = vertex.m_Position;
                        ASSERT_TRUE(
                            p.x >= rect.x - kTolerance && p.x <= rect.x + rect.w + kTolerance &&
                            p.y >= rect.y - kTolerance && p.y <= rect.y + rect.h + kTolerance)
                            << "vertex at " << p.x << ", " << p.y;
                    }
                }
            }
        }
    }
}

TEST(DragonPainterTest, KindsDifferInShapeNotOnlyColour)
{
    // These levels touch all four tiers: 1, 5 and 9 the first, then 18, 27 and 30 one each.
    for (const int level : {1, 5, 9, 18, 27, 30})
    {
        for (int a = 0; a < DragonPainter::kKindCount; ++a)
        {
            for (int b = a + 1; b < DragonPainter::kKindCount; ++b)
            {
                SCOPED_TRACE("level " + std::to_string(level) + " kinds " + std::to_string(a) +
                             " and " + std::to_string(b));
                EXPECT_FALSE(SameGeometry(PaintOne(a, level), PaintOne(b, level)));
            }
        }
    }
}

TEST(DragonPainterTest, HigherTiersAddToTheSameBody)
{
    // The golden tier only reaches variants 0..2 (levels 28..30). The face turns with the tier
    // as well, so only the gem and gold tiers are sure to outweigh a face change.
    for (int kind = 0; kind < DragonPainter::kKindCount; ++kind)
    {
        for (int variant = 0; variant <= 2; ++variant)
        {
            SCOPED_TRACE("kind " + std::to_string(kind) + " variant " + std::to_string(variant));
            // Adding 9 to a level keeps the variant and raises the tier. Variant 2 is compared at
            // levels 3, 12, 21 and 30.
            const DrawList plain = PaintOne(kind, 1 + variant);
            const DrawList striped = PaintOne(kind, 10 + variant);
            const std::size_t gems = Triangles(PaintOne(kind, 19 + variant));
            const std::size_t gold = Triangles(PaintOne(kind, 28 + variant));
            // The second tier only has to look different; its triangle count is not compared.
            EXPECT_FALSE(SameGeometry(plain, striped));
            EXPECT_GT(gems, Triangles(plain));
            EXPECT_GT(gold, gems);
        }
    }
}

TEST(DragonPainterTest, LaterVariantsGrowMoreParts)
{
    for (int kind = 0; kind < DragonPainter::kKindCount; ++kind)
    {
        SCOPED_TRACE("kind " + std::to_string(kind));
        // Levels 9 and 2 share tier and face, so the extra triangles come from the variant, 8
        // against 1. Levels 4 and 5 need only differ in shape, not in count.
        EXPECT_GT(Triangles(PaintOne(kind, 9)), Triangles(PaintOne(kind, 2)));
        EXPECT_FALSE(SameGeometry(PaintOne(kind, 4), PaintOne(kind, 5)));
    }
}

TEST(DragonPainterTest, SameTimeSamePictureAndTheIdleLoopMoves)
{
    // Painting must depend on its arguments alone. Equal times are compared exactly, colours
    // included, because a tolerance could hide state kept between calls.
    const DrawList first = PaintOne(3, 17, 12.25f);
    const DrawList again = PaintOne(3, 17, 12.25f);
    ASSERT_EQ(first.Vertices().size(), again.Vertices().size());
    for (std::size_t i = 0; i < first.Vertices().size(); ++i)
    {
        ASSERT_EQ(first.Vertices()[i].m_Position, again.Vertices()[i].m_Position);
        ASSERT_EQ(first.Vertices()[i].m_Color, again.Vertices()[i].m_Color);
    }
    EXPECT_FALSE(SameGeometry(first, PaintOne(3, 17, 12.75f)));
}

TEST(DragonPainterTest, OpenEyesBlinkNowAndThen)
{
    // Level 1 Fire has the happy face with open eyes; a shut eye is a line of fewer triangles.
    const std::size_t open = Triangles(PaintOne(0, 1, 0.5f));
    int frames = 0;
    int shut = 0;
    // About 720 frames at 60 per second. The eyes must be shut in at least 3 of them and in fewer
    // than a tenth, about 72. If the reference picture at 0.5 fell into a blink, nearly all frames
    // would differ from it and the upper limit would fail.
    for (float time = 0.0f; time < 12.0f; time += 1.0f / 60.0f, ++frames)
    {
        if (Triangles(PaintOne(0, 1, time)) != open)
        {
            ++shut;
        }
    }
    EXPECT_GE(shut, 3);
    EXPECT_LT(shut, frames / 10);
}

TEST(DragonPainterTest, NothingIsPaintedForAnEmptyDisplayOrABadRect)
{
    struct Case
    {
        std::string name;
        int kind;
        Rect rect;
    };
    const float nan = std::nanf("");
    // Kind -1 stands for an empty display and kKindCount is the first value past the end. NaN and
    // infinity need a check of their own: the NaN row has a good width and height, and infinity is
    // greater than zero, so a test for positive size lets both through.
    const std::vector<Case> cases = {
        {"empty display", -1, kSlot},
        {"kind past Light", DragonPainter::kKindCount, kSlot},
        {"zero width", 0, {0.0f, 0.0f, 0.0f, 100.0f}},
        {"negative height", 0, {0.0f, 0.0f, 100.0f, -5.0f}},
        {"not a number", 0, {nan, 0.0f, 100.0f, 100.0f}},
        {"infinite size", 0, {0.0f, 0.0f, INFINITY, 100.0f}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(PaintOne(c.kind, 5, 0.0f, c.rect).Vertices().empty());
    }
}

TEST(DragonPainterTest, ABadClockPaintsTheRestingPose)
{
    // Time 0 serves as the resting pose. NaN or infinity passed on into the motion would spread
    // into the positions and make the comparison meaningless.
    EXPECT_TRUE(SameGeometry(PaintOne(2, 12, std::nanf("")), PaintOne(2, 12, 0.0f)));
    EXPECT_TRUE(SameGeometry(PaintOne(2, 12, INFINITY), PaintOne(2, 12, 0.0f)));
}

TEST(DragonPainterTest, TintMultipliesEveryColour)
{
    const DrawList plain = PaintOne(4, 20);
    const DrawList dimmed = PaintOne(4, 20, 0.0f, kSlot, Color{128, 128, 128, 255});
    ASSERT_EQ(plain.Vertices().size(), dimmed.Vertices().size());
    for (std::size_t i = 0; i < plain.Vertices().size(); ++i)
    {
        const Color a = plain.Vertices()[i].m_Color;
        const Color b = dimmed.Vertices()[i].m_Color;
        // A channel of 200 becomes 200 * 128 / 255, about 100.4; the tolerance of 1 accepts
        // rounding down or to nearest. Alpha is multiplied by 255 / 255 and must stay exact.
        ASSERT_NEAR(b.r, a.r * 128 / 255.0, 1.0);
        ASSERT_NEAR(b.g, a.g * 128 / 255.0, 1.0);
        ASSERT_NEAR(b.b, a.b * 128 / 255.0, 1.0);
        ASSERT_EQ(b.a, a.a);
    }
}

}  // namespace
}  // namespace wyrm
