/*
 * Resolves anchors, pivots, sizes and offsets into screen rectangles on a 1080 by 1920 canvas. The
 * first test applies one layout per case to an element directly under the canvas. The second nests
 * elements, so a rectangle depends on its ancestors and must follow when one of them moves.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "unit/platform/ui/UiTestScene.h"

namespace wyrm
{
namespace
{
void ExpectRect(const Rect& actual, const Rect& expected)
{
    EXPECT_FLOAT_EQ(actual.x, expected.x);
    EXPECT_FLOAT_EQ(actual.y, expected.y);
    EXPECT_FLOAT_EQ(actual.w, expected.w);
    EXPECT_FLOAT_EQ(actual.h, expected.h);
}

TEST(RectTransformTest, AnchorsPivotsAndStretchingInsideTheCanvas)
{
    struct Case
    {
        const char* name;
        std::function<void(RectTransform&)> layout;
        Rect expected;
    };
    // Position is the anchor point plus the offset, less the pivot's share of the size. For the
    // bottom-right case, x is 1080 - 10 - 100 = 970 and y is 1920 - 10 - 50 = 1860.
    const std::vector<Case> cases = {
        {"default: 100 square at the centre", [](RectTransform&) {}, {490, 910, 100, 100}},
        {"fixed at the top-left corner",
         [](RectTransform& r) {
             r.Place({0, 0}, {100, 50}, {20, 30}, {0, 0});
         },
         {20, 30, 100, 50}},
        {"fixed at the bottom-right corner, pivot at its own corner",
         [](RectTransform& r) {
             r.Place({1, 1}, {100, 50}, {-10, -10}, {1, 1});
         },
         {970, 1860, 100, 50}},
        {"pivot at the right edge of a centred element",
         [](RectTransform& r) {
             r.Place({0.5f, 0.5f}, {100, 50}, {}, {1, 0.5f});
         },
         {440, 935, 100, 50}},
        {"stretched over the whole canvas",
         [](RectTransform& r) { r.Stretch(); },
         {0, 0, 1080, 1920}},
        {"stretched with margins",
         [](RectTransform& r) { r.Stretch(10, 20, 30, 40); },
         {10, 20, 1040, 1860}},
        {"a top strip: stretched across, fixed height",
         [](RectTransform& r)
         {
             r.m_AnchorMin = {0, 0};
             r.m_AnchorMax = {1, 0};
             r.m_Pivot = {0.5f, 0};
             // With anchors spread across the width, the size delta is added to the anchored span:
             // 1080 - 40 = 1040, centred by the pivot at x 20. The vertical anchors coincide, so
             // 200 is the plain height.
             r.m_SizeDelta = {-40, 200};
             r.m_AnchoredPosition = {0, 100};
         },
         {20, 100, 1040, 200}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        UiTestScene ui;
        auto& layout = ui.GetScene().CreateObject("Element").AddComponent<RectTransform>();
        c.layout(layout);
        ExpectRect(layout.ScreenRect(), c.expected);
    }
}

TEST(RectTransformTest, NestedElementsAnchorToTheNearestLaidOutAncestor)
{
    UiTestScene ui;
    GameObject& screen = ui.Element("Screen", {100, 200, 400, 300});
    GameObject& card = ui.GetScene().CreateObject("Card", &screen);
    card.AddComponent<RectTransform>().Stretch(10, 10, 10, 10);
    // A plain grouping object without a layout in between.
    GameObject& group = ui.GetScene().CreateObject("Group", &card);
    GameObject& badge = ui.GetScene().CreateObject("Badge", &group);
    // The group has no layout, so the badge anchors to the card's top-right corner at 490, 210.
    // Five pixels inwards and its own width of 20 put it at x 465, y 215.
    badge.AddComponent<RectTransform>().Place({1, 0}, {20, 20}, {-5, 5}, {1, 0});

    ExpectRect(card.GetComponent<RectTransform>()->ScreenRect(), {110, 210, 380, 280});
    ExpectRect(badge.GetComponent<RectTransform>()->ScreenRect(), {465, 215, 20, 20});

    // Moving the parent carries the children along.
    screen.GetComponent<RectTransform>()->m_AnchoredPosition = {0, 0};
    // The screen moved by -100, -200 and the badge moves by the same amount, without any call to
    // refresh the layout.
    ExpectRect(badge.GetComponent<RectTransform>()->ScreenRect(), {365, 15, 20, 20});
}

}  // namespace
}  // namespace wyrm
