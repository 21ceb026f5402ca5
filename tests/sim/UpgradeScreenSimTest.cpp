/*
 * Buys one spawn-level upgrade through the real menu in a headless game and follows the purchase
 * from tap to result. Scripted taps open the screen, buy and close; the test then compares the
 * screen's own level, the saved upgrade list, the coin balance and the visible labels, which must
 * all agree. The recorded sounds are never cleared, so most sound checks compare a count with one
 * taken before the step.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "data/CPlayerData.h"
#include "economy/UpgradeScreen.h"
#include "platform/audio/AudioDevice.h"
#include "platform/audio/NullAudioDevice.h"
#include "platform/input/ScriptedInputSource.h"
#include "platform/ui/Text.h"
#include "scene/UpgradeScreenBuilder.h"
#include "support/GameHarness.h"

namespace wyrm
{
namespace
{
constexpr const char* kMenuButton = "IdleScreen/BottomMenu/UpgradeButton";
constexpr const char* kSpawnLevelBuy = "UpgradeScreen/Panel/Card/Row0/BuyButton";

class UpgradeScreenSimTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        AudioDevice::ResetStatics();
        AudioDevice::Use(&m_Audio);
        m_Game.Boot();
        m_Game.GetEngine().SetInputSource(&m_Input);
        m_Game.StepSeconds(1.0);
    }
    void TearDown() override { AudioDevice::Use(nullptr); }

    // Steps a fixed 30 frames, half a second of game time, which has to cover both the queued
    // press and the reaction on screen.
    void Tap(const std::string& path)
    {
        ASSERT_TRUE(m_Input.TapObject(m_Game.GetEngine().GetScene(), path)) << path;
        m_Game.StepFrames(30);
    }

    int Plays(const std::string& clip) const
    {
        const auto plays = m_Audio.Plays();
        return static_cast<int>(std::count_if(plays.begin(), plays.end(),
                                              [&](const NullAudioDevice::Call& call)
                                              { return call.m_Clip == clip; }));
    }

    std::string Shown(const std::string& path)
    {
        return m_Game.Find(path)->GetComponent<Text>()->DisplayText();
    }

    NullAudioDevice m_Audio;
    ScriptedInputSource m_Input;
    GameHarness m_Game;
};

TEST_F(UpgradeScreenSimTest, TheMenuOpensTheScreenAndTappingBuySellsTheSpawnLevel)
{
    // An amount is a number with a notation, so these two lines together give the player 10.0K
    // coins, enough for the first price of 1.0K.
    CPlayerData::m_CurrentCoinNotation = ENumberNotation::K;
    CPlayerData::m_CurrentCoinValue = 10.0f;
    const int chimes = Plays("SFX_UIChime4");
    Tap(kMenuButton);
    auto* screen = m_Game.Find(UpgradeScreenBuilder::kRootName)->GetComponent<UpgradeScreen>();
    ASSERT_TRUE(screen->m_IsScreenOpen);
    EXPECT_EQ(Plays("SFX_UIChime4"), chimes + 1);
    EXPECT_EQ(Shown("UpgradeScreen/Panel/Card/Row0/Name"), "Spawn Level 1");
    EXPECT_EQ(Shown(std::string(kSpawnLevelBuy) + "/Label"), "1.0K");

    // Upgrades are saved per element, so the element the screen currently shows is needed to find
    // the matching entry in the saved list.
    const int element = screen->m_CurrentSpawnIndex;
    const int sales = Plays("SFX_UIChime3");
    Tap(kSpawnLevelBuy);
    EXPECT_EQ(screen->GetUpgradeLevel(0), 1);
    EXPECT_EQ(CPlayerData::m_UpgradeList[0].m_AllElementUpgradeList[element].m_UpgradeList[0], 1);
    EXPECT_EQ(CPlayerData::CurrentCoin().notation, ENumberNotation::K);
    // 10.0K less the price of 1.0K leaves 9.0K. The buy button then shows the next price, 1.1K,
    // and the top bar must show the reduced balance without the screen being closed first.
    EXPECT_FLOAT_EQ(CPlayerData::CurrentCoin().value, 9.0f);
    EXPECT_GT(Plays("SFX_UIChime3"), sales);
    EXPECT_EQ(Shown("UpgradeScreen/Panel/Card/Row0/Level"), "LV 1");
    EXPECT_EQ(Shown(std::string(kSpawnLevelBuy) + "/Label"), "1.1K");
    EXPECT_EQ(Shown("IdleScreen/TopBar/Coins/Value"), "9.0K");

    Tap("UpgradeScreen/Panel/Card/CloseButton");
    EXPECT_FALSE(screen->m_IsScreenOpen);
    EXPECT_GE(Plays("SFX_Collect"), 1);
}

}  // namespace
}  // namespace wyrm
