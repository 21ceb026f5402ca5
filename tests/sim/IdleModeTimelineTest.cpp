/*
 * Checks when the idle mode pays income, spawns dragons, offers pickups and ends powerups, counted
 * in frames of 1/60 s. The fixture empties the coins and timers, then a test places dragons, steps
 * the game and reads timers, slots and on-screen labels. Many checks come in pairs, one just
 * before an event is due and one just after, so a timer that runs early fails as well as one that
 * runs late. Some tests change static player data and put it back at their end, since statics are
 * not tied to one fixture object.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "board/AreaLockedScreen.h"
#include "board/GeneralScreen.h"
#include "board/MonsterManager.h"
#include "board/MonsterMeshGroup.h"
#include "board/UnlockNewDragonScreen.h"
#include "core/CEventManager.h"
#include "core/GameInstance.h"
#include "core/events/PlayerEvents.h"
#include "data/BoardLimits.h"
#include "data/CPlayerData.h"
#include "economy/CGameMode.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/audio/NullAudioDevice.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "support/BoardFixture.h"
#include "support/EventProbe.h"

namespace wyrm
{
namespace
{
constexpr int kFire = 0;
// Frames of 1/60 s after which the game's float timers have reached `seconds`: the float sum of
// 60 n frames falls a hair short of n seconds, so the timer fills one frame later.
constexpr int FramesFor(int seconds)
{
    return seconds * 60 + 1;
}

// Hears the mode-switch and loading-cover events.
struct ModeProbes
{
    // Create the probes before the action under test, as they can only count events that arrive
    // while they exist. The scene object holds the components; the pointers here only refer to
    // them.
    explicit ModeProbes(GameHarness& game)
    {
        GameObject& object = game.GetEngine().GetScene().CreateObject("TestProbes");
        m_Modes = &object.AddComponent<EventProbe<CEventPlayer_OnPressIdleOrBattleMode>>();
        m_Loading = &object.AddComponent<EventProbe<CEventPlayer_StartFakeLoadingScreen>>();
    }
    EventProbe<CEventPlayer_OnPressIdleOrBattleMode>* m_Modes;
    EventProbe<CEventPlayer_StartFakeLoadingScreen>* m_Loading;
};

// The idle mode of a finished-tutorial game with an empty board, its timers started afresh.
class IdleModeTimelineTest : public BoardFixture
{
protected:
    void SetUp() override
    {
        BoardFixture::SetUp();
        m_Mode = CGameMode::Instance();
        ASSERT_NE(m_Mode, nullptr);
        std::fill(m_Mode->m_SpawnTimer.begin(), m_Mode->m_SpawnTimer.end(), 0.0f);
        m_Mode->m_AddCoinTimer = 0.0f;
        m_Mode->m_PowerupSpawnTimer = 0.0f;
        CPlayerData::AddCoin(BigNumberValue{});
        // An amount is a value with a notation (12.5 with K is 12.5K), so both parts are cleared
        // to reach a plain zero.
        CPlayerData::m_CurrentCoinNotation = ENumberNotation::None;
        CPlayerData::m_CurrentCoinValue = 0.0f;
    }

    // A slot with monster index -1 holds no dragon; Place with -1, -1 empties a slot the same way.
    int DragonsIn(int area)
    {
        int count = 0;
        for (int slot = 0; slot < BoardLimits::kSlotsPerArea; ++slot)
        {
            count += At(area, slot).m_MonsterIndex != -1 ? 1 : 0;
        }
        return count;
    }
    // Looks through all areas, so a pickup that turns up in a hidden one is counted too.
    int Pickups()
    {
        int count = 0;
        for (int area = 0; area < BoardLimits::kAreaCount; ++area)
        {
            for (int slot = 0; slot < BoardLimits::kSlotsPerArea; ++slot)
            {
                count += At(area, slot).m_IsPowerup ? 1 : 0;
            }
        }
        return count;
    }
    // A wrong path fails the test here and gives an empty text, so the caller can go on without a
    // null access.
    std::string Label(const std::string& path)
    {
        GameObject* object = m_Game.Find(path);
        EXPECT_NE(object, nullptr) << path;
        return object != nullptr ? object->GetComponent<Text>()->DisplayText() : "";
    }
    // A hidden parent counts as hidden. A wrong path also fails by itself, so an expected false
    // cannot pass just because the object is missing.
    bool Shown(const std::string& path)
    {
        GameObject* object = m_Game.Find(path);
        EXPECT_NE(object, nullptr) << path;
        return object != nullptr && object->ActiveInHierarchy();
    }
    // The tap is only queued at first; stepping through the pending frames plays it, and one more
    // frame lets the game react. A failed ASSERT leaves this helper but not the calling test.
    void Tap(const std::string& path)
    {
        ASSERT_TRUE(m_Input.TapObject(m_Game.GetEngine().GetScene(), path)) << path;
        m_Game.StepFrames(m_Input.PendingFrames() + 1);
    }
    bool Played(const std::string& clip) const
    {
        const auto plays = m_Audio.Plays();
        return std::any_of(plays.begin(), plays.end(),
                           [&](const NullAudioDevice::Call& call) { return call.m_Clip == clip; });
    }
    // The notation is dropped, so this suits only balances small enough to have none.
    float Coins() const { return CPlayerData::CurrentCoin().value; }

    CGameMode* m_Mode = nullptr;
};

TEST_F(IdleModeTimelineTest, IncomeIsPaidOncePerSecondAtSixtyFrames)
{
    Place(0, 0, kFire, 1);  // 18 coins per second
    // With a spawn time of a million seconds no new dragon joins in and the income stays at 18.
    m_Mode->m_SpawnTime.assign(CGameMode::kAreaListSize, 1.0e6f);
    m_Mode->m_AddCoinTimer = 0.0f;
    // The income timer starts again from 0 after each payment.
    m_Game.StepFrames(FramesFor(1) - 2);
    EXPECT_EQ(Coins(), 0.0f);
    m_Game.StepFrames(2);
    EXPECT_EQ(Coins(), 18.0f);
    // 549 frames hold nine more payments: 18 + 9 x 18 = 180.
    m_Game.StepFrames(FramesFor(1) * 9);
    EXPECT_EQ(Coins(), 180.0f);
    EXPECT_EQ(Label("IdleScreen/TopBar/Coins/Value"), "180");
    EXPECT_EQ(Label("IdleScreen/TopBar/CoinsPerSecond"), "+18/s");
}

TEST_F(IdleModeTimelineTest, LongFramesPayEverySecondFrameAndDropTheExcess)
{
    Place(0, 0, kFire, 1);
    m_Mode->m_AddCoinTimer = 0.0f;
    std::vector<float> balance;
    for (int frame = 0; frame < 6; ++frame)
    {
        // Ticks the mode directly to choose the frame length. The six ticks make 3.6 s, too short
        // for a spawn that would raise the income.
        m_Mode->Tick(0.6f);
        balance.push_back(Coins());
    }
    // 0.6, 1.2 (paid, 0.2 lost), 0.6, 1.2 (paid), ...
    EXPECT_EQ(balance, (std::vector<float>{0.0f, 18.0f, 18.0f, 36.0f, 36.0f, 54.0f}));
}

TEST_F(IdleModeTimelineTest, ADragonSpawnsEveryTenSecondsAndAFullAreaWaitsForASlot)
{
    m_Game.StepFrames(599);
    EXPECT_EQ(DragonsIn(0), 0);
    m_Game.StepFrames(1);
    EXPECT_EQ(Describe(0, 0), "0:1");
    EXPECT_EQ(m_Mode->m_SpawnTimer[0], 0.0f);

    for (int slot = 1; slot < BoardLimits::kSlotsPerArea; ++slot)
    {
        Place(0, slot, kFire, 2);
    }
    // 9.9 s plus 30 frames (0.5 s) would make 10.4 s, but with no free slot the timer stops at the
    // spawn time. It stays full, which is why the freed slot below is filled on the very next
    // frame.
    m_Mode->m_SpawnTimer[0] = 9.9f;
    m_Game.StepFrames(30);
    EXPECT_EQ(m_Mode->m_SpawnTimer[0], m_Mode->m_SpawnTime[0]) << "held at the spawn time";
    EXPECT_EQ(DragonsIn(0), BoardLimits::kSlotsPerArea);
    Place(0, 7, -1, -1);
    m_Game.StepFrames(1);
    EXPECT_EQ(Describe(0, 7), "0:1") << "the first frame after the slot freed";
    EXPECT_EQ(m_Mode->m_SpawnTimer[0], 0.0f);
}

TEST_F(IdleModeTimelineTest, AreasSpawnOnlyWhileInPlay)
{
    CPlayerData::m_UnlockedSubgroupIndex = 1;
    // The new element applies to the shown area 0 only; area 1 goes on spawning fire, as the two
    // results below tell.
    m_Mode->SwitchSpawnMonsterElement(2);
    m_Game.StepFrames(600);
    EXPECT_EQ(Describe(0, 0), "2:1");
    EXPECT_EQ(Describe(1, 0), "0:1") << "a hidden area in play spawns too";
    EXPECT_EQ(DragonsIn(2), 0);
    CPlayerData::m_UnlockedSubgroupIndex = 0;
    m_Mode->SwitchSpawnMonsterElement(kFire);
}

TEST_F(IdleModeTimelineTest, NothingTicksBeforeTheTutorialUnlessItForcesTheTick)
{
    Place(0, 0, kFire, 1);
    CPlayerData::m_HasFinishedTutorial = false;
    // 35 s is longer than both the 10 s spawn time and the 30 s pickup time, so any timer that ran
    // would have left a trace.
    m_Game.StepSeconds(35.0);
    EXPECT_EQ(DragonsIn(0), 1);
    EXPECT_EQ(Coins(), 0.0f);
    EXPECT_EQ(Pickups(), 0);
    EXPECT_EQ(m_Mode->m_PowerupSpawnTimer, 0.0f);

    // The tutorial's forced tick runs spawning and income; pickups wait for its end.
    m_Mode->m_TutorialForceStartTick = true;
    m_Game.StepSeconds(31.0);
    // The placed dragon and the spawns at 10, 20 and 30 s.
    EXPECT_EQ(DragonsIn(0), 4);
    EXPECT_GT(Coins(), 0.0f);
    EXPECT_EQ(m_Mode->m_PowerupSpawnTimer, 0.0f);
    m_Mode->m_TutorialForceStartTick = false;
    CPlayerData::m_HasFinishedTutorial = true;
}

TEST_F(IdleModeTimelineTest, TimedPowerupsLastSixtySeconds)
{
    struct Case
    {
        std::string name;
        EPowerupType type;
        // Spawns that fit in before the powerup ends: at 5 s each, 5 to 55 s gives 11; at 10 s
        // each, 10 to 50 s gives 5. The one due at 60 s is not reached yet at the check.
        int dragonsBefore60s;
        int spawnLevel;
    };
    const std::vector<Case> cases = {
        {"speed-up spawns every 5 s", EPowerupType::SpeedUpSpawnRate, 11, 1},
        {"level-up spawns two levels higher", EPowerupType::LevelUpSpawn, 5, 3},
    };
    const std::string countdown = "IdleScreen/Hud/PowerupCountdown";
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The cases share one game, so the dragons and spawn progress of the case before are
        // cleared.
        MonsterManager::RemoveAllMonsters();
        std::fill(m_Mode->m_SpawnTimer.begin(), m_Mode->m_SpawnTimer.end(), 0.0f);
        const float pickupTimer = m_Mode->m_PowerupSpawnTimer;
        m_Mode->StartPowerup(c.type, 60.0f);
        m_Game.StepFrames(1);
        EXPECT_TRUE(Shown(countdown));
        EXPECT_TRUE(Shown(countdown + "/Picture/Type" + std::to_string(static_cast<int>(c.type))));
        EXPECT_EQ(Label("IdleScreen/Hud/SpawnBar/Level/Value"), std::to_string(c.spawnLevel));

        // With the frame above this makes 3599 frames, one short of 60 s; the two frames further
        // down carry it past the end.
        m_Game.StepFrames(FramesFor(60) - 3);
        EXPECT_EQ(m_Mode->m_PowerupType, c.type) << "still running just before 60 s";
        EXPECT_LT(m_Game.Find(countdown + "/Bar/Fill")->GetComponent<Image>()->m_FillAmount, 0.01f);
        EXPECT_EQ(DragonsIn(0), c.dragonsBefore60s);
        EXPECT_EQ(At(0, 0).m_MonsterLevel, c.spawnLevel);
        EXPECT_EQ(m_Mode->m_PowerupSpawnTimer, pickupTimer) << "no pickup while one runs";

        m_Game.StepFrames(2);
        EXPECT_EQ(m_Mode->m_PowerupType, EPowerupType::None);
        EXPECT_FALSE(Shown(countdown));
        // Both effects are checked after either powerup, so a speed or level bonus left behind
        // cannot slip into the next case.
        EXPECT_EQ(m_Mode->m_SpawnTimerSpeed, 1.0f);
        EXPECT_EQ(m_Mode->m_SpawnLevelAdd[0], 0);
        EXPECT_TRUE(m_Mode->m_CanSpawnPowerup);
        EXPECT_FALSE(CGameMode::m_IsPowerupSpawned);
        EXPECT_EQ(Label("IdleScreen/Hud/SpawnBar/Level/Value"), "1");
    }
}

TEST_F(IdleModeTimelineTest, ThePickupCycle)
{
    // Every 30 s a pickup, but never a second one while it waits untapped.
    m_Game.StepFrames(FramesFor(30) - 2);
    EXPECT_EQ(Pickups(), 0);
    m_Game.StepFrames(2);
    ASSERT_EQ(Pickups(), 1);
    EXPECT_FALSE(m_Mode->m_CanSpawnPowerup);
    // More than two further pickup periods pass while the first pickup waits.
    m_Game.StepSeconds(65.0);
    EXPECT_EQ(Pickups(), 1);

    // Taken and used up: the timer goes on from where it stopped.
    MonsterManager::OnPointerPress(MonsterManager::m_PowerupCurrentSlotIndex);
    EXPECT_EQ(m_Screens.m_PowerupScreens, 1);
    m_Mode->EndPowerup();
    EXPECT_EQ(m_Mode->m_PowerupSpawnTimer, 0.0f);

    // No free slot at the next try: the one after comes a third of the time later.
    MonsterManager::RemoveAllMonsters();
    // Pickups use the slots from kFirstPowerupSlot on, so filling these is enough to make the next
    // try fail.
    for (int slot = MonsterManager::kFirstPowerupSlot; slot < BoardLimits::kSlotsPerArea; ++slot)
    {
        Place(0, slot, kFire, 5);
    }
    // Stops dragon spawns, which could otherwise take the slot that is freed for the pickup.
    m_Mode->m_SpawnTime.assign(CGameMode::kAreaListSize, 1.0e6f);
    m_Game.StepFrames(FramesFor(30));
    EXPECT_EQ(Pickups(), 0);
    EXPECT_EQ(m_Mode->m_PowerupSpawnTimerSpeed, 3.0f);
    Place(0, 15, -1, -1);
    // At three times the speed the 30 s are over in 10 s: nothing yet after 599 frames, the pickup
    // by frame 601.
    m_Game.StepFrames(FramesFor(10) - 2);
    EXPECT_EQ(Pickups(), 0);
    m_Game.StepFrames(2);
    EXPECT_EQ(Describe(0, 15), "P");
    EXPECT_EQ(m_Mode->m_PowerupSpawnTimerSpeed, 1.0f);
    m_Mode->EvaluateUpgradeStat();
}

TEST_F(IdleModeTimelineTest, TheNextAreaButtonShowsTheAreaOrTellsWhatOpensIt)
{
    const std::string button = "IdleScreen/Hud/NextAreaButton";
    // The label counts areas from 1, the index from 0.
    EXPECT_EQ(Label(button + "/Label"), "1");
    Tap(button);
    EXPECT_TRUE(m_Mode->m_AreaLockedScreen->IsOpen());
    EXPECT_TRUE(Played("SFX_UIChime3"));
    EXPECT_EQ(MonsterManager::m_CurrentSubGroupIndex, 0);
    // Closed by hand, so that the check after the next tap shows whether that tap opened it again.
    GeneralScreen::HideGroup(m_Mode->m_AreaLockedScreen->m_ScreenGroup);

    CPlayerData::m_UnlockedSubgroupIndex = 1;
    Tap(button);
    EXPECT_FALSE(m_Mode->m_AreaLockedScreen->IsOpen());
    EXPECT_EQ(MonsterManager::m_CurrentSubGroupIndex, 1);
    EXPECT_EQ(Label(button + "/Label"), "2");
    EXPECT_TRUE(Shown("IdleBackground/Area1"));
    EXPECT_FALSE(Shown("IdleBackground/Area0"));
    // With two areas unlocked, the button leads from the last one back to the first.
    Tap(button);
    EXPECT_EQ(MonsterManager::m_CurrentSubGroupIndex, 0);
    CPlayerData::m_UnlockedSubgroupIndex = 0;
}

TEST_F(IdleModeTimelineTest, AWonBattleCountsWhenComingBackToIdle)
{
    m_Mode->m_RankUpWinAmountRequired = std::vector<int>(CGameMode::kMaxRank, 3);
    CPlayerData::m_PlayerRank = 4;
    CPlayerData::m_WinAmount = 1;
    // The fields were set directly, so the bar has to be told to read them again.
    m_Mode->EvaluateRankAndWinBar();
    EXPECT_EQ(Label("IdleScreen/Hud/RankBar/Rank/Value"), "4");
    EXPECT_EQ(Label("IdleScreen/Hud/RankBar/Wins/Value"), "1/3");

    GameInstance::m_HasWinBattle = true;
    // Entering the mode uses up the win flag. That is why the second call adds nothing, and the
    // flag must be set again for the third win, which fills 3/3, raises the rank to 5 and starts
    // again at 0.
    m_Mode->OnEnterIdleMode();
    EXPECT_FALSE(GameInstance::m_HasWinBattle);
    EXPECT_EQ(Label("IdleScreen/Hud/RankBar/Wins/Value"), "2/3");
    m_Mode->OnEnterIdleMode();
    EXPECT_EQ(CPlayerData::m_WinAmount, 2) << "only a pending win counts";

    GameInstance::m_HasWinBattle = true;
    m_Mode->OnEnterIdleMode();
    EXPECT_EQ(Label("IdleScreen/Hud/RankBar/Rank/Value"), "5");
    EXPECT_EQ(Label("IdleScreen/Hud/RankBar/Wins/Value"), "0/3");
    EXPECT_TRUE(Shown("IdleScreen/Hud"));
}

TEST_F(IdleModeTimelineTest, TheBattleButtonChimesAndKeepsTheIdleScreenUntilThereIsABattle)
{
    ModeProbes probes(m_Game);
    Tap("IdleScreen/BottomMenu/BattleButton");
    m_Game.StepFrames(1);
    EXPECT_TRUE(Played("SFX_UIChime3"));
    EXPECT_TRUE(Shown("IdleScreen/Hud"));
    ASSERT_EQ(probes.m_Modes->Count(), 1u);
    EXPECT_TRUE(probes.m_Modes->m_Arrivals[0].m_Event.m_IsBattleMode);

    m_Mode->StartBattleMode();
    m_Game.StepFrames(1);
    ASSERT_EQ(probes.m_Loading->Count(), 1u);
    EXPECT_EQ(probes.m_Loading->m_Arrivals[0].m_Event.m_LoadTime, 3.0f);
    // With the frame before, the two checks fall at about 1.42 s and 1.62 s after the request, so
    // the battle start has to come between them, well within the cover's 3 s.
    m_Game.StepSeconds(1.4);
    EXPECT_FALSE(Log::HasLine("Battle mode start requested; no battle mode in this build"));
    m_Game.StepSeconds(0.2);
    EXPECT_TRUE(Log::HasLine("Battle mode start requested; no battle mode in this build"));
}

TEST_F(IdleModeTimelineTest, ANewDragonIsPresentedOncePerKindAndLevel)
{
    m_Mode->EvaluateNewMonsterUnlocked(kFire, 4);
    EXPECT_TRUE(m_Mode->m_UnlockNewDragonScreen->IsOpen());
    // Closed first, because a screen still open would hide whether the second call opens it again.
    m_Mode->m_UnlockNewDragonScreen->CloseScreen();
    m_Mode->EvaluateNewMonsterUnlocked(kFire, 4);
    EXPECT_FALSE(m_Mode->m_UnlockNewDragonScreen->IsOpen());
    const auto& levels = CPlayerData::m_MonsterUnlockedList[kFire].m_MonsterLevelList;
    EXPECT_EQ(std::count(levels.begin(), levels.end(), 4), 1);
    m_Mode->EvaluateNewMonsterUnlocked(9, 4);  // no such kind: nothing
}

TEST_F(IdleModeTimelineTest, TheLabelsFollowCoinsAndGemsFromAnywhere)
{
    // Gems go through the event queue and coins straight to the player data; neither path touches
    // the labels here. The two frames give the event time to arrive and the labels time to follow.
    CEventManager::Queue<CEventPlayer_AddGem>(25);
    CPlayerData::AddCoin(BigNumberValue{ENumberNotation::K, 12.5f});
    m_Game.StepFrames(2);
    EXPECT_EQ(Label("IdleScreen/TopBar/Gems/Value"), std::to_string(CPlayerData::GemAmount()));
    EXPECT_EQ(Label("IdleScreen/TopBar/Coins/Value"), "12.5K");
}

}  // namespace
}  // namespace wyrm
