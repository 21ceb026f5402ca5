/*
 * Checks the easing curves as plain functions, then runs tweens frame by frame on scene objects
 * and compares the values they leave behind. Tracks for position, scale and alpha run side by side
 * on one component, each with its own duration and completion callback. The remaining tests cover
 * the choice of clock, the replacement of a running track and a duration of zero.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/ui/Panel.h"
#include "platform/ui/Tween.h"
#include "unit/platform/ui/UiTestScene.h"

namespace wyrm
{
namespace
{
TEST(TweenTest, EveryCurveStartsAtZeroEndsAtOneAndHasItsShape)
{
    struct Case
    {
        const char* name;
        EEase ease;
        float atHalf;
        bool overshoots;
    };
    // Halfway, ease-out-quad gives 1 - 0.5 * 0.5 = 0.75. Ease-out-back gives 1 - 2.70158 * 0.125 +
    // 1.70158 * 0.25 = 1.0876975, already past its end value.
    const std::vector<Case> cases = {
        {"linear", EEase::Linear, 0.5f, false},
        {"ease-out-quad", EEase::EaseOutQuad, 0.75f, false},
        {"ease-out-back", EEase::EaseOutBack, 1.0876975f, true},
        {"ease-in-out-sine", EEase::EaseInOutSine, 0.5f, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(Tween::EaseNamed(c.name), c.ease);
        EXPECT_EQ(Tween::Evaluate(c.ease, 0.0f), 0.0f);
        EXPECT_EQ(Tween::Evaluate(c.ease, 1.0f), 1.0f);
        EXPECT_NEAR(Tween::Evaluate(c.ease, 0.5f), c.atHalf, 1e-5f);
        EXPECT_EQ(Tween::Evaluate(c.ease, 2.0f), 1.0f) << "clamped";
        float highest = 0.0f;
        for (int i = 0; i <= 100; ++i)
        {
            highest = std::max(highest, Tween::Evaluate(c.ease, static_cast<float>(i) / 100.0f));
        }
        // The samples include the end point, where the curve is exactly 1, so only a strict
        // comparison tells an overshoot from a normal finish.
        EXPECT_EQ(highest > 1.0f, c.overshoots);
    }
    EXPECT_FALSE(Tween::EaseNamed("bounce").has_value());
}

TEST(TweenTest, TracksLandExactlyOnTheirEndValuesAndCompleteOnce)
{
    UiTestScene ui;
    GameObject& card = ui.Element("Card", {100, 100, 300, 300});
    Panel& panel = card.AddComponent<Panel>();
    Tween& tween = card.AddComponent<Tween>();
    std::vector<std::string> done;
    // Durations that no whole number of 1/60 s frames meets exactly.
    tween.Move({0, 300}, {12.3f, -45.6f}, 0.41f, EEase::EaseOutBack,
               [&] { done.push_back("move"); });
    // At 60 frames per second the move lasts 24.6 frames, the scale 22.2 and the fade 17.4.
    tween.Scale({0, 0}, {1, 1}, 0.37f, EEase::EaseOutBack, [&] { done.push_back("scale"); });
    tween.Fade(0.0f, 1.0f, 0.29f, EEase::EaseInOutSine, [&] { done.push_back("fade"); });
    EXPECT_EQ(panel.m_Color.a, 0) << "the start value shows at once";
    EXPECT_EQ(card.GetTransform().LocalScale().x, 0.0f);

    // 12 frames are 0.2 s, inside the 0.29 s fade, so alpha must lie strictly between its ends.
    ui.Frames(12);
    EXPECT_TRUE(tween.IsPlaying(ETweenProperty::Alpha));
    EXPECT_GT(panel.m_Color.a, 0);
    EXPECT_LT(panel.m_Color.a, 255);
    ui.Frames(30);
    EXPECT_FALSE(tween.IsPlaying());
    const RectTransform& layout = *card.GetComponent<RectTransform>();
    EXPECT_EQ(layout.m_AnchoredPosition, (Vector2{12.3f, -45.6f}));
    EXPECT_EQ(card.GetTransform().LocalScale(), (Vector3{1, 1, 1}));
    EXPECT_EQ(panel.m_Color.a, 255);
    // Completions come in order of duration, the reverse of the order in which the tracks were
    // started.
    const std::vector<std::string> expected = {"fade", "scale", "move"};
    EXPECT_EQ(done, expected);
}

TEST(TweenTest, GameTimeTweensFollowTheTimeScaleAndRealTimeOnesDoNot)
{
    struct Case
    {
        const char* name;
        bool realTime;
        bool finished;
    };
    const std::vector<Case> cases = {{"game time", false, false}, {"real time", true, true}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        UiTestScene ui;
        GameObject& badge = ui.Element("Badge", {0, 0, 50, 50});
        Panel& panel = badge.AddComponent<Panel>();
        Tween& tween = badge.AddComponent<Tween>();
        tween.m_RealTime = c.realTime;
        tween.Fade(1.0f, 0.0f, 0.5f);
        Time::SetTimeScale(0.0f);
        // One real second is twice the fade's length, while game time stands still at scale 0.
        ui.Frames(60);
        EXPECT_EQ(panel.m_Color.a == 0, c.finished);
        EXPECT_EQ(tween.IsPlaying(), !c.finished);
    }
}

TEST(TweenTest, RestartingAPropertyReplacesItsTrackAndFinishJumpsToTheEnd)
{
    UiTestScene ui;
    GameObject& dragon = ui.GetScene().CreateObject("Dragon");
    Tween& tween = dragon.AddComponent<Tween>();
    int completions = 0;
    tween.Move({0, 0}, {100, 0}, 1.0f, EEase::Linear, [&] { ++completions; });
    ui.Frames(30);
    // Without a layout the transform moves.
    EXPECT_NEAR(dragon.GetTransform().LocalPosition().x, 50.0f, 1.0f);
    // Adding 10 instead of 1 shows which callback ran: 10 is the new track alone, 11 would mean
    // the replaced one completed too.
    tween.Move({50, 0}, {0, 0}, 1.0f, EEase::Linear, [&] { completions += 10; });
    tween.Finish();
    EXPECT_EQ(dragon.GetTransform().LocalPosition().x, 0.0f);
    EXPECT_EQ(completions, 10) << "the replaced track never completes";

    // No frame runs after this call, so the end value has to be set by the call itself.
    tween.Scale({1, 1}, {2, 3}, 0.0f);
    EXPECT_EQ(dragon.GetTransform().LocalScale(), (Vector3{2, 3, 1})) << "no duration: at once";
}

}  // namespace
}  // namespace wyrm
