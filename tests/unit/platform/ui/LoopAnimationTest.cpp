/*
 * Steps a looping pulse animation and checks the scale and vertical position it writes to its
 * object. One test samples a loop at its peak and its end, then freezes it. The other interrupts a
 * pulse and confirms that the pose it returns to is not the half-swollen one.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/ui/LoopAnimation.h"
#include "unit/platform/ui/UiTestScene.h"

namespace wyrm
{
namespace
{
TEST(LoopAnimationTest, PulsesAroundTheRestPoseAndLoops)
{
    UiTestScene ui;
    GameObject& badge = ui.Element("Badge", {100.0f, 100.0f, 80.0f, 80.0f});
    auto& rect = *badge.GetComponent<RectTransform>();
    auto& clip = badge.AddComponent<LoopAnimation>();
    clip.m_Period = 1.0f;
    clip.m_ScaleAmount = 0.1f;
    clip.m_BobPixels = 4.0f;
    const float restY = rect.m_AnchoredPosition.y;

    // Thirty default frames are half of the one-second period. The scale peaks at 1 + 0.1 and the
    // object rises by 4, which means a smaller y.
    ui.Frames(30);  // half a loop: the top of the swell
    EXPECT_NEAR(badge.GetTransform().LocalScale().x, 1.1f, 1e-4f);
    EXPECT_NEAR(rect.m_AnchoredPosition.y, restY - 4.0f, 1e-3f);
    ui.Frames(30);  // one loop: back at rest
    EXPECT_NEAR(badge.GetTransform().LocalScale().y, 1.0f, 1e-4f);
    // Clip time wraps, so it stays below the period after a full loop.
    EXPECT_LT(clip.ClipTime(), clip.m_Period);

    clip.m_Speed = 0.0f;
    const float frozenAt = clip.ClipTime();
    ui.Frames(10);
    EXPECT_EQ(clip.ClipTime(), frozenAt) << "speed 0 freezes the clip";
}

TEST(LoopAnimationTest, RestartingMidPulseKeepsTheRestPose)
{
    struct Case
    {
        const char* name;
        bool rescaledMeanwhile;
        float restScale;
    };
    const std::vector<Case> cases = {
        {"hidden and shown again mid-pulse", false, 1.0f},
        {"a new scale set meanwhile is the new rest", true, 2.0f},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        UiTestScene ui;
        GameObject& label = ui.Element("Label", {0.0f, 0.0f, 100.0f, 40.0f});
        auto& clip = label.AddComponent<LoopAnimation>();
        clip.m_Period = 1.0f;
        clip.Play();
        // Stops a third of the way through, where the scale is away from rest. If Play took that
        // scale as the new rest, each hide and show would leave the label bigger.
        ui.Frames(20);
        label.SetActive(false);
        if (c.rescaledMeanwhile)
        {
            label.GetTransform().SetLocalScale({2.0f, 2.0f, 1.0f});
        }
        label.SetActive(true);
        clip.Play();
        EXPECT_EQ(label.GetTransform().LocalScale().x, c.restScale);
        EXPECT_EQ(clip.ClipTime(), 0.0f);
    }
}

}  // namespace
}  // namespace wyrm
