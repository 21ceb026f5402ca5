/*
 * Boots the whole game with a recording sound device and scripted input, then checks the idle
 * screen by what is drawn and what is played. Layout is read from the draw list, so the tests see
 * final texts and positions. Sounds are looked up by clip name in the recorded plays.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/audio/AudioDevice.h"
#include "platform/audio/NullAudioDevice.h"
#include "platform/input/ScriptedInputSource.h"
#include "platform/render/DrawList.h"
#include "platform/render/SceneRenderer.h"
#include "support/GameHarness.h"

namespace wyrm
{
namespace
{
class IdleScreenTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The device goes in before Boot, so music started while booting is recorded too.
        AudioDevice::ResetStatics();
        AudioDevice::Use(&m_Audio);
        m_Game.Boot();
        m_Game.GetEngine().SetInputSource(&m_Input);
        m_Game.StepSeconds(1.0);
    }
    // The device is a member of the fixture, so the global pointer is cleared before it is
    // destroyed.
    void TearDown() override { AudioDevice::Use(nullptr); }

    bool Played(const std::string& clip) const
    {
        const auto plays = m_Audio.Plays();
        return std::any_of(plays.begin(), plays.end(),
                           [&](const NullAudioDevice::Call& call) { return call.m_Clip == clip; });
    }

    // Members are destroyed in reverse order: the game goes first, while the input and sound
    // devices it was given still exist.
    NullAudioDevice m_Audio;
    ScriptedInputSource m_Input;
    GameHarness m_Game;
};

TEST_F(IdleScreenTest, TheTopBarShowsTheCountersWhereTheLayoutPutsThem)
{
    DrawList frame;
    SceneRenderer::BuildDrawList(m_Game.GetEngine().GetScene(), frame);
    const DrawList::Text* coins = frame.FindText("IdleScreen/TopBar/Coins/Value");
    const DrawList::Text* gems = frame.FindText("IdleScreen/TopBar/Gems/Value");
    ASSERT_NE(coins, nullptr);
    ASSERT_NE(gems, nullptr);
    EXPECT_EQ(coins->m_Text, "0");
    EXPECT_EQ(gems->m_Text, "150");
    for (const DrawList::Text* counter : {coins, gems})
    {
        EXPECT_GE(counter->m_Rect.y, 0.0f);
        // y grows downwards, so this keeps the counters within the top 200 units; the battle label
        // below must lie in the lowest 260 of 1920.
        EXPECT_LE(counter->m_Rect.y + counter->m_Rect.h, 200.0f);
    }
    EXPECT_LT(coins->m_Rect.x, 540.0f);  // coins on the left, gems on the right
    EXPECT_GT(gems->m_Rect.x, 540.0f);
    const DrawList::Text* battle = frame.FindText("IdleScreen/BottomMenu/BattleButton/Label");
    ASSERT_NE(battle, nullptr);
    EXPECT_EQ(battle->m_Text, "Battle");
    EXPECT_GT(battle->m_Rect.y, 1920.0f - 260.0f);
}

TEST_F(IdleScreenTest, MenuButtonsChimeWhenTappedAndTheMainMenuMusicPlays)
{
    EXPECT_TRUE(Played("BGM_MainMenu"));
    ASSERT_TRUE(
        m_Input.TapObject(m_Game.GetEngine().GetScene(), "IdleScreen/BottomMenu/ShopButton"));
    // The tap is only queued above; these frames play it.
    m_Game.StepFrames(5);
    EXPECT_TRUE(Played("SFX_UIChime3"));
}

}  // namespace
}  // namespace wyrm
