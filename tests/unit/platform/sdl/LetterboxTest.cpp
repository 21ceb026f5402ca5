/*
 * Checks how a 1080 by 1920 reference canvas is scaled into a target of another shape, with bars
 * taking the rest, and that points convert between target pixels and canvas units both ways.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/sdl/Letterbox.h"

namespace wyrm
{
namespace
{
TEST(Letterbox, FitsTheCanvasWholeAndCentredOnWholePixels)
{
    struct Case
    {
        std::string name;
        float width;
        float height;
        Rect content;
    };
    // For 900 by 700 the height limits: 700 / 1920 gives a scale of about 0.365 and a width of
    // 393.75. The bars share 506.25, and half of it, 253.125, is cut to 253 so that the canvas
    // starts on a whole pixel.
    const std::vector<Case> cases = {
        {"exact half size", 540, 960, {0, 0, 540, 960}},
        {"retina double", 2160, 3840, {0, 0, 2160, 3840}},
        {"wider: bars left and right", 900, 700, {253, 0, 393.75f, 700}},
        {"taller: bars above and below", 540, 1200, {0, 120, 540, 960}},
        {"odd bar split rounds down", 541, 960, {0, 0, 540, 960}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const Letterbox box = Letterbox::Fit(c.width, c.height);
        const Rect content = box.Content();
        EXPECT_FLOAT_EQ(content.x, c.content.x);
        EXPECT_FLOAT_EQ(content.y, c.content.y);
        EXPECT_FLOAT_EQ(content.w, c.content.w);
        EXPECT_FLOAT_EQ(content.h, c.content.h);
        EXPECT_LE(content.x + content.w, c.width);
        EXPECT_LE(content.y + content.h, c.height);
    }
}

TEST(Letterbox, PixelsMapBackToTheReferencePointDrawnThere)
{
    const Letterbox box = Letterbox::Fit(900, 700);
    for (const Vector2 point :
         {Vector2{0, 0}, Vector2{540, 960}, Vector2{1080, 1920}, Vector2{123.5f, 1700.25f}})
    {
        const Vector2 back = box.ToReference(box.ToTarget(point));
        EXPECT_NEAR(back.x, point.x, 1e-3f);
        EXPECT_NEAR(back.y, point.y, 1e-3f);
    }
    // A click on the bar beside the canvas lies outside the reference canvas.
    EXPECT_LT(box.ToReference({10, 350}).x, 0.0f);
}

TEST(Letterbox, ATargetWithNoAreaKeepsAUsableMapping)
{
    // Scale 1 without an offset is the fallback for an empty or negative target; a scale of zero
    // would make ToReference divide by zero.
    for (const Vector2 size : {Vector2{0, 0}, Vector2{0, 960}, Vector2{-5, 10}})
    {
        const Letterbox box = Letterbox::Fit(size.x, size.y);
        EXPECT_EQ(box.m_Scale, 1.0f);
        const Vector2 back = box.ToReference({100, 200});
        EXPECT_EQ(back, (Vector2{100, 200}));
    }
}

}  // namespace
}  // namespace wyrm
