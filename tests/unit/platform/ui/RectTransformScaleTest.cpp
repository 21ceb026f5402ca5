/*
 * Checks how an object's local scale affects layout and drawing. Scaling a parent must shrink the
 * positions, sizes and margins of its children around the parent's pivot, and a pressed button
 * must stay centred while it is drawn smaller.
 */
#include <gtest/gtest.h>

#include "platform/ui/Button.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Tween.h"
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

TEST(RectTransformScaleTest, AScaledParentScalesItsChildrenAboutItsPivot)
{
    UiTestScene ui;
    GameObject& card = ui.Element("Card", {100, 100, 400, 200});
    card.GetComponent<RectTransform>()->m_Pivot = {0.5f, 0.5f};
    // With the pivot moved to the centre, the anchored position has to become the card's centre,
    // 300, 200, to keep the same rectangle.
    card.GetComponent<RectTransform>()->m_AnchoredPosition = {300, 200};
    GameObject& badge = ui.Element("Badge", {20, 10, 100, 50}, &card);
    GameObject& fill = ui.GetScene().CreateObject("Fill", &card);
    fill.AddComponent<RectTransform>().Stretch(10, 10, 10, 10);
    ExpectRect(card.GetComponent<RectTransform>()->ScreenRect(), {100, 100, 400, 200});

    card.GetTransform().SetLocalScale({0.5f, 0.5f, 1.0f});
    // Half scale about 300, 200 gives a 200 by 100 card at 200, 150. The badge's offset of 20, 10
    // shrinks to 10, 5, and the fill's margins of 10 shrink to 5.
    ExpectRect(card.GetComponent<RectTransform>()->ScreenRect(), {200, 150, 200, 100});
    ExpectRect(badge.GetComponent<RectTransform>()->ScreenRect(), {210, 155, 50, 25});
    ExpectRect(fill.GetComponent<RectTransform>()->ScreenRect(), {205, 155, 190, 90});
}

TEST(RectTransformScaleTest, APressedButtonIsDrawnSmallerAboutItsCentre)
{
    UiTestScene ui;
    GameObject& object = ui.Element("Play", {100, 100, 400, 200});
    object.GetComponent<RectTransform>()->m_Pivot = {0.5f, 0.5f};
    object.GetComponent<RectTransform>()->m_AnchoredPosition = {300, 200};
    // Square corners let the vertex bounds be compared directly with the scaled rectangle.
    object.AddComponent<Panel>().m_CornerRadius = 0.0f;
    Button& button = object.AddComponent<Button>();
    button.OnPointerDown(UiTestScene::Pointer({300, 200}, &object, &object));
    ui.Draw();
    const Rect drawn = ui.VertexBounds();
    EXPECT_NEAR(drawn.w, 400 * Button::kPressedScale, 1e-3f);
    EXPECT_NEAR(drawn.x + drawn.w * 0.5f, 300.0f, 1e-3f);
    EXPECT_NEAR(drawn.y + drawn.h * 0.5f, 200.0f, 1e-3f);
}

}  // namespace
}  // namespace wyrm
