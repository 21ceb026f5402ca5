/*
 * Drives CGameMode on the board fixture and checks the idle game's arithmetic and its reactions:
 * income, spawn time and level, rank-ups, item multipliers, powerups and the full reset. A test
 * writes static CPlayerData fields or members of the mode, calls an Evaluate method, Tick or an
 * event such as OnBattleWin, and then reads the outcome. Stored purchases and derived values are
 * separate, so the evaluation has to follow the write. Rank screens are reached through GamePorts,
 * where a recorder takes their place and is taken out again before it goes out of scope. Several
 * tests also put back the values they changed.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "board/ElementChoiceScreen.h"
#include "board/GeneralScreen.h"
#include "board/MonsterManager.h"
#include "board/UnlockNewAreaScreen.h"
#include "board/UnlockNewElementScreen.h"
#include "core/CGameManager.h"
#include "core/ports/GamePorts.h"
#include "data/CPlayerData.h"
#include "data/UpgradeDataList.h"
#include "economy/CGameMode.h"
#include "platform/Log.h"
#include "support/BoardFixture.h"
#include "treasure/CrateImageAsset.h"

namespace wyrm
{
namespace
{
// Indices into the element lists and values for m_SpawnIndex. They are the first and last of the
// four kinds that an area can spawn.
constexpr int kFire = 0;
constexpr int kAir = 3;

class CGameModeTest : public BoardFixture
{
protected:
    void SetUp() override
    {
        BoardFixture::SetUp();
        m_Mode = CGameMode::Instance();
        // A fatal failure in SetUp keeps the test body from running, so the tests can use m_Mode
        // unchecked.
        ASSERT_NE(m_Mode, nullptr);
    }

    // Returns a reference into the stored upgrade table, so a test can assign a purchase directly
    // without paying for it. The spawn tests call EvaluateUpgradeStat afterwards to bring the
    // derived values up to date.
    static int& Bought(int group, int element, int upgrade)
    {
        return CPlayerData::m_UpgradeList[group]
            .m_AllElementUpgradeList[element]
            .m_UpgradeList[upgrade];
    }

    CGameMode* m_Mode = nullptr;
};

// Records the rank screens the idle mode asks for; `m_Opens` says whether a rank-up screen is
// there to open.
class RankScreensRecorder : public RankScreensPort
{
public:
    // Notes the request even when it answers false. That answer tells the mode that no screen will
    // open, and the mode then settles the unlock itself.
    bool OpenRankUpScreen(int newRank) override
    {
        m_RankUps.push_back(newRank);
        return m_Opens;
    }
    void OpenRankUpRewardScreen(int playerRank) override { m_Rewards.push_back(playerRank); }

    bool m_Opens = true;
    std::vector<int> m_RankUps;
    std::vector<int> m_Rewards;
};

TEST_F(CGameModeTest, EffectiveCoinsPerSecond)
{
    struct Case
    {
        std::string name;
        BigNumberValue boardTotal;
        int permaEarningLevel;
        float earningFactor;
        std::string expected;
    };
    // The expected texts fit a perk factor of one plus the level: 18 at level 1 gives 36, and 600K
    // at level 2 with a charm of 1.1 gives 600 × 3 × 1.1 = 1980K, shown as 2.0M. The charm factor
    // multiplies on top.
    const std::vector<Case> cases = {
        {"one level-1 dragon", {ENumberNotation::None, 18.0f}, 0, 1.0f, "+18/s"},
        {"the earning perk doubles per level", {ENumberNotation::None, 18.0f}, 1, 1.0f, "+36/s"},
        {"the golden charm multiplies", {ENumberNotation::None, 18.0f}, 0, 1.5f, "+27/s"},
        {"both, raised past a thousand", {ENumberNotation::None, 900.0f}, 1, 1.0f, "+1.8K/s"},
        {"millions", {ENumberNotation::K, 600.0f}, 2, 1.1f, "+2.0M/s"},
        {"an empty board", {}, 4, 2.0f, "+0/s"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The board total is written straight into the mode, so no dragons are needed. The perk
        // and the charm come in when the text is requested.
        m_Mode->m_CoinValuePerSecond = c.boardTotal;
        CPlayerData::m_PermaEarningLevel = c.permaEarningLevel;
        m_Mode->m_ItemUpgradeMultiplierList.m_EarningUpgrade = c.earningFactor;
        EXPECT_EQ(m_Mode->GetCoinPerSecondText(), c.expected);
    }
    CPlayerData::m_PermaEarningLevel = 0;
    m_Mode->m_ItemUpgradeMultiplierList.ResetToDefaultValue();
}

TEST_F(CGameModeTest, SpawnTimePerSpawnRateLevelStopsAtTheFloor)
{
    struct Case
    {
        std::string name;
        int level;
        float expected;
    };
    // Each level takes 0.1 seconds off the initial 10. Level 94 gives 0.6 and level 95 gives 0.5;
    // level 96 would give 0.4 but is held at 0.5.
    const std::vector<Case> cases = {
        {"nothing bought", 0, 10.0f},
        {"one level", 1, 9.9f},
        {"half way", 50, 5.0f},
        {"one level above the floor", 94, 0.6f},
        {"the floor", 95, 0.5f},
        {"past the floor", 96, 0.5f},
        {"far past the floor", 5000, 0.5f},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Bought(0, kFire, UpgradeDataList::kSpawnRateIndex) = c.level;
        m_Mode->EvaluateUpgradeStat();
        // One table for all areas: every area spawning Fire follows.
        EXPECT_NEAR(m_Mode->m_SpawnTime[0], c.expected, 1e-5f);
        // The tolerance allows for rounding, as 0.1 has no exact float value.
        EXPECT_NEAR(m_Mode->m_SpawnTime[3], c.expected, 1e-5f);
    }
    // Follows from the same numbers: (10 - 0.5) / 0.1 = 95 levels until the floor is reached.
    EXPECT_EQ(m_Mode->MaxSpawnRateLevel(), 95);

    // An area spawning another kind keeps its own line; with one table per area, other areas
    // keep theirs.
    m_Mode->m_SpawnIndex[1] = kAir;
    m_Mode->EvaluateUpgradeStat();
    EXPECT_FLOAT_EQ(m_Mode->m_SpawnTime[1], 10.0f);
    m_Mode->m_UpgradeIsUniversal = false;
    m_Mode->EvaluateUpgradeStat();
    // Area 0 still reads the table with 5000 levels and stays at the floor. Area 2 now reads its
    // own table, where nothing was bought, and returns to 10 seconds.
    EXPECT_FLOAT_EQ(m_Mode->m_SpawnTime[0], 0.5f);
    EXPECT_FLOAT_EQ(m_Mode->m_SpawnTime[2], 10.0f);
    m_Mode->m_UpgradeIsUniversal = true;
    m_Mode->m_SpawnIndex[1] = kFire;
    Bought(0, kFire, UpgradeDataList::kSpawnRateIndex) = 0;
    m_Mode->EvaluateUpgradeStat();
}

TEST_F(CGameModeTest, SpawnLevelsStayWithinThirty)
{
    struct Case
    {
        std::string name;
        int spawnLevelBought;
        int levelUpPowerup;
        int expected;
    };
    // With P = 5 every 20 levels bought raise the spawn level by one.
    const std::vector<Case> cases = {
        {"nothing bought", 0, 0, 1},
        {"level 2", 20, 0, 2},
        {"with the level-up powerup", 20, 2, 4},
        {"29 with the powerup", 560, 2, 30},
        {"30 bought", 580, 0, 30},
        {"past 30 bought", 2000, 0, 30},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The spawn level is one plus the whole steps of 20 bought, plus the powerup, capped at
        // 30. 560 gives 28 steps and level 29; the powerup's 2 would make 31, so 30 is expected.
        Bought(0, kFire, UpgradeDataList::kSpawnLevelIndex) = c.spawnLevelBought;
        m_Mode->m_SpawnLevelAdd[0] = c.levelUpPowerup;
        m_Mode->EvaluateUpgradeStat();
        EXPECT_EQ(m_Mode->GetSpawnLevelOf(0), c.expected);
    }
    // Level 30 with a 95 % chance of one more, and the powerup on top, still spawns 30.
    Bought(0, kFire, UpgradeDataList::kSpawnLevelIndex) = 599;
    m_Mode->m_SpawnLevelAdd[0] = 2;
    // With the timer already at the full interval, a tick of zero seconds is enough to spawn.
    m_Mode->m_SpawnTimer[0] = m_Mode->m_SpawnTime[0];
    m_Mode->Tick(0.0f);
    EXPECT_EQ(Describe(0, 0), "0:30");
    m_Mode->m_SpawnLevelAdd[0] = 0;
    Bought(0, kFire, UpgradeDataList::kSpawnLevelIndex) = 0;
}

TEST_F(CGameModeTest, BattleWinsAroundTheRankThresholds)
{
    struct Case
    {
        std::string name;
        int rank;
        int winsBefore;
        int expectRank;
        int expectWins;
        std::string expectLine;  // besides "OnBattleWin"
    };
    // Rank r needs r wins in this table.
    std::vector<int> table;
    // Rank r is looked up at index r - 1, so the first entry belongs to rank 1.
    for (int rank = 1; rank <= CGameMode::kMaxRank; ++rank)
    {
        table.push_back(rank);
    }
    // The win is added before the comparison: 4 wins at rank 5 become 5 and suffice. A rank-up
    // clears the count and moves a single rank, so 31 wins at rank 7 lead to rank 8 with nothing
    // carried over. From rank 50 on, wins just accumulate, and a recorded rank of 63 is not
    // lowered.
    const std::vector<Case> cases = {
        {"rank 1 needs one win", 1, 0, 2, 0, "Rank Up"},
        {"one win short", 5, 3, 5, 4, ""},
        {"exactly enough", 5, 4, 6, 0, "Rank Up"},
        {"more than enough", 7, 30, 8, 0, "Rank Up"},
        {"rank 49 reaches 50", 49, 48, 50, 0, "Rank Up"},
        {"rank 50 stays and counts", 50, 70, 50, 71, "Max Rank"},
        {"a rank past 50 from a record", 63, 0, 63, 1, "Max Rank"},
    };
    RankScreensRecorder screens;
    GamePorts::Use(&screens);
    m_Mode->m_RankUpWinAmountRequired = table;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Capture starts anew for each row, so a "Rank Up" line from an earlier row can't satisfy
        // or spoil this one.
        Log::StartCapture();
        screens.m_RankUps.clear();
        CPlayerData::m_PlayerRank = c.rank;
        CPlayerData::m_WinAmount = c.winsBefore;
        m_Mode->OnBattleWin();
        EXPECT_EQ(CPlayerData::m_PlayerRank, c.expectRank);
        EXPECT_EQ(CPlayerData::m_WinAmount, c.expectWins);
        EXPECT_TRUE(Log::HasLine("OnBattleWin"));
        EXPECT_EQ(Log::HasLine("Rank Up"), c.expectLine == "Rank Up");
        EXPECT_EQ(Log::HasLine("Max Rank"), c.expectLine == "Max Rank");
        const std::vector<int> opened =
            c.expectRank > c.rank ? std::vector<int>{c.expectRank} : std::vector<int>{};
        EXPECT_EQ(screens.m_RankUps, opened);
    }
    // The recorder is a local object, so it is unregistered before it is destroyed. The cast gives
    // the null pointer the port type to clear.
    GamePorts::Use(static_cast<RankScreensPort*>(nullptr));
}

TEST_F(CGameModeTest, WithoutARankUpScreenTheUnlockIsDecidedAtOnce)
{
    RankScreensRecorder screens;
    screens.m_Opens = false;
    GamePorts::Use(&screens);
    // One win is enough at every rank, so each OnBattleWin below is a rank-up.
    m_Mode->m_RankUpWinAmountRequired = std::vector<int>(CGameMode::kMaxRank, 1);
    CPlayerData::m_PlayerRank = 8;
    CPlayerData::m_UnlockedDragonElement = {true, true, true, false};
    CPlayerData::m_UnlockedSubgroupIndex = 1;
    CPlayerData::SetBattleEnergyTimePassed(0.0);
    m_Mode->OnBattleWin();
    // Rank 9 with three elements and area 1 has no unlock due, so the reward screen is requested
    // with the new rank.
    EXPECT_EQ(screens.m_Rewards, std::vector<int>{9});
    EXPECT_DOUBLE_EQ(CPlayerData::BattleEnergyTimePassed(), 3.0 * m_Mode->m_TimePerBattleEnergy);

    // A screen that opens decides later, when it closes.
    screens.m_Opens = true;
    m_Mode->OnBattleWin();
    // The second win leads to rank 10, but the list still holds just 9: once the rank-up screen
    // has opened, OnBattleWin leaves the unlock undecided.
    EXPECT_EQ(screens.m_Rewards, std::vector<int>{9});
    GamePorts::Use(static_cast<RankScreensPort*>(nullptr));
}

TEST_F(CGameModeTest, WhatARankUpUnlocks)
{
    struct Case
    {
        std::string name;
        int rank;
        std::vector<bool> owned;
        int area;
        std::string expected;  // "element", "area <n>" or "reward <rank>"
    };
    // An element is considered before an area: at rank 6 with two elements and no new area both
    // are due, and the element wins. An unlock missed at its own rank stays due, one per call, so
    // rank 50 with area 1 gets area 2 and not area 3. With nothing due, the reward screen is
    // requested.
    const std::vector<Case> cases = {
        {"rank 2 with one element", 2, {true, false, false, false}, 0, "element"},
        {"rank 3 with two", 3, {true, true, false, false}, 0, "reward 3"},
        {"rank 5 with two", 5, {true, true, false, false}, 0, "element"},
        {"rank 6 with a skipped choice", 6, {true, true, false, false}, 0, "element"},
        {"rank 6 with three", 6, {true, true, true, false}, 0, "area 1"},
        {"rank 7 after area 1", 7, {true, true, true, false}, 1, "reward 7"},
        {"rank 11 with three", 11, {true, false, true, true}, 1, "element"},
        {"rank 21 opens area 2", 21, {true, true, true, true}, 1, "area 2"},
        {"rank 30", 30, {true, true, true, true}, 2, "reward 30"},
        {"rank 39", 39, {true, true, true, true}, 2, "reward 39"},
        {"rank 40 opens area 3", 40, {true, true, true, true}, 2, "area 3"},
        {"rank 41 after area 3", 41, {true, true, true, true}, 3, "reward 41"},
        {"rank 45 still owed area 3", 45, {true, true, true, true}, 2, "area 3"},
        {"rank 50 still owed area 2", 50, {true, true, true, true}, 1, "area 2"},
    };
    RankScreensRecorder screens;
    GamePorts::Use(&screens);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        CPlayerData::m_PlayerRank = c.rank;
        CPlayerData::m_UnlockedDragonElement = c.owned;
        CPlayerData::m_UnlockedSubgroupIndex = c.area;
        CPlayerData::SetBattleEnergyTimePassed(100.0);
        screens.m_Rewards.clear();
        m_Mode->EvaluateRankUpUnlockable();

        std::string outcome = "nothing";
        if (m_Mode->m_UnlockNewElementScreen->IsOpen())
        {
            outcome = "element";
            // Closes the screen again, or the next row would find it open and report the wrong
            // outcome.
            GeneralScreen::HideGroup(m_Mode->m_UnlockNewElementScreen->m_ScreenGroup);
        }
        else if (m_Mode->m_UnlockNewAreaScreen->IsOpen())
        {
            // The unlocked area has already been raised when its screen is open, so a row starting
            // at area 0 reads "area 1" here.
            outcome = "area " + std::to_string(CPlayerData::m_UnlockedSubgroupIndex);
            GeneralScreen::HideGroup(m_Mode->m_UnlockNewAreaScreen->m_ScreenGroup);
        }
        else if (screens.m_Rewards.size() == 1)
        {
            outcome = "reward " + std::to_string(screens.m_Rewards[0]);
        }
        EXPECT_EQ(outcome, c.expected);
        // The energy for three battles is added whatever was unlocked, on top of the 100 seconds
        // set above.
        EXPECT_DOUBLE_EQ(CPlayerData::BattleEnergyTimePassed(),
                         100.0 + 3.0 * m_Mode->m_TimePerBattleEnergy);
    }
    GamePorts::Use(static_cast<RankScreensPort*>(nullptr));
}

TEST_F(CGameModeTest, EquippedItemsSetTheMultipliers)
{
    struct Case
    {
        std::string name;
        std::vector<int> equipped;
        int level;
        // A pointer to member lets each row name the multiplier it checks.
        float ArtifactUpgradeMultiplier::*field;
        float expected;
    };
    // Bonuses per level: 10 % for stones, orbs and the golden charm, 5 % for the growth charm,
    // 1 whole percent for the lucky charm.
    const std::vector<Case> cases = {
        {"nothing equipped", {0, 0, 0}, 3, &ArtifactUpgradeMultiplier::m_EarningUpgrade, 1.0f},
        {"health stone", {1, 0, 0}, 3, &ArtifactUpgradeMultiplier::m_HPUpgrade, 1.3f},
        {"fire orb", {0, 7, 0}, 2, &ArtifactUpgradeMultiplier::m_FireUpgrade, 1.2f},
        {"golden charm", {13, 0, 0}, 5, &ArtifactUpgradeMultiplier::m_EarningUpgrade, 1.5f},
        {"growth charm", {0, 0, 15}, 4, &ArtifactUpgradeMultiplier::m_SpawnRateUpgrade, 1.2f},
        {"lucky charm adds whole percent",
         {14, 0, 0},
         7,
         &ArtifactUpgradeMultiplier::m_DoubleSpawnUpgrade,
         7.0f},
        {"lucky charm unequipped",
         {0, 0, 0},
         7,
         &ArtifactUpgradeMultiplier::m_DoubleSpawnUpgrade,
         0.0f},
        {"a kind out of range is ignored",
         {99, -4, 0},
         5,
         &ArtifactUpgradeMultiplier::m_EarningUpgrade,
         1.0f},
    };
    std::vector<std::string> errors;
    m_Mode->m_ArtifactUpgradeInfoSO = CrateImageAsset::Load(WYRM_SOURCE_ASSETS_DIR, errors);
    // The bonuses come from the real asset, so a loading error has to end the test before any
    // multiplier is compared.
    ASSERT_TRUE(errors.empty());
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // All 25 items get the same level, which leaves the equipped list to decide which bonuses
        // count. A health stone at level 3 gives 1 + 3 × 0.10 = 1.3, while the lucky charm starts
        // from 0 and adds 7 at level 7.
        CPlayerData::m_ItemLevelList.assign(25, c.level);
        CPlayerData::m_EquippedItemIndex = c.equipped;
        m_Mode->EvaluateArtifactEquipped();
        EXPECT_FLOAT_EQ(m_Mode->m_ItemUpgradeMultiplierList.*c.field, c.expected);
    }
    CPlayerData::m_EquippedItemIndex = {0, 0, 0};
    m_Mode->EvaluateArtifactEquipped();
    // Taking everything off must restore the defaults exactly, so bonuses are worked out afresh
    // and don't pile up from call to call.
    EXPECT_EQ(m_Mode->m_ItemUpgradeMultiplierList, ArtifactUpgradeMultiplier{});
}

TEST_F(CGameModeTest, ElementsAndNewAreas)
{
    // Switching takes the element modulo four, for the shown area only.
    m_Mode->SwitchSpawnMonsterElement(6);
    // 6 modulo 4 is 2. The choice is kept in three places, the mode's list, the player data and
    // the current index, and they have to agree.
    EXPECT_EQ(m_Mode->m_SpawnIndex[0], 2);
    EXPECT_EQ(CPlayerData::m_SpawnIndex[0], 2);
    EXPECT_EQ(m_Mode->m_CurrentSpawnIndex, 2);
    m_Mode->SwitchSpawnMonsterElement(-1);
    // -1 wraps round to 3. The plain C++ remainder of -1 by 4 is -1, which is no valid index.
    EXPECT_EQ(m_Mode->m_SpawnIndex[0], kAir);
    EXPECT_EQ(m_Mode->m_SpawnIndex[1], kFire);

    // A new area spawns the owned element with the highest index, else its neighbour's.
    CPlayerData::m_UnlockedDragonElement = {true, false, true, false};
    m_Mode->UnlockedNewArea(1);
    EXPECT_EQ(m_Mode->m_SpawnIndex[1], 2);
    CPlayerData::m_UnlockedDragonElement = {false, false, false, false};
    m_Mode->UnlockedNewArea(2);
    // With no element owned, area 2 copies what area 1 spawns, the 2 set just above.
    EXPECT_EQ(m_Mode->m_SpawnIndex[2], 2);
    m_Mode->UnlockedNewArea(0);
    m_Mode->UnlockedNewArea(12);
    EXPECT_EQ(m_Mode->m_SpawnIndex[0], kAir) << "no area before 0, none past the list";
    m_Mode->SwitchSpawnMonsterElement(kFire);
}

TEST_F(CGameModeTest, PowerupInputsThatCouldNeverEndAreMadeSafe)
{
    // A duration that is no number ends at the next tick instead of running for ever.
    m_Mode->StartPowerup(EPowerupType::SpeedUpSpawnRate, std::nanf(""));
    m_Mode->Tick(0.02f);
    // NaN compares false with everything, so a plain countdown check might never see the powerup
    // as over.
    EXPECT_EQ(m_Mode->m_PowerupType, EPowerupType::None);
    EXPECT_EQ(m_Mode->m_SpawnTimerSpeed, 1.0f);

    // With one table per area, a level-up started over another leaves no stale bonus behind.
    m_Mode->m_UpgradeIsUniversal = false;
    m_Mode->StartPowerup(EPowerupType::LevelUpSpawn, 60.0f);
    Show(1);
    m_Mode->StartPowerup(EPowerupType::LevelUpSpawn, 60.0f);
    // The first powerup raised area 0, the area shown at the time. Starting another while area 1
    // is shown must take that bonus back before granting the new one.
    EXPECT_EQ(m_Mode->m_SpawnLevelAdd[0], 0);
    EXPECT_EQ(m_Mode->m_SpawnLevelAdd[1], 2);
    m_Mode->EndPowerup();
    // Ending a powerup clears the bonus in all areas, not just the shown one.
    EXPECT_EQ(m_Mode->m_SpawnLevelAdd, std::vector<int>(CGameMode::kAreaListSize, 0));
    m_Mode->m_UpgradeIsUniversal = true;
    Show(0);

    // The tutorial's spawn speed must be a number, and not negative.
    for (const float speed : {std::nanf(""), -1.0f, INFINITY})
    {
        // NaN, a negative speed and infinity all leave the normal speed of 1, whereas the finite 4
        // below is taken as given.
        m_Mode->ForceSpawnTimerSpeed(speed);
        EXPECT_EQ(m_Mode->m_SpawnTimerSpeed, 1.0f);
    }
    m_Mode->ForceSpawnTimerSpeed(4.0f);
    EXPECT_EQ(m_Mode->m_SpawnTimerSpeed, 4.0f);
    m_Mode->ForceSpawnTimerSpeed(1.0f);
}

TEST_F(CGameModeTest, DeveloperActionsNeedDeveloperMode)
{
    CGameManager& manager = *CGameManager::StoredInstance();
    // Normal mode runs first with the same presses, which must change nothing. The coins, rank and
    // dragon are set again on each pass, so the two modes start alike.
    for (const bool developer : {false, true})
    {
        SCOPED_TRACE(developer ? "developer mode" : "normal mode");
        manager.m_DeveloperModeEnabled = developer;
        CPlayerData::m_CurrentCoinNotation = ENumberNotation::None;
        CPlayerData::m_CurrentCoinValue = 5.0f;
        CPlayerData::m_PlayerRank = 3;
        Place(0, 0, kFire, 4);
        m_Mode->OnPressInfiniteMoney();
        m_Mode->DebugOnPressInstantLevelUp();
        m_Mode->Debug_RemoveAllMonsterPress();
        EXPECT_EQ(CPlayerData::CurrentCoin().notation,
                  developer ? ENumberNotation::T : ENumberNotation::None);
        EXPECT_EQ(CPlayerData::m_PlayerRank, developer ? 4 : 3);
        // Describe gives "-" for an empty slot and kind:level for a filled one, so "0:4" is the
        // Fire dragon placed above, still on the board.
        EXPECT_EQ(Describe(0, 0), developer ? "-" : "0:4");
    }
}

TEST_F(CGameModeTest, ResettingTheIdleDataStartsTheIdleGameAfresh)
{
    // Sets values away from their starting state across player data, board and timers, including
    // an area other than the first, so a reset that skips one of them is noticed.
    CPlayerData::m_UnlockedDragonElement = {true, true, false, true};
    CPlayerData::m_ElementChosenSequence = {0, 1, 3};
    CPlayerData::m_MonsterUnlockedList[kFire].m_MonsterLevelList = {0, 2, 3};
    CPlayerData::m_UnlockedSubgroupIndex = 2;
    CPlayerData::m_PlayerRank = 12;
    Bought(0, kFire, UpgradeDataList::kSpawnRateIndex) = 40;
    Show(2);
    Place(2, 5, kFire, 9);
    m_Mode->m_SpawnTimer[2] = 4.0f;

    m_Mode->ResetGameData();
    // The checks look at the state two frames after the reset, not straight after the call.
    m_Game.StepFrames(2);
    EXPECT_EQ(CPlayerData::m_UnlockedDragonElement, std::vector<bool>(4, false));
    EXPECT_TRUE(CPlayerData::m_ElementChosenSequence.empty());
    // The discovered list goes back to a single 0 and not to an empty list.
    EXPECT_EQ(CPlayerData::m_MonsterUnlockedList[kFire].m_MonsterLevelList, std::vector<int>{0});
    EXPECT_EQ(MonsterManager::m_CurrentSubGroupIndex, 0);
    EXPECT_EQ(CPlayerData::m_UnlockedSubgroupIndex, 0);
    EXPECT_EQ(CPlayerData::m_PlayerRank, 1);
    EXPECT_EQ(BigNumberValue::GetCoinValueString(CPlayerData::CurrentCoin(), true, "", ""),
              "10.0K");
    EXPECT_EQ(CPlayerData::GemAmount(), 0);
    // Once evaluated, 40 bought levels stand for 6 seconds; 10 is the time with nothing bought.
    EXPECT_FLOAT_EQ(m_Mode->m_SpawnTime[0], 10.0f);
    EXPECT_EQ(m_Mode->m_SpawnTimer[2], 0.0f);
    EXPECT_EQ(Describe(2, 5), "-");
    EXPECT_EQ(m_Mode->GetCoinPerSecondText(), "+0/s");
}

}  // namespace
}  // namespace wyrm
