/*
 * Draws images with different fill settings and checks the resulting triangles. The bounding box
 * shows where the paint landed and the summed triangle area shows how much there is, since neither
 * alone pins down the shape. Separate tests cover input that must paint nothing and a custom
 * painter whose output is cut by the same fill.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/ui/Image.h"
#include "unit/platform/ui/UiTestScene.h"

namespace wyrm
{
namespace
{
constexpr Rect kImageRect{100, 200, 400, 200};

// Reads the vertices as separate triangles, three at a time, and adds half the absolute cross
// product of two edges. Winding therefore doesn't matter, but overlapping triangles count twice,
// so the sum equals the visible area just for paint without overlap.
float PaintedArea(const DrawList& drawList)
{
    float area = 0.0f;
    const auto& v = drawList.Vertices();
    for (std::size_t i = 0; i + 2 < v.size(); i += 3)
    {
        const Vector2 a = v[i + 1].m_Position - v[i].m_Position;
        const Vector2 b = v[i + 2].m_Position - v[i].m_Position;
        area += std::fabs(a.x * b.y - a.y * b.x) * 0.5f;
    }
    return area;
}

void ExpectNear(const Rect& actual, const Rect& expected)
{
    EXPECT_NEAR(actual.x, expected.x, 0.01f);
    EXPECT_NEAR(actual.y, expected.y, 0.01f);
    EXPECT_NEAR(actual.w, expected.w, 0.01f);
    EXPECT_NEAR(actual.h, expected.h, 0.01f);
}

// Screen y grows downwards, so a vertical fill from its normal end starts at the bottom: half of
// the 200 height leaves y 300 to 400. A radial quarter from twelve o'clock covers the top-right
// 200 by 100. At three quarters the bounds are already the whole image, and the area of 60,000 out
// of 80,000 is what tells it from a full one.
TEST(ImageTest, TheFillAmountCutsExactlyTheShownPartOutOfThePicture)
{
    using M = Image::EFillMethod;
    struct Case
    {
        const char* name;
        M method;
        bool fromEnd;
        float amount;
        Rect bounds;
        float areaFraction;
    };
    const std::vector<Case> cases = {
        {"a quarter from the left", M::Horizontal, false, 0.25f, {100, 200, 100, 200}, 0.25f},
        {"a quarter from the right", M::Horizontal, true, 0.25f, {400, 200, 100, 200}, 0.25f},
        {"half from the bottom", M::Vertical, false, 0.5f, {100, 300, 400, 100}, 0.5f},
        {"30% from the top", M::Vertical, true, 0.3f, {100, 200, 400, 60}, 0.3f},
        {"a quarter turn clockwise from twelve",
         M::Radial,
         false,
         0.25f,
         {300, 200, 200, 100},
         0.25f},
        {"a quarter turn anticlockwise", M::Radial, true, 0.25f, {100, 200, 200, 100}, 0.25f},
        {"half a turn", M::Radial, false, 0.5f, {300, 200, 200, 200}, 0.5f},
        {"three quarters of a turn", M::Radial, false, 0.75f, {100, 200, 400, 200}, 0.75f},
        {"full", M::Horizontal, false, 1.0f, kImageRect, 1.0f},
        {"more than full", M::Radial, false, 1.5f, kImageRect, 1.0f},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        UiTestScene ui;
        Image& image = ui.Element("Gauge", kImageRect).AddComponent<Image>();
        image.m_FillMethod = c.method;
        image.m_FillFromEnd = c.fromEnd;
        image.m_FillAmount = c.amount;
        const DrawList& drawn = ui.Draw();
        ExpectNear(ui.VertexBounds(), c.bounds);
        EXPECT_NEAR(PaintedArea(drawn), c.areaFraction * 400.0f * 200.0f, 1.0f);
    }
}

TEST(ImageTest, AnEmptyOrBrokenFillOrRectanglePaintsNothing)
{
    struct Case
    {
        const char* name;
        float amount;
        Vector2 size;
    };
    const std::vector<Case> cases = {
        {"fill 0", 0.0f, {400, 200}},
        {"negative fill", -0.5f, {400, 200}},
        {"fill not a number", std::nanf(""), {400, 200}},
        {"inside-out rectangle", 1.0f, {-400, 200}},
        {"rectangle not a number", 1.0f, {std::nanf(""), 200}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        UiTestScene ui;
        GameObject& object = ui.Element("Gauge", kImageRect);
        // Replaces the valid size after layout, so negative and NaN sizes reach the image through
        // its own rectangle.
        object.GetComponent<RectTransform>()->m_SizeDelta = c.size;
        object.AddComponent<Image>().m_FillAmount = c.amount;
        EXPECT_TRUE(ui.Draw().Vertices().empty());
    }
}

TEST(ImageTest, APainterDrawsIntoTheAspectFittedRectangleWithTheTintAndIsCutByTheFill)
{
    UiTestScene ui;
    Image& image = ui.Element("Icon", kImageRect).AddComponent<Image>();
    Rect given;
    Color tint;
    image.m_Painter = [&](DrawList& drawList, const Rect& rect, Color t)
    {
        given = rect;
        tint = t;
        // Red takes the tint and turns into 0x800000, while the green drawn over the top half
        // ignores it. That gives two distinct colours to look for after the cut.
        drawList.FillRect(rect, Color::Rgb(0xFF0000).Tinted(t));
        drawList.FillRect({rect.x, rect.y, rect.w, rect.h * 0.5f}, Color::Rgb(0x00FF00));
    };
    image.m_Color = Color::Rgb(0x808080);
    image.m_PreserveAspect = true;
    image.m_FillAmount = 0.5f;
    const DrawList& drawn = ui.Draw();
    // Fitting a square into 400 by 200 gives a side of 200, centred at x 200. The painter receives
    // this whole rectangle; the half fill is applied afterwards to what it drew, leaving a width
    // of 100.
    EXPECT_EQ(given, (Rect{200, 200, 200, 200}));
    EXPECT_EQ(tint, image.m_Color);
    ExpectNear(ui.VertexBounds(), {200, 200, 100, 200});
    // Both of the painter's colours survive the cut.
    bool sawRed = false;
    bool sawGreen = false;
    for (const DrawList::Vertex& v : drawn.Vertices())
    {
        sawRed = sawRed || v.m_Color == Color::Rgb(0x800000);
        sawGreen = sawGreen || v.m_Color == Color::Rgb(0x00FF00);
    }
    EXPECT_TRUE(sawRed);
    EXPECT_TRUE(sawGreen);
}

}  // namespace
}  // namespace wyrm
