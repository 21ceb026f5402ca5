/*
 * Presses and drags a slider and compares its value, and the list of values its listener heard,
 * with what the finger position implies. The scene records each notification, which lets the tests
 * tell a silent change from an announced one. Handlers are called directly except in the last
 * test, which goes through the event system.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/ui/Slider.h"
#include "unit/platform/ui/UiTestScene.h"

namespace wyrm
{
namespace
{
// A slider 600 wide and 60 tall: the handle (radius 30) travels from x 130 to x 670.
constexpr Rect kSliderRect{100, 500, 600, 60};
// The handle's centre stays one radius inside each end: 100 + 30 = 130 on the left and 700 - 30 =
// 670 on the right, a travel of 540.
constexpr float kLeft = 130.0f;
constexpr float kTravel = 540.0f;

struct SliderScene
{
    UiTestScene ui;
    GameObject& object = ui.Element("Volume", kSliderRect);
    Slider& slider = object.AddComponent<Slider>();
    std::vector<float> heard;

    SliderScene()
    {
        slider.m_OnValueChanged.AddListener([this](float value) { heard.push_back(value); });
    }

    PointerEventData At(float x) { return UiTestScene::Pointer({x, 530}, &object, &object); }
};

TEST(SliderTest, APressPicksTheValueUnderTheFingerWithinTheRange)
{
    struct Case
    {
        const char* name;
        float minValue;
        float maxValue;
        bool wholeNumbers;
        float x;
        float expected;
    };
    // The finger's share of the travel is scaled to the range: 0.25 of 0 to 10 is 2.5. With whole
    // numbers, 3.4 becomes 3 and 3.6 becomes 4. A swapped range is treated as 0 to 1, so a quarter
    // gives 0.25 and not 0.75.
    const std::vector<Case> cases = {
        {"at the left end of the travel", 0, 1, false, kLeft, 0.0f},
        {"left of the track", 0, 1, false, 20.0f, 0.0f},
        {"in the middle", 0, 1, false, kLeft + kTravel * 0.5f, 0.5f},
        {"at the right end", 0, 1, false, kLeft + kTravel, 1.0f},
        {"right of the track", 0, 1, false, 1000.0f, 1.0f},
        {"a wider range", 0, 10, false, kLeft + kTravel * 0.25f, 2.5f},
        {"whole numbers round down", 0, 10, true, kLeft + kTravel * 0.34f, 3.0f},
        {"whole numbers round up", 0, 10, true, kLeft + kTravel * 0.36f, 4.0f},
        {"a range given the wrong way round", 1, 0, false, kLeft + kTravel * 0.25f, 0.25f},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        SliderScene s;
        s.slider.m_MinValue = c.minValue;
        s.slider.m_MaxValue = c.maxValue;
        s.slider.m_WholeNumbers = c.wholeNumbers;
        s.slider.OnPointerDown(s.At(c.x));
        EXPECT_NEAR(s.slider.Value(), c.expected, 1e-5f);
    }
}

TEST(SliderTest, EveryNewValueIsHeardOnceAndBadValuesAreRefused)
{
    SliderScene s;
    s.slider.OnPointerDown(s.At(kLeft + kTravel * 0.5f));
    // Beginning the drag at the pressed spot leaves the value at 0.5, so nothing more is heard;
    // the same holds for ending it at 0.75.
    s.slider.OnBeginDrag(s.At(kLeft + kTravel * 0.5f));
    s.slider.OnDrag(s.At(kLeft + kTravel * 0.75f));
    s.slider.OnEndDrag(s.At(kLeft + kTravel * 0.75f));
    // Clamped to the maximum and heard as 1.0. The NaN that follows is dropped, and the silent
    // setter changes the value without adding to the list.
    s.slider.SetValue(2.0f);
    s.slider.SetValue(std::nanf(""));
    s.slider.SetValueWithoutNotify(0.1f);
    const std::vector<float> expected = {0.5f, 0.75f, 1.0f};
    EXPECT_EQ(s.heard, expected);
    EXPECT_FLOAT_EQ(s.slider.Value(), 0.1f);

    s.slider.SetInteractable(false);
    s.slider.OnPointerDown(s.At(kLeft));
    EXPECT_FLOAT_EQ(s.slider.Value(), 0.1f);
    EXPECT_EQ(s.heard.size(), 3u);
}

TEST(SliderTest, DraggingTheHandleThroughTheEventSystemFollowsTheFinger)
{
    SliderScene s;
    s.ui.Finger().Drag({kLeft + kTravel * 0.2f, 530}, {kLeft + kTravel * 0.8f, 530}, 8);
    s.ui.PlayInput();
    EXPECT_NEAR(s.slider.Value(), 0.8f, 1e-5f);
    // The press, at least one step on the way and the final position should each be heard.
    ASSERT_GE(s.heard.size(), 3u);
    EXPECT_NEAR(s.heard.front(), 0.2f, 1e-5f) << "the press itself jumps";
    EXPECT_NEAR(s.heard.back(), 0.8f, 1e-5f);
}

}  // namespace
}  // namespace wyrm
