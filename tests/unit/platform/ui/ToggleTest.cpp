/*
 * Drives a toggle by direct pointer events, by its setters and by a scripted finger, and compares
 * its state with the list of changes its listener heard. A second test counts painted vertices by
 * colour to tell the on and off drawings apart.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "platform/ui/Toggle.h"
#include "unit/platform/ui/UiTestScene.h"

namespace wyrm
{
namespace
{
struct ToggleScene
{
    // Declaration order matters here: the element is created in the scene, and the toggle is added
    // to that element.
    UiTestScene ui;
    GameObject& object = ui.Element("Music", {100, 300, 500, 80});
    Toggle& toggle = object.AddComponent<Toggle>();
    std::vector<bool> heard;

    ToggleScene()
    {
        toggle.m_OnValueChanged.AddListener([this](bool on) { heard.push_back(on); });
    }

    PointerEventData Click(bool dragging = false)
    {
        return UiTestScene::Pointer({140, 340}, &object, &object, dragging);
    }
};

TEST(ToggleTest, ClicksFlipItAndEveryChangeIsHeard)
{
    ToggleScene s;
    s.toggle.OnPointerClick(s.Click());
    s.toggle.OnPointerClick(s.Click());
    s.toggle.SetIsOn(true);
    s.toggle.SetIsOn(true);
    s.toggle.SetIsOnWithoutNotify(false);
    // Click on, click off, then set on. Setting on again changes nothing and the silent setter
    // tells nobody, so five calls leave three entries.
    const std::vector<bool> expected = {true, false, true};
    EXPECT_EQ(s.heard, expected);
    EXPECT_FALSE(s.toggle.IsOn());

    s.toggle.OnPointerClick(s.Click(true));
    s.toggle.SetInteractable(false);
    s.toggle.OnPointerClick(s.Click());
    EXPECT_FALSE(s.toggle.IsOn()) << "a drag or a disabled toggle does not flip";
    EXPECT_EQ(s.heard.size(), 3u);

    // Through the event system, anywhere on the row.
    s.toggle.SetInteractable(true);
    // The row spans x 100 to 600 and its box ends at 180, so a tap at 550 hits the row well
    // outside the box.
    s.ui.Finger().Tap({550, 340});
    s.ui.PlayInput();
    EXPECT_TRUE(s.toggle.IsOn());
}

TEST(ToggleTest, OnShowsTheCheckedBoxAndOffTheRimmedOne)
{
    ToggleScene s;
    auto painted = [&](Color color)
    {
        const auto& vertices = s.ui.Draw().Vertices();
        return std::count_if(vertices.begin(), vertices.end(),
                             [&](const DrawList::Vertex& v) { return v.m_Color == color; });
    };
    EXPECT_GT(painted(s.toggle.m_OutlineColor), 0);
    EXPECT_EQ(painted(s.toggle.m_OnColor), 0);
    s.toggle.SetIsOn(true);
    EXPECT_EQ(painted(s.toggle.m_OutlineColor), 0);
    EXPECT_GT(painted(s.toggle.m_OnColor), 0);
    EXPECT_GT(painted(s.toggle.m_CheckColor), 0);

    // The box is the square at the left of the row; nothing is painted beyond it.
    const Rect box = Toggle::BoxRect({100, 300, 500, 80});
    // The side of the square is the row's height, 80.
    EXPECT_EQ(box, (Rect{100, 300, 80, 80}));
    // The bounds are read from the draw list built last, so the drawing has to come first.
    s.ui.Draw();
    const Rect bounds = s.ui.VertexBounds();
    EXPECT_LE(bounds.x + bounds.w, box.x + box.w + 0.01f);
}

}  // namespace
}  // namespace wyrm
