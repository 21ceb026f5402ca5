/*
 * Tests the powerup screen from the random draw to the reward, including the ways an offer can end
 * without one. Tests open the screen, force the powerup they need, then press a button or queue a
 * finished-ad event and step frames. Results show up in three places: the powerup state of
 * CGameMode, the static coin balance, and the events caught by the gem and crate probes. Looping
 * tests share one fixture across their cases, so running powerups, coins, arrivals and an open
 * screen have to be cleared wherever they would affect the next case.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "core/CEventManager.h"
#include "core/events/PlayerEvents.h"
#include "data/CPlayerData.h"
#include "economy/CGameMode.h"
#include "economy/PowerupScreen.h"
#include "platform/Application.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/RandomStream.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "scene/GameBoot.h"
#include "scene/PowerupScreenBuilder.h"
#include "support/EventProbe.h"

namespace wyrm
{
namespace
{
constexpr double kFrame = 1.0 / 60.0;

// The powerup screen as the game builds it, over an idle mode that only holds its values (the
// board earns 18 coins a second) and probes of the gem and crate events.
class PowerupScreenTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        GameBoot::ResetAllStatics();
        Application::SetPlaying(true);  // the bus only carries events while the game plays
        Log::StartCapture();
        // A fixed seed makes the 500 draws of the first test repeatable, so its bounds do not fail
        // by chance from run to run.
        Random::Seed(7);
        CPlayerData::FillCreationCollections();
        Scene& scene = m_Engine.GetScene();
        scene.CreateObject("EventManager").AddComponent<CEventManager>();
        m_Mode = &scene.CreateObject("GameMode").AddComponent<CGameMode>();
        // With the mode disabled, stepped frames do not move its timers; a later test relies on
        // this when it sets a timer to 20 and expects exactly 20 after the steps.
        m_Mode->SetEnabled(false);
        m_Mode->m_CoinValuePerSecond = {ENumberNotation::None, 18.0f};
        // The probes keep arrived events in m_Arrivals. Loops clear the list they check, so that
        // Count() covers a single case.
        m_Gems = &scene.CreateObject("GemProbe").AddComponent<EventProbe<CEventPlayer_AddGem>>();
        m_Crates =
            &scene.CreateObject("CrateProbe").AddComponent<EventProbe<CEventPlayer_OpenCrateBox>>();
        m_Screen = &PowerupScreenBuilder::Build(scene);
        Step();
    }

    void Step(int frames = 1)
    {
        for (int i = 0; i < frames; ++i)
        {
            m_Engine.RunFrame(kFrame);
        }
    }
    // Needs an existing, active object with a Button. A failed check ends this helper but not the
    // test that called it.
    void Tap(const std::string& path)
    {
        GameObject* object = m_Engine.GetScene().Find(path);
        ASSERT_NE(object, nullptr) << path;
        ASSERT_TRUE(object->ActiveInHierarchy()) << path;
        object->GetComponent<Button>()->m_OnClick.Invoke();
        Step();
    }
    // Opens the screen as the board does, then makes `type` the drawn powerup.
    void OpenWith(EPowerupType type)
    {
        m_Screen->OpenPowerupScreen();
        // Opening has just drawn a random type, so type and time are overwritten as a pair;
        // changing the type alone could leave the duration of the drawn one. The step then gives
        // the screen a frame with the new values.
        m_Screen->m_PowerupType = type;
        m_Screen->m_PowerupTime = PowerupScreen::DurationOf(type);
        Step();
    }
    // A pickup lies on the board until its reward is done.
    void PlacePickup()
    {
        // These two flags change together: while a pickup is out, no new one may spawn. The second
        // is static, so it belongs to the class and not to m_Mode.
        m_Mode->m_CanSpawnPowerup = false;
        CGameMode::m_IsPowerupSpawned = true;
    }

    // The engine holds the scene; the pointers below refer to components in it and own nothing.
    Engine m_Engine;
    CGameMode* m_Mode = nullptr;
    PowerupScreen* m_Screen = nullptr;
    EventProbe<CEventPlayer_AddGem>* m_Gems = nullptr;
    EventProbe<CEventPlayer_OpenCrateBox>* m_Crates = nullptr;
};

TEST_F(PowerupScreenTest, OpeningDrawsOneOfTheFivePowerupsAndShowsOnlyItsPicture)
{
    // Indexed directly by the enum value. Drawn types run from 1 to 5, so slot 0 stays unused.
    std::array<int, kPowerupTypeCount> drawn{};
    for (int i = 0; i < 500; ++i)
    {
        m_Screen->OpenPowerupScreen();
        const int type = static_cast<int>(m_Screen->m_PowerupType);
        // Both bounds are ASSERTs because the value is used as an array index right after.
        ASSERT_GE(type, 1);
        ASSERT_LE(type, 5);
        ++drawn[type];
        for (int group = 1; group < kPowerupTypeCount; ++group)
        {
            // The screen is reopened without being closed, so the picture of the previous draw
            // must be switched off as well as the new one switched on.
            EXPECT_EQ(m_Screen->m_PowerupUIGroup[group]->ActiveSelf(), group == type);
        }
    }
    for (int type = 1; type < kPowerupTypeCount; ++type)
    {
        // An even draw gives 500 / 5 = 100 per type with a standard deviation of about 9, so 60
        // and 140 lie more than four deviations away and catch only a clearly uneven draw.
        EXPECT_GT(drawn[type], 60) << type;  // about 100 each
        EXPECT_LT(drawn[type], 140) << type;
    }
    EXPECT_TRUE(m_Screen->IsOpen());
    EXPECT_TRUE(m_Screen->m_NoAdButton->Object().ActiveSelf());
    EXPECT_FALSE(m_Screen->m_WatchAdButton->Object().ActiveSelf());
}

TEST_F(PowerupScreenTest, TheGoldTextShowsTenThousandSecondsOfIncome)
{
    struct Case
    {
        std::string name;
        BigNumberValue perSecond;
        std::string text;
    };
    // The factor is 10000: 18 a second gives 180000, shown as 180.0K, and 1.5 K gives 15000 K,
    // which carries to 15.0M. Zero is shown without a decimal.
    const std::vector<Case> cases = {
        {"18 a second", {ENumberNotation::None, 18.0f}, "180.0K coins"},
        {"1.5 K a second", {ENumberNotation::K, 1.5f}, "15.0M coins"},
        {"nothing yet", {ENumberNotation::None, 0.0f}, "0 coins"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        m_Mode->m_CoinValuePerSecond = c.perSecond;
        OpenWith(EPowerupType::Gold);
        EXPECT_EQ(m_Screen->m_GoldText->DisplayText(), c.text);
    }
}

TEST_F(PowerupScreenTest, TakingAPickupGrantsItsRewardAtOnceWithoutAnAd)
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
        {"gem", EPowerupType::Gem},
        {"treasure", EPowerupType::Treasure},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The speed-up and level-up cases leave their powerup running, and the disabled mode will
        // not end it by itself. This comes before PlacePickup, which sets the flags the case
        // starts from.
        m_Mode->EndPowerup();
        CPlayerData::m_CurrentCoinNotation = ENumberNotation::None;
        CPlayerData::m_CurrentCoinValue = 0.0f;
        m_Gems->m_Arrivals.clear();
        m_Crates->m_Arrivals.clear();
        PlacePickup();
        OpenWith(c.type);
        Tap("PowerupScreen/Panel/Card/TakeButton");
        EXPECT_FALSE(m_Screen->IsOpen());
        // The captured log is not cleared between cases, so this covers the earlier cases of the
        // loop too.
        EXPECT_FALSE(Log::HasLine("ShowAd"));

        // Read from DurationOf and not listed per case, so the expectations below follow the
        // screen's own split into timed and instant powerups.
        const bool timed = PowerupScreen::DurationOf(c.type) > 0.0f;
        EXPECT_EQ(m_Mode->m_PowerupType, timed ? c.type : EPowerupType::None);
        // A timed powerup holds the pickup timer until it ends; an instant one frees it.
        EXPECT_EQ(m_Mode->m_CanSpawnPowerup, !timed);
        EXPECT_EQ(CGameMode::m_IsPowerupSpawned, timed);
        if (timed)
        {
            EXPECT_FLOAT_EQ(m_Mode->m_PowerupTimerMax, 60.0f);
        }
        // The speed and level checks run for all five types, so a reward that also switches on
        // another powerup's effect fails here.
        EXPECT_FLOAT_EQ(m_Mode->m_SpawnTimerSpeed,
                        c.type == EPowerupType::SpeedUpSpawnRate ? 2.0f : 1.0f);
        EXPECT_EQ(m_Mode->m_SpawnLevelAdd[0], c.type == EPowerupType::LevelUpSpawn ? 2 : 0);
        // Gold pays the 10000 seconds of income shown on the screen: 18 * 10000 = 180000, held as
        // 180 with notation K. The other types must leave the balance at zero.
        EXPECT_EQ(CPlayerData::CurrentCoin().notation,
                  c.type == EPowerupType::Gold ? ENumberNotation::K : ENumberNotation::None);
        EXPECT_FLOAT_EQ(CPlayerData::m_CurrentCoinValue,
                        c.type == EPowerupType::Gold ? 180.0f : 0.0f);
        // An ASSERT, since the first arrival is read next and must exist.
        ASSERT_EQ(m_Gems->Count(), c.type == EPowerupType::Gem ? 1u : 0u);
        if (c.type == EPowerupType::Gem)
        {
            EXPECT_EQ(m_Gems->m_Arrivals[0].m_Event.m_GemValue, 10);
        }
        ASSERT_EQ(m_Crates->Count(), c.type == EPowerupType::Treasure ? 1u : 0u);
        if (c.type == EPowerupType::Treasure)
        {
            EXPECT_FALSE(m_Crates->m_Arrivals[0].m_Event.m_UnlockWithGem);
            EXPECT_EQ(m_Crates->m_Arrivals[0].m_Event.m_CrateType, ECrateType::Common);
        }
    }
}

TEST_F(PowerupScreenTest, ClosingUsesThePickupUpAndASecondTakeGrantsNothing)
{
    PlacePickup();
    OpenWith(EPowerupType::Gem);
    // Closing gives up the gems but still frees the board for the next pickup, as the two flags
    // show.
    Tap("PowerupScreen/Panel/Card/CloseButton");
    EXPECT_FALSE(m_Screen->IsOpen());
    EXPECT_TRUE(m_Mode->m_CanSpawnPowerup);
    EXPECT_FALSE(CGameMode::m_IsPowerupSpawned);
    // Called directly because a closed screen has no active button for Tap. The handler itself
    // must refuse an offer that is already used up.
    m_Screen->OnPressWatchAd();
    Step();
    EXPECT_EQ(m_Gems->Count(), 0u);
}

TEST_F(PowerupScreenTest, AFinishedGemAdOnlyPaysItsGems)
{
    struct Case
    {
        std::string name;
        // A timed powerup runs, and the screen is open on this powerup (None: closed).
        bool running;
        EPowerupType offered;
    };
    // The gem ad is tried against each state it could disturb: a running timer, an offer of
    // another kind, and an offer of the same kind.
    const std::vector<Case> cases = {
        {"nothing going on", false, EPowerupType::None},
        {"a speed-up running", true, EPowerupType::None},
        {"the screen open on a crate", false, EPowerupType::Treasure},
        {"the screen open on gems", false, EPowerupType::Gem},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        m_Mode->EndPowerup();
        m_Gems->m_Arrivals.clear();
        PlacePickup();
        if (c.running)
        {
            OpenWith(EPowerupType::SpeedUpSpawnRate);
            Tap("PowerupScreen/Panel/Card/TakeButton");
            // A value between 0 and the full 60 shows up both faults: a powerup that was ended and
            // one that was started afresh.
            m_Mode->m_PowerupTimer = 20.0f;
        }
        if (c.offered != EPowerupType::None)
        {
            OpenWith(c.offered);
        }
        CEventManager::Queue<CEventPlayer_FinishedVideoWatchAd>(EAdType::Gem);
        Step(2);
        // One arrival is required even with gems on offer: the ad pays its own 10, and the offer
        // stays open and unpaid.
        ASSERT_EQ(m_Gems->Count(), 1u);
        EXPECT_EQ(m_Gems->m_Arrivals[0].m_Event.m_GemValue, 10);
        EXPECT_EQ(m_Screen->IsOpen(), c.offered != EPowerupType::None);
        EXPECT_EQ(m_Mode->m_PowerupType,
                  c.running ? EPowerupType::SpeedUpSpawnRate : EPowerupType::None);
        EXPECT_FLOAT_EQ(m_Mode->m_PowerupTimer, c.running ? 20.0f : 0.0f);
        EXPECT_FALSE(m_Mode->m_CanSpawnPowerup);  // the pickup timer stays where it was
        EXPECT_TRUE(CGameMode::m_IsPowerupSpawned);
        // An offer left open would carry over into the next case, which may expect a closed
        // screen.
        if (m_Screen->IsOpen())
        {
            Tap("PowerupScreen/Panel/Card/CloseButton");
        }
    }
}

TEST_F(PowerupScreenTest, OtherFinishedAdsGrantOnlyTheOpenPowerupOfTheirKind)
{
    struct Case
    {
        std::string name;
        EAdType kind;
        bool open;
        EPowerupType offered;
        bool granted;
    };
    // A grant needs an open screen and an ad that matches the offer. The offline doubling ad also
    // concerns coins, yet it must not pay out a gold offer.
    const std::vector<Case> cases = {
        {"gold ad, gold on offer", EAdType::Gold, true, EPowerupType::Gold, true},
        {"gold ad, screen closed", EAdType::Gold, false, EPowerupType::Gold, false},
        {"gold ad, crate on offer", EAdType::Gold, true, EPowerupType::Treasure, false},
        {"offline doubling ad", EAdType::OfflineDoubleGold, true, EPowerupType::Gold, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        CPlayerData::m_CurrentCoinNotation = ENumberNotation::None;
        CPlayerData::m_CurrentCoinValue = 0.0f;
        m_Crates->m_Arrivals.clear();
        PlacePickup();
        OpenWith(c.offered);
        // The closed case opens the gold offer first, so the screen has held one; an ad that
        // finishes late must not pay it.
        if (!c.open)
        {
            Tap("PowerupScreen/Panel/Card/CloseButton");
        }
        CEventManager::Queue<CEventPlayer_FinishedVideoWatchAd>(c.kind);
        Step(2);
        // The balance was zeroed above, so any positive value means the gold was granted. The
        // exact amount is checked in the take test.
        EXPECT_EQ(CPlayerData::m_CurrentCoinValue > 0.0f, c.granted);
        EXPECT_EQ(m_Crates->Count(), 0u);
        // A grant closes the screen; an ad that does not match leaves it as it was, so the offer
        // can still be taken.
        EXPECT_EQ(m_Screen->IsOpen(), c.open && !c.granted);
        if (m_Screen->IsOpen())
        {
            Tap("PowerupScreen/Panel/Card/CloseButton");
        }
    }
}

}  // namespace
}  // namespace wyrm
