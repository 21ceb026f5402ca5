/*
 * Drives a health bar through scripted updates and reads back the fill amounts, the number text
 * and the countdown flags. Each test builds a fresh scene, sets health with or without the
 * trailing effect, then steps frames so the delayed fill can wait and move. The front fill is
 * expected to change at once, while the trailing fill depends on scaled game time. Further cases
 * cover odd numeric input and two bars that forward updates to each other.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/ui/HPBar.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "unit/platform/ui/UiTestScene.h"

namespace wyrm
{
namespace
{
// Member order matters: ui has to exist before object is created in it, and object before the bar
// is built on it.
struct BarScene
{
    UiTestScene ui;
    GameObject& object = ui.Element("Gauge", {100, 100, 600, 50});
    HPBar& bar = HPBar::Build(object, {});

    // One fixed step per frame.
    void Seconds(float seconds)
    {
        // Rounds to the nearest whole step, because a plain cast could lose a frame when the
        // division lands just under an integer.
        ui.Frames(static_cast<int>(std::lround(seconds / Time::kFixedDeltaTime)),
                  Time::kFixedDeltaTime);
    }
    float Top() const { return bar.m_HPBar_Top->m_FillAmount; }
    float Delay() const { return bar.m_HPBar_Delay->m_FillAmount; }
    float Heal() const { return bar.m_HPBar_HealMax->m_FillAmount; }
};

TEST(HPBarTest, TheTrailingFillWaitsASecondThenDrainsToTheFront)
{
    BarScene s;
    s.bar.UpdateHPNoLerp(1000, 1000, "");
    s.bar.UpdateHP(500, 1000, "");
    EXPECT_FLOAT_EQ(s.Top(), 0.5f);
    struct Checkpoint
    {
        const char* name;
        float after;  // seconds since the previous checkpoint
        float delay;
        float tolerance;
    };
    // The times add up. At 0.9 s the one-second wait still holds; at 1.25 s the fill has drained
    // for 0.25 s, so 1.0 becomes 0.75; at 1.65 s it has passed the 1.5 s mark where it meets the
    // front at 0.5.
    const std::vector<Checkpoint> timeline = {
        {"still waiting", 0.9f, 1.0f, 0.0f},
        {"draining at one bar per second", 0.35f, 0.75f, 0.03f},
        {"caught up with the front exactly", 0.4f, 0.5f, 0.0f},
    };
    for (const Checkpoint& c : timeline)
    {
        SCOPED_TRACE(c.name);
        s.Seconds(c.after);
        EXPECT_NEAR(s.Delay(), c.delay, c.tolerance);
        EXPECT_FLOAT_EQ(s.Top(), 0.5f);
    }
    EXPECT_FALSE(s.bar.m_IsLerping);
    EXPECT_FALSE(s.bar.m_StartCountdown);

    // Frozen game time freezes the bar.
    s.bar.UpdateHP(200, 1000, "");
    Time::SetTimeScale(0.0f);
    s.ui.Frames(200);
    EXPECT_FLOAT_EQ(s.Delay(), 0.5f);
    // The time scale is shared by the whole process, so it goes back to 1 before stepping on. Two
    // seconds then cover the one-second wait plus 0.3 s of draining from 0.5 to 0.2.
    Time::SetTimeScale(1.0f);
    s.Seconds(2.0f);
    EXPECT_FLOAT_EQ(s.Delay(), 0.2f);
}

TEST(HPBarTest, AHealShowsItsCeilingAtOnceAndTheTrailingFillJumpsUpAfterTheWait)
{
    BarScene s;
    s.bar.m_HPHealMax = 900;
    s.bar.UpdateHPNoLerp(500, 1000, "");
    EXPECT_FLOAT_EQ(s.Heal(), 0.9f);
    s.bar.UpdateHP(800, 1000, "");
    EXPECT_FLOAT_EQ(s.Top(), 0.8f);
    EXPECT_FLOAT_EQ(s.Delay(), 0.5f);
    s.Seconds(0.9f);
    EXPECT_FLOAT_EQ(s.Delay(), 0.5f);
    // Now 1.1 s after the heal. Filling at one bar per second would have reached just 0.6, so 0.8
    // shows a jump.
    s.Seconds(0.2f);
    EXPECT_FLOAT_EQ(s.Delay(), 0.8f);
    EXPECT_FALSE(s.bar.m_IsLerping);
}

TEST(HPBarTest, TextAndFillsStaySoundForEveryValue)
{
    struct Case
    {
        const char* name;
        float hp;
        float hpMax;
        const char* preText;
        const char* text;
        float fill;
    };
    const float nan = std::nanf("");
    // The number is rounded down, not towards zero: 12345.9 gives 12,345 and -20.5 gives -21. The
    // last row prints the float closest to 1e20, hence its uneven digits.
    const std::vector<Case> cases = {
        {"thousands and the whole part", 12345.9f, 20000, "HP ", "HP 12,345", 12345.9f / 20000},
        {"below a thousand", 999, 1000, "", "999", 0.999f},
        {"exactly a million", 1e6f, 1e6f, "", "1,000,000", 1.0f},
        {"no maximum", 10, 0, "", "10", 0.0f},
        {"a negative maximum", 50, -10, "", "50", 0.0f},
        {"not a number", nan, 100, "", "0", 0.0f},
        {"over the maximum", 150, 100, "", "150", 1.0f},
        {"below zero", -20.5f, 100, "", "-21", 0.0f},
        {"beyond integer range", 1e20f, 1e20f, "", "100,000,002,004,087,734,272", 1.0f},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        BarScene s;
        // A heal ceiling above zero puts the odd maximums through the heal fill too: 50 over -10
        // would be -5 without a clamp.
        s.bar.m_HPHealMax = 50;
        s.bar.UpdateHP(c.hp, c.hpMax, c.preText);
        EXPECT_EQ(s.bar.m_HPText->m_Text, c.text);
        EXPECT_FLOAT_EQ(s.Top(), c.fill);
        EXPECT_FALSE(std::isnan(s.bar.m_TargetPercentHealMax));
        EXPECT_GE(s.Heal(), 0.0f);
        EXPECT_LE(s.Heal(), 1.0f);
        const DrawList::Text* shown = s.ui.Draw().FindText("Gauge/Text");
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(shown->m_Text, c.text);
    }
}

TEST(HPBarTest, AConnectedBarMirrorsEveryUpdateAndARingUpdatesEachBarOnce)
{
    BarScene s;
    GameObject& mirrorObject = s.ui.Element("Mirror", {100, 300, 600, 50});
    HPBar& mirror = HPBar::Build(mirrorObject, {});
    s.bar.m_ConnectedBar = &mirror;
    // Closes the ring. Forwarding has to stop at a bar that is already updating, or the two would
    // call each other without end.
    mirror.m_ConnectedBar = &s.bar;

    s.bar.UpdateHPNoLerp(1000, 1000, "");
    s.bar.UpdateHP(300, 1000, "HP ");
    EXPECT_FLOAT_EQ(mirror.m_HPBar_Top->m_FillAmount, 0.3f);
    EXPECT_FLOAT_EQ(mirror.m_HPBar_Delay->m_FillAmount, 1.0f);
    EXPECT_EQ(mirror.m_HPText->m_Text, "HP 300");
    s.bar.UpdateHPNoLerp(300, 1000, "HP ");
    EXPECT_FLOAT_EQ(mirror.m_HPBar_Delay->m_FillAmount, 0.3f);
    EXPECT_FALSE(mirror.m_StartCountdown);
}

}  // namespace
}  // namespace wyrm
