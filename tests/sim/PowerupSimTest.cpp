/*
 * Checks that taking a board pickup pays its reward at once and without an ad, for five powerup
 * types. The fixture boots a seeded game and steps it until a pickup sits in a slot; the test taps
 * that slot, replaces the type the popup holds, takes it and compares coins, gems, crate events
 * and the running powerup. The game owns the objects behind m_Screen and m_Crates, so both
 * pointers are good only from BootUntilPickup until m_Game is reset.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "board/MonsterManager.h"
#include "core/events/PlayerEvents.h"
#include "data/CPlayerData.h"
#include "economy/CGameMode.h"
#include "economy/PowerupScreen.h"
#include "platform/Log.h"
#include "platform/audio/AudioDevice.h"
#include "platform/audio/NullAudioDevice.h"
#include "platform/input/ScriptedInputSource.h"
#include "platform/ui/PopupPanel.h"
#include "support/EventProbe.h"
#include "support/GameHarness.h"

namespace wyrm
{
namespace
{
constexpr const char* kTake = "PowerupScreen/Panel/Card/TakeButton";

// A new developer game (tutorial skipped) played until the board offers its first pickup.
class PowerupSimTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        AudioDevice::ResetStatics();
        AudioDevice::Use(&m_Audio);
    }
    void TearDown() override
    {
        // The game has to end while the device it plays into is still in place.
        m_Game.reset();
        AudioDevice::Use(nullptr);
    }

    void BootUntilPickup(std::uint64_t seed)
    {
        GameHarness::Options options;
        options.m_DeveloperMode = true;
        options.m_Seed = seed;
        m_Game = std::make_unique<GameHarness>(options);
        m_Game->Boot();
        m_Game->GetEngine().SetInputSource(&m_Input);
        Scene& scene = m_Game->GetEngine().GetScene();
        // The probe lives in the game's scene, so each game needs a new one. It is added before
        // the stepping starts and misses no crate event from then on.
        m_Crates =
            &scene.CreateObject("CrateProbe").AddComponent<EventProbe<CEventPlayer_OpenCrateBox>>();
        // A slot index below zero means that no pickup is out. The limit of 2400 frames is 40 s at
        // 60 frames a second, well past the 30 s at which the first one is due.
        ASSERT_TRUE(m_Game->StepUntil([] { return MonsterManager::m_PowerupCurrentSlotIndex >= 0; },
                                      60 * 40));
        m_Screen = m_Game->Find("PowerupScreen")->GetComponent<PowerupScreen>();
        ASSERT_NE(m_Screen, nullptr);
    }
    void Tap(const std::string& path)
    {
        ASSERT_TRUE(m_Input.TapObject(m_Game->GetEngine().GetScene(), path)) << path;
        m_Game->StepFrames(m_Input.PendingFrames() + 1);
    }
    bool Played(const std::string& clip) const
    {
        const auto plays = m_Audio.Plays();
        return std::any_of(plays.begin(), plays.end(),
                           [&](const NullAudioDevice::Call& call) { return call.m_Clip == clip; });
    }

    NullAudioDevice m_Audio;
    ScriptedInputSource m_Input;
    std::unique_ptr<GameHarness> m_Game;
    PowerupScreen* m_Screen = nullptr;
    EventProbe<CEventPlayer_OpenCrateBox>* m_Crates = nullptr;
};

TEST_F(PowerupSimTest, TakingAPickupGrantsItsRewardAtOnce)
{
    struct Case
    {
        std::string name;
        EPowerupType type;
    };
    const std::vector<Case> cases = {
        {"speed-up", EPowerupType::SpeedUpSpawnRate},
        {"level-up", EPowerupType::LevelUpSpawn},
        {"gold", EPowerupType::Gold},
        {"gems", EPowerupType::Gem},
        {"treasure", EPowerupType::Treasure},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The seed is the same for each case, so the games differ only in the type set below.
        BootUntilPickup(1);
        // The pickup appeared on the pickup timer's first round.
        EXPECT_NEAR(m_Game->Elapsed(), 30.0, 1.5);
        EXPECT_FALSE(m_Screen->IsOpen());
        m_Audio.ClearCalls();
        Tap("Board/Slots/Slot" + std::to_string(MonsterManager::m_PowerupCurrentSlotIndex));
        // The popup needs its pop time before it is checked for being open.
        m_Game->StepSeconds(PopupPanel::kPopSeconds);
        ASSERT_TRUE(m_Screen->IsOpen());
        EXPECT_TRUE(Played("SFX_UIChime4"));
        // The draw itself is the unit tests' business; here each powerup is taken in turn.
        m_Screen->m_PowerupType = c.type;
        // The time belongs to the type, so both are replaced together; otherwise the powerup would
        // run with the duration of the drawn type.
        m_Screen->m_PowerupTime = PowerupScreen::DurationOf(c.type);

        CGameMode& mode = *CGameMode::Instance();
        const BigNumberValue gold = m_Screen->m_GoldRewardAmount;
        // Not const, because the gold reward is later added into it to form the expected balance.
        BigNumberValue coins = CPlayerData::CurrentCoin();
        const int gems = CPlayerData::GemAmount();
        Tap(kTake);
        m_Game->StepFrames(2);

        EXPECT_FALSE(m_Screen->IsOpen());
        EXPECT_FALSE(Log::HasLine("ShowAd"));
        // A duration of zero marks a reward paid in one go, which must leave no powerup running in
        // the game mode.
        const bool timed = PowerupScreen::DurationOf(c.type) > 0.0f;
        EXPECT_EQ(mode.m_PowerupType, timed ? c.type : EPowerupType::None);
        // Only the gem pickup adds gems, ten of them: 150 would become 160, and any other type
        // leaves 150.
        EXPECT_EQ(CPlayerData::GemAmount(), gems + (c.type == EPowerupType::Gem ? 10 : 0));
        EXPECT_EQ(m_Crates->Count(), c.type == EPowerupType::Treasure ? 1u : 0u);
        if (c.type == EPowerupType::Gold)
        {
            BigNumberValue::Add(coins, gold);
            EXPECT_EQ(CPlayerData::CurrentCoin().notation, coins.notation);
            // A thousandth of leeway covers what the board earns during the tap.
            EXPECT_NEAR(CPlayerData::CurrentCoin().value, coins.value, coins.value * 1e-3f);
        }
        if (timed)
        {
            // It runs 60 s, with no second pickup meanwhile, and the pickup timer goes on after.
            m_Game->StepSeconds(59.0);
            EXPECT_EQ(mode.m_PowerupType, c.type);
            EXPECT_FALSE(mode.m_CanSpawnPowerup);
            // 59 + 1.5 = 60.5 s, just past the 60 s the powerup lasts.
            m_Game->StepSeconds(1.5);
            EXPECT_EQ(mode.m_PowerupType, EPowerupType::None);
        }
        EXPECT_TRUE(mode.m_CanSpawnPowerup);
        // From here on m_Screen and m_Crates must not be used until the next case has booted its
        // own game.
        m_Game.reset();
    }
}

}  // namespace
}  // namespace wyrm
