#include <gtest/gtest.h>

#include <vector>

#include "platform/ui/Panel.h"
#include "unit/platform/ui/UiTestScene.h"

namespace wyrm
{
namespace
{
constexpr Rect kCard{100, 100, 400, 200};

TEST(PanelTest, ShadowFillGradientAndOutlineArePaintedInOrderAndFadeTogether)
{
    UiTestScene ui;
    Panel& panel = ui.Element("Card", kCard).AddComponent<Panel>();
    panel.m_Color = Color::Rgb(0xFFFFFF);
    panel.m_GradientBottom = Color::Rgb(0x000000);
    panel.m_Shadow = true;
    panel.m_OutlineThickness = 4.0f;
    const DrawList& drawn = ui.Draw();
    // The shadow reaches below the card by its offset and softness.
    const Rect bounds = ui.VertexBounds();
    EXPECT_NEAR(bounds.y + bounds.h,
                kCard.y + kCard.h + panel.m_ShadowOffset.y + panel.m_ShadowSoftness, 0.01f);
    // The gradient runs from white at the top to black at the bottom.
    const auto& v = drawn.Vertices();
    bool sawTop = false;
    bool sawBottom = false;
    for (const DrawList::Vertex& vertex : v)
    {
        sawTop = sawTop || (vertex.m_Position.y == kCard.y && vertex.m_Color == panel.m_Color);
        sawBottom = sawBottom || (vertex.m_Position.y == kCard.y + kCard.h &&
                                  vertex.m_Color == Color::Rgb(0x000000));
    }
    EXPECT_TRUE(sawTop);
    EXPECT_TRUE(sawBottom);
    // The outline is painted last.
    EXPECT_EQ(v.back().m_Color, panel.m_OutlineColor);

    // Half the alpha: every part at half.
    panel.m_Color = panel.m_Color.WithAlpha(128);
    ui.Draw();
    EXPECT_EQ(ui.Draw().Vertices().back().m_Color.a, 128);
    EXPECT_LT(ui.Draw().Vertices().front().m_Color.a, panel.m_ShadowColor.Faded(0.25f).a);
}

TEST(PanelTest, AnOutlineThickerThanThePanelStaysInside)
{
    UiTestScene ui;
    Panel& panel = ui.Element("Chip", {0, 0, 40, 20}).AddComponent<Panel>();
    panel.m_OutlineThickness = 500.0f;
    ui.Draw();
    const Rect bounds = ui.VertexBounds();
    EXPECT_GE(bounds.x, 0.0f);
    EXPECT_LE(bounds.x + bounds.w, 40.0f);
    EXPECT_LE(bounds.y + bounds.h, 20.0f);
}

}  // namespace
}  // namespace wyrm
