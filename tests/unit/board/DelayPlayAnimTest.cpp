/*
 * Checks the delayed start of a looping label clip: showing the label freezes the clip at speed 0,
 * a timer counts frame time, and once the delay has passed the clip runs at speed 1, with a sound
 * if asked for. LabelScene holds the label, its clip and a silent audio device that records what
 * is played. A test sets the delay and the sound flag first and then activates the label, because
 * activation is what arms the start.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "board/DelayPlayAnim.h"
#include "core/SoundManager.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/audio/AudioDevice.h"
#include "platform/audio/NullAudioDevice.h"
#include "platform/ui/LoopAnimation.h"
#include "platform/ui/RectTransform.h"
#include "scene/GameBoot.h"

namespace wyrm
{
namespace
{
constexpr double kFrame = 1.0 / 60.0;

// A label (hidden until the test shows it) with its looping clip and the delayed start, and a
// sound manager on a silent device.
class LabelScene
{
public:
    LabelScene()
    {
        AudioDevice::Use(&m_Device);
        Scene& scene = m_Engine.GetScene();
        scene.CreateObject("Sound").AddComponent<SoundManager>();
        m_Label = &scene.CreateObject("Label");
        // Hidden before the components are added, so that nothing starts until a test has set the
        // delay.
        m_Label->SetActive(false);
        m_Label->AddComponent<RectTransform>();
        m_Anim = &m_Label->AddComponent<LoopAnimation>();
        m_Delay = &m_Label->AddComponent<DelayPlayAnim>();
        m_Delay->m_Anim = m_Anim;
    }
    // The device is global and points at a member, so it is unhooked before the members are
    // destroyed.
    ~LabelScene() { AudioDevice::Use(nullptr); }

    void Frames(int count)
    {
        for (int i = 0; i < count; ++i)
        {
            m_Engine.RunFrame(kFrame);
        }
    }

    bool PlayedStartSound() const
    {
        const auto plays = m_Device.Plays();
        return std::any_of(plays.begin(), plays.end(),
                           [](const NullAudioDevice::Call& call)
                           { return call.m_Clip == "SFX_TotalPartGet"; });
    }

private:
    struct FreshStatics
    {
        FreshStatics() { GameBoot::ResetAllStatics(); }
    };
    // Built first, so the class-wide state is clean before the engine exists. The device is
    // declared before the engine and therefore outlives it.
    FreshStatics m_FreshStatics;
    NullAudioDevice m_Device;
    Engine m_Engine;

public:
    GameObject* m_Label = nullptr;
    LoopAnimation* m_Anim = nullptr;
    DelayPlayAnim* m_Delay = nullptr;
};

TEST(DelayPlayAnimTest, TheClipWaitsFrozenForItsDelay)
{
    struct Case
    {
        const char* name;
        float delay;
        bool sound;
        int framesFrozen;  // at 60 frames per second
        int framesToPlay;
    };
    // The frame counts leave room for rounding in the summed timer: 0.1 s is 6 frames, so the clip
    // must still be frozen after 5 and be playing after 8. Comparisons with a NaN are false, so a
    // plain "timer >= delay" test would leave that clip frozen for good.
    const std::vector<Case> cases = {
        {"no delay", 0.0f, false, 0, 1},
        {"a tenth of a second, with its sound", 0.1f, true, 5, 8},
        {"half a second", 0.5f, false, 29, 32},
        {"a delay that is not a number starts at once", std::nanf(""), false, 0, 1},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // A fresh scene per case keeps the list of played sounds free of those from earlier cases.
        LabelScene label;
        label.m_Delay->m_DelayTime = c.delay;
        label.m_Delay->m_PlaySound = c.sound;
        label.m_Label->SetActive(true);
        EXPECT_TRUE(label.m_Delay->m_StartPlay);
        EXPECT_EQ(label.m_Anim->m_Speed, 0.0f);
        label.Frames(c.framesFrozen);
        EXPECT_EQ(label.m_Anim->m_Speed, 0.0f);
        EXPECT_EQ(label.m_Anim->ClipTime(), 0.0f);
        label.Frames(c.framesToPlay - c.framesFrozen);
        EXPECT_EQ(label.m_Anim->m_Speed, 1.0f);
        EXPECT_FALSE(label.m_Delay->m_StartPlay);
        EXPECT_EQ(label.m_Delay->m_Timer, 0.0f);
        EXPECT_EQ(label.PlayedStartSound(), c.sound);
        label.Frames(3);
        EXPECT_GT(label.m_Anim->ClipTime(), 0.0f);
    }
}

TEST(DelayPlayAnimTest, HidingDropsAPendingStartButKeepsTheTimer)
{
    LabelScene label;
    label.m_Delay->m_DelayTime = 1.0f;
    label.m_Label->SetActive(true);
    // 30 frames are half of the one-second delay, which is the 0.5 checked below.
    label.Frames(30);
    label.m_Label->SetActive(false);
    EXPECT_FALSE(label.m_Delay->m_StartPlay);
    const float waited = label.m_Delay->m_Timer;
    EXPECT_NEAR(waited, 0.5f, 1e-4f);
    label.Frames(60);
    EXPECT_EQ(label.m_Delay->m_Timer, waited);
    EXPECT_EQ(label.m_Anim->m_Speed, 0.0f);

    // Shown again it freezes once more and counts on from where it stopped.
    label.m_Label->SetActive(true);
    // 30 + 28 = 58 frames is just short of the 60 needed, and 4 more pass it. Had the timer
    // restarted at 0, the clip would still be frozen after these 32 frames.
    label.Frames(28);
    EXPECT_EQ(label.m_Anim->m_Speed, 0.0f);
    label.Frames(4);
    EXPECT_EQ(label.m_Anim->m_Speed, 1.0f);
}

}  // namespace
}  // namespace wyrm
