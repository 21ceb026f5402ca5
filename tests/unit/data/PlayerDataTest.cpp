/*
 * Tests the static player state of CPlayerData (gems, coins, clocks, ranks, collections, resets
 * and settings) against fakes that stand in for the game's ports. That state outlives a single
 * test, so the fixture resets it, along with the event bus, ports, time and preferences, before
 * each one. Tests that involve events or component lifetime boot a small engine scene, queue an
 * event and run a frame to have it delivered; the others call the static functions with no engine
 * at all. Results are read back from the static fields and from what the fakes recorded.
 */
#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <string>
#include <vector>

#include "core/CEventManager.h"
#include "core/GameInstance.h"
#include "core/events/PlayerEvents.h"
#include "core/ports/GamePorts.h"
#include "data/CPlayerData.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Prefs.h"
#include "platform/Time.h"

namespace wyrm
{
namespace
{
// One step of a 60 Hz loop. Frames are run here to deliver queued events, and no expectation
// depends on the length of the step.
constexpr double kFrame = 1.0 / 60.0;
using N = ENumberNotation;

// Counts text refreshes instead of drawing, so a test can tell one refresh from none or two, and
// serves a settable energy rate and rank table.
class FakeIdleMode : public IdleModePort
{
public:
    void UpdateCurrentCoinText() override { ++m_CoinTextRefreshes; }
    void UpdateGemAmount() override { ++m_GemTextRefreshes; }
    float TimePerBattleEnergy() const override { return m_TimePerBattleEnergy; }
    // Returns a reference to the member, so a table changed in the middle of a test is seen by the
    // next call.
    const std::vector<int>& RankUpWinAmountRequired() const override { return m_RankUpWins; }

    int m_CoinTextRefreshes = 0;
    int m_GemTextRefreshes = 0;
    // Seconds needed for one battle energy; at this rate 999 s on the clock makes 3.
    float m_TimePerBattleEnergy = 300.0f;
    std::vector<int> m_RankUpWins;
};

// Writes the three kinds of report into one list as text, so a single comparison checks kind,
// value and the order across kinds.
class FakeAnalytics : public AnalyticsPort
{
public:
    void ReportPlayerRank(int rank) override
    {
        m_Reports.push_back("rank " + std::to_string(rank));
    }
    void ReportHighestMergeLevel(int level) override
    {
        m_Reports.push_back("merge " + std::to_string(level));
    }
    void ReportElementChosen(int elementIndex) override
    {
        m_Reports.push_back("element " + std::to_string(elementIndex));
    }

    std::vector<std::string> m_Reports;
};

// Records calls by name in arrival order, so a test can check the sequence and not just that each
// call happened.
class FakeBackend : public BackendPort
{
public:
    void ResetAllPlayerData() override { m_Calls.push_back("ResetAllPlayerData"); }
    void SetServerTimestamp() override { m_Calls.push_back("SetServerTimestamp"); }
    void SetChampionshipEloStatistics(bool forceSet) override
    {
        // The flag is spelled into the entry, so a call with the wrong forceSet fails the same
        // comparison that checks the order.
        m_Calls.push_back(std::string("SetChampionshipEloStatistics:") +
                          (forceSet ? "true" : "false"));
    }

    std::vector<std::string> m_Calls;
};

class FakeCloudSave : public CloudSavePort
{
public:
    void ClearAllCloudData() override { ++m_Clears; }

    int m_Clears = 0;
};

// Hears the scene-change requests, as the game manager does.
class SceneChangeListener : public Component
{
public:
    void OnEnable() override
    {
        CEventManager::AddListener(this, &SceneChangeListener::CPlayer_OnChangeScene);
    }
    // Mirrors OnEnable with the same object and method, so the bus keeps no subscription to a
    // disabled listener.
    void OnDisable() override
    {
        CEventManager::RemoveListener(this, &SceneChangeListener::CPlayer_OnChangeScene);
    }
    void CPlayer_OnChangeScene(const CEventPlayer_ChangeScene& evt)
    {
        m_Requests.push_back(evt.m_SceneName);
    }

    // Requests in order of arrival, duplicates kept, so a scene change asked for twice would show
    // up as two entries.
    std::vector<ELevelName> m_Requests;
};

// Owns the fakes and the engine. The ports are given plain pointers to the fakes, so they must be
// cleared before the fixture's members are destroyed.
class PlayerDataTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        CPlayerData::ResetStatics();
        CEventManager::ResetStatics();
        GameInstance::ResetStatics();
        GamePorts::ResetStatics();
        Time::ResetStatics();
        Prefs::ResetStatics();
        // The fakes are installed after GamePorts::ResetStatics, since a later reset would remove
        // them again.
        GamePorts::Use(&m_IdleMode);
        GamePorts::Use(&m_Analytics);
        GamePorts::Use(&m_Backend);
        GamePorts::Use(&m_CloudSave);
    }

    void TearDown() override
    {
        // The engine goes first, so its components shut down while the ports and the static state
        // are still in place. Only then are the ports cleared, ahead of the fakes they point to.
        m_Engine.reset();
        GamePorts::ResetStatics();
        CPlayerData::ResetStatics();
    }

    // A scene with the event bus, the player state and a scene-change listener, booted.
    void BootGame()
    {
        m_Engine = std::make_unique<Engine>();
        m_Engine->RegisterScene(
            "Start",
            [this](Scene& scene)
            {
                // The bus is created ahead of the player state and the listener, so it already
                // exists when the components that use it are added.
                scene.CreateObject("EventManager").AddComponent<CEventManager>();
                m_PlayerData = &scene.CreateObject("PlayerData").AddComponent<CPlayerData>();
                m_SceneChanges =
                    &scene.CreateObject("SceneChanges").AddComponent<SceneChangeListener>();
            });
        // Boot runs the lambda above, so m_PlayerData and m_SceneChanges are valid once BootGame
        // returns.
        m_Engine->Boot("Start");
    }

    FakeIdleMode m_IdleMode;
    FakeAnalytics m_Analytics;
    FakeBackend m_Backend;
    FakeCloudSave m_CloudSave;
    std::unique_ptr<Engine> m_Engine;
    // Borrowed from the scene, as is m_SceneChanges: null in tests that never call BootGame, and
    // dangling once m_Engine is reset.
    CPlayerData* m_PlayerData = nullptr;
    SceneChangeListener* m_SceneChanges = nullptr;
};

// Writes both halves of the balance directly, going round AddCoin and the coin event, so preparing
// a test neither converts the amount nor refreshes the coin text.
void SetBalance(BigNumberValue balance)
{
    CPlayerData::m_CurrentCoinNotation = balance.notation;
    CPlayerData::m_CurrentCoinValue = balance.value;
}

// The notation must match exactly and the value within float rounding. 1000 at None therefore does
// not pass for 1 at K, which makes this a check that the balance was brought to the right notation
// too.
void ExpectBalance(BigNumberValue expected)
{
    EXPECT_EQ(CPlayerData::m_CurrentCoinNotation, expected.notation);
    EXPECT_FLOAT_EQ(CPlayerData::m_CurrentCoinValue, expected.value);
}

TEST_F(PlayerDataTest, GemEventsCapTheTotalAndRefreshTheGemText)
{
    struct Case
    {
        const char* name;
        int startGems;
        bool isSet;
        int gemValue;
        int expected;
    };
    // The extreme rows guard the arithmetic: 99990 + 20 would be 100010 and stops at 99999, while
    // 5 + INT_MAX and -5 + INT_MIN do not fit in an int and must saturate instead of wrapping.
    // There is no floor at zero, as the debt row starts at -5 and ends at INT_MIN.
    const std::vector<Case> cases = {
        {"adding within the cap", 100, false, 50, 150},
        {"spending with a negative add", 100, false, -30, 70},
        {"adding past the cap stops at 99999", 99990, false, 20, 99999},
        {"adding INT_MAX saturates at the cap", 5, false, INT_MAX, 99999},
        {"adding INT_MIN to a debt stays at INT_MIN", -5, false, INT_MIN, INT_MIN},
        {"setting below the cap", 100, true, 42, 42},
        {"setting exactly the cap", 0, true, 99999, 99999},
        {"setting above the cap stops at 99999", 0, true, 250000, 99999},
    };
    BootGame();
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The starting total goes through the bus as well, on a frame of its own, so it is in
        // place before the event under test is queued.
        CEventManager::Queue<CEventPlayer_SetGem>(c.startGems);
        m_Engine->RunFrame(kFrame);
        // Drops the refresh caused by setting the start value, so the count of 1 below belongs to
        // the tested event alone.
        m_IdleMode.m_GemTextRefreshes = 0;
        if (c.isSet)
        {
            CEventManager::Queue<CEventPlayer_SetGem>(c.gemValue);
        }
        else
        {
            CEventManager::Queue<CEventPlayer_AddGem>(c.gemValue);
        }
        m_Engine->RunFrame(kFrame);
        EXPECT_EQ(CPlayerData::GemAmount(), c.expected);
        EXPECT_EQ(m_IdleMode.m_GemTextRefreshes, 1);
    }
}

TEST_F(PlayerDataTest, AGemEventReachesTheStateOnlyOnTheBusPass)
{
    BootGame();
    CEventManager::Queue<CEventPlayer_AddGem>(25);
    // Queue only stores the event. Code that queues a gem change and reads GemAmount before the
    // next frame still gets the old total.
    EXPECT_EQ(CPlayerData::GemAmount(), 0);
    EXPECT_EQ(m_IdleMode.m_GemTextRefreshes, 0);
    m_Engine->RunFrame(kFrame);
    EXPECT_EQ(CPlayerData::GemAmount(), 25);
    EXPECT_EQ(m_IdleMode.m_GemTextRefreshes, 1);
}

TEST_F(PlayerDataTest, ACoinGiftIsPaidAtNoneAndOnlyWhenPositive)
{
    BootGame();
    // The gift counts plain coins while the balance is in K, so 600 becomes 0.6 K and 1.5 K grows
    // to 2.1 K. Adding the raw numbers would give 601.5 K.
    SetBalance({N::K, 1.5f});
    CEventManager::Queue<CEventPlayer_AddCoin>(600);
    m_Engine->RunFrame(kFrame);
    ExpectBalance({N::K, 2.1f});
    EXPECT_EQ(m_IdleMode.m_CoinTextRefreshes, 1);

    for (const int refused : {0, -500})
    {
        SCOPED_TRACE(refused);
        Log::StartCapture();
        CEventManager::Queue<CEventPlayer_AddCoin>(refused);
        m_Engine->RunFrame(kFrame);
        ExpectBalance({N::K, 2.1f});
        // The counter is not cleared after the accepted gift, so staying at 1 means a refused gift
        // does not refresh the text.
        EXPECT_EQ(m_IdleMode.m_CoinTextRefreshes, 1);
        EXPECT_TRUE(Log::HasLineStartingWith("Ignored a coin gift of " + std::to_string(refused)));
        Log::StopCapture();
    }
}

TEST_F(PlayerDataTest, TheFirstComponentIsStoredSurvivesLoadsAndFillsTheCollections)
{
    BootGame();
    EXPECT_EQ(CPlayerData::StoredInstance(), m_PlayerData);
    EXPECT_TRUE(m_PlayerData->Object().SurvivesSceneLoad());

    // From here on the sizes are fixed by the component when it starts, and other code indexes
    // into these lists, so a changed size or fill value has to be matched by the code that reads
    // them.
    EXPECT_EQ(CPlayerData::m_SpawnIndex, std::vector<int>(10, 0));
    ASSERT_EQ(CPlayerData::m_MonsterSaveData.size(), 5u);
    for (const MonsterSaveData& area : CPlayerData::m_MonsterSaveData)
    {
        // Slots start at -1 rather than 0, because 0 is itself a valid list index.
        EXPECT_EQ(area.m_MonsterIndexList, std::vector<int>(20, -1));
        EXPECT_EQ(area.m_MonsterLevelList, std::vector<int>(20, -1));
    }
    ASSERT_EQ(CPlayerData::m_MonsterUnlockedList.size(), 6u);
    for (const MonsterSaveData& line : CPlayerData::m_MonsterUnlockedList)
    {
        // The two lists of an unlocked line start with different lengths, no indexes but a single
        // level of 0, so they cannot be walked in step as the lists of an area can.
        EXPECT_TRUE(line.m_MonsterIndexList.empty());
        EXPECT_EQ(line.m_MonsterLevelList, std::vector<int>{0});
    }
    ASSERT_EQ(CPlayerData::m_MonsterSkillSaveData.size(), 5u);
    for (const MonsterSkillSaveData& area : CPlayerData::m_MonsterSkillSaveData)
    {
        ASSERT_EQ(area.m_MonsterList.size(), 20u);
        for (const MonsterSkillList& slot : area.m_MonsterList)
        {
            EXPECT_EQ(slot.m_Skill, std::vector<ESkill>(4, ESkill::None));
        }
    }
    EXPECT_EQ(CPlayerData::m_SelectedBattleDragonGroupAndSlotIndex,
              std::vector<SubGroupAndSlotIndex>(3, SubGroupAndSlotIndex(-1, -1)));
    EXPECT_EQ(CPlayerData::m_UnlockedDragonElement, std::vector<bool>(4, false));
    EXPECT_EQ(CPlayerData::m_ItemLevelList, std::vector<int>(25, 0));
    EXPECT_EQ(CPlayerData::m_ItemCountList, std::vector<int>(25, 0));
    EXPECT_EQ(CPlayerData::m_EquippedItemIndex, std::vector<int>(3, 0));
    ASSERT_EQ(CPlayerData::m_UpgradeList.size(), 10u);
    for (const SubgroupDataList& group : CPlayerData::m_UpgradeList)
    {
        ASSERT_EQ(group.m_AllElementUpgradeList.size(), 10u);
        for (const UpgradeDataList& kind : group.m_AllElementUpgradeList)
        {
            EXPECT_EQ(kind.m_UpgradeList, std::vector<int>(10, 0));
        }
    }
    EXPECT_TRUE(CPlayerData::m_ElementChosenSequence.empty());

    // Destroying the engine destroys the component, which must clear the stored pointer or later
    // callers would reach a dead object.
    m_Engine.reset();
    EXPECT_EQ(CPlayerData::StoredInstance(), nullptr);
}

TEST_F(PlayerDataTest, ALaterCopyNeitherReplacesTheInstanceNorTouchesTheStateNorHearsEvents)
{
    BootGame();
    // Marks one value in three collections of different depth. If the copy ran the default fill
    // again, these would fall back to 0 or -1.
    CPlayerData::m_SpawnIndex[0] = 3;
    CPlayerData::m_MonsterSaveData[1].m_MonsterIndexList[4] = 2;
    CPlayerData::m_UpgradeList[0].m_AllElementUpgradeList[0].m_UpgradeList[0] = 7;

    GameObject& copyObject = m_Engine->GetScene().CreateObject("LaterPlayerData");
    copyObject.AddComponent<CPlayerData>();
    EXPECT_EQ(CPlayerData::StoredInstance(), m_PlayerData);
    // Surviving scene loads is reserved for the stored instance, so the copy goes away with its
    // scene.
    EXPECT_FALSE(copyObject.SurvivesSceneLoad());
    EXPECT_EQ(CPlayerData::m_SpawnIndex[0], 3);
    EXPECT_EQ(CPlayerData::m_MonsterSaveData[1].m_MonsterIndexList[4], 2);
    EXPECT_EQ(CPlayerData::m_UpgradeList[0].m_AllElementUpgradeList[0].m_UpgradeList[0], 7);

    CEventManager::Queue<CEventPlayer_AddGem>(7);
    CEventManager::Queue<CEventPlayer_AddCoin>(10);
    m_Engine->RunFrame(kFrame);
    // A total of 7 rather than 14, and 10 coins rather than 20, shows that just one of the two
    // components handled the events.
    EXPECT_EQ(CPlayerData::GemAmount(), 7);
    ExpectBalance({N::None, 10.0f});

    // Destroying the copy leaves the stored instance listening.
    m_Engine->GetScene().Destroy(copyObject);
    // Runs a frame before checking, so the copy's removal has been carried through even if it is
    // put off until the frame.
    m_Engine->RunFrame(kFrame);
    EXPECT_EQ(CPlayerData::StoredInstance(), m_PlayerData);
    CEventManager::Queue<CEventPlayer_AddGem>(1);
    m_Engine->RunFrame(kFrame);
    // 7 + 1 = 8: removing the copy did not take the stored instance's subscription with it.
    EXPECT_EQ(CPlayerData::GemAmount(), 8);
}

TEST_F(PlayerDataTest, ADisabledPlayerStateHearsNoGemEvents)
{
    BootGame();
    m_PlayerData->SetEnabled(false);
    CEventManager::Queue<CEventPlayer_AddGem>(5);
    m_Engine->RunFrame(kFrame);
    EXPECT_EQ(CPlayerData::GemAmount(), 0);
    m_PlayerData->SetEnabled(true);
    CEventManager::Queue<CEventPlayer_AddGem>(5);
    m_Engine->RunFrame(kFrame);
    // An event delivered while the component is disabled is lost, not kept for later; otherwise
    // the total would be 10 here.
    EXPECT_EQ(CPlayerData::GemAmount(), 5);
}

TEST_F(PlayerDataTest, RankUpWinsComeFromTheTableBelowItsLastEntry)
{
    // Five entries, with rank r reading entry r - 1. The last entry, 21, is never returned: rank 5
    // already gets the fallback of 100, as do ranks past the table and negative ones.
    m_IdleMode.m_RankUpWins = {3, 5, 8, 13, 21};
    struct Case
    {
        const char* name;
        int rank;
        int expected;
    };
    const std::vector<Case> cases = {
        {"rank 1 uses entry 0", 1, 3},     {"rank 2 uses entry 1", 2, 5},
        {"rank 4 uses entry 3", 4, 13},    {"rank 5 never uses the last entry", 5, 100},
        {"a rank past the table", 9, 100}, {"a negative rank", -3, 100},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Set to a rank that no case asks for, so a lookup that wrote the player's rank would be
        // noticed.
        CPlayerData::m_PlayerRank = 7;
        EXPECT_EQ(CPlayerData::GetRankUpWinAmount(c.rank), c.expected);
        EXPECT_EQ(CPlayerData::m_PlayerRank, 7);
    }

    // Rank 0 is answered as rank 1, and the call also raises the stored rank from 0 to 1, so this
    // getter is not free of side effects.
    CPlayerData::m_PlayerRank = 0;
    EXPECT_EQ(CPlayerData::GetRankUpWinAmount(0), 3);
    EXPECT_EQ(CPlayerData::m_PlayerRank, 1);

    // With no entries even rank 1 must take the fallback. A bound computed as size() - 1 would
    // wrap around here, since size() is unsigned.
    m_IdleMode.m_RankUpWins.clear();
    EXPECT_EQ(CPlayerData::GetRankUpWinAmount(1), 100);
}

TEST_F(PlayerDataTest, ItemLevelUpAmountFollowsTheLevelTable)
{
    struct Case
    {
        int level;
        int expected;
    };
    // Levels 0 and 1 cost the same, and anything outside 0 to 12 costs 10000. The INT_MAX and
    // INT_MIN rows make sure the level is checked before it is used to pick an entry.
    const std::vector<Case> cases = {
        {0, 2},     {1, 2},      {2, 5},      {3, 12},          {4, 25},          {5, 60},
        {6, 120},   {7, 240},    {8, 500},    {9, 1000},        {10, 1500},       {11, 2000},
        {12, 4000}, {13, 10000}, {-1, 10000}, {INT_MAX, 10000}, {INT_MIN, 10000},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.level);
        EXPECT_EQ(CPlayerData::GetItemLevelUpAmount(c.level), c.expected);
    }
}

TEST_F(PlayerDataTest, BattleEnergyIsWholeEnergiesOfTheClockAndZeroWithoutARate)
{
    struct Case
    {
        const char* name;
        double timePassed;
        float timePerEnergy;
        int expected;
    };
    // Energy is the clock divided by the rate, rounded down: 999 / 300 = 3.33 gives 3. A rate of
    // zero or below gives 0 instead of dividing. 1e300 does not fit in a float and gives 0,
    // whereas 1e30 does fit and its quotient is capped at INT_MAX, because converting a float
    // beyond the int range is undefined.
    const std::vector<Case> cases = {
        {"999 s at 300 s each", 999.0, 300.0f, 3},
        {"exactly two energies", 600.0, 300.0f, 2},
        {"just short of one", 299.9, 300.0f, 0},
        {"no rate makes no energy", 999.0, 0.0f, 0},
        {"a negative rate makes no energy", 999.0, -300.0f, 0},
        {"a clock beyond float range makes no energy", 1e300, 300.0f, 0},
        {"a huge finite clock is capped at the int range", 1e30, 1.0f, INT_MAX},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        CPlayerData::SetBattleEnergyTimePassed(c.timePassed);
        m_IdleMode.m_TimePerBattleEnergy = c.timePerEnergy;
        EXPECT_EQ(CPlayerData::GetBattleEnergy(), c.expected);
    }
}

TEST_F(PlayerDataTest, CoinWrappersChangeTheBalanceAndReduceRefreshesTheText)
{
    // 999 + 1 reaches 1000, where the balance moves up a notation to 1 K.
    SetBalance({N::None, 999.0f});
    CPlayerData::AddCoin({N::None, 1.0f});
    ExpectBalance({N::K, 1.0f});
    // AddCoin leaves the text alone, unlike the coin event and ReduceCoin, so a direct caller has
    // to refresh it.
    EXPECT_EQ(m_IdleMode.m_CoinTextRefreshes, 0);

    SetBalance({N::K, 1.5f});
    // An amount equal to the balance counts as enough.
    EXPECT_TRUE(CPlayerData::HasEnoughCoin({N::K, 1.5f}));
    EXPECT_FALSE(CPlayerData::HasEnoughCoin({N::K, 1.6f}));
    CPlayerData::ReduceCoin({N::K, 1.0f});
    // 1.5 K - 1 K leaves 0.5 K, which is stored one notation down as 500.
    ExpectBalance({N::None, 500.0f});
    EXPECT_EQ(m_IdleMode.m_CoinTextRefreshes, 1);

    Log::StartCapture();
    // 1 M is more than 900 K, so the balance drops to zero instead of going negative. The cost is
    // logged rather than refused, and the text is not refreshed, so callers are expected to ask
    // HasEnoughCoin first.
    SetBalance({N::K, 900.0f});
    CPlayerData::ReduceCoin({N::M, 1.0f});
    ExpectBalance({N::None, 0.0f});
    EXPECT_EQ(m_IdleMode.m_CoinTextRefreshes, 1);
    EXPECT_TRUE(
        Log::HasLine("Reduce amount overflow, setting it to 0, please check the error in "
                     "deduction, maybe need HasEnoughCoin() check"));
    Log::StopCapture();
}

TEST_F(PlayerDataTest, CountdownClocksAdvanceAndTheCrateClockOnlyWhileRunning)
{
    // Different starting values, so a clock that was mixed up with another would show.
    CPlayerData::SetBattleEnergyTimePassed(10.0);
    CPlayerData::SetFreeCrateTimePassed(20.0);
    CPlayerData::SetCrateTimePassed(30.0);
    CPlayerData::AdvanceCountdownClocks(5.0);
    EXPECT_DOUBLE_EQ(CPlayerData::BattleEnergyTimePassed(), 15.0);
    EXPECT_DOUBLE_EQ(CPlayerData::FreeCrateTimePassed(), 25.0);
    EXPECT_DOUBLE_EQ(CPlayerData::CrateTimePassed(), 30.0);
    // This clock is not moved by AdvanceCountdownClocks.
    EXPECT_DOUBLE_EQ(CPlayerData::ShowIntAdTimePassed(), 0.0);

    CPlayerData::m_HasActivatedCrateTimer = true;
    CPlayerData::AdvanceCountdownClocks(5.0);
    // 35 and not 40: time that passed while the crate timer was off is not credited when it is
    // turned on.
    EXPECT_DOUBLE_EQ(CPlayerData::CrateTimePassed(), 35.0);

    Log::StartCapture();
    // A negative step is refused as a whole and logged; the clocks keep their values rather than
    // running backwards or stopping at zero.
    CPlayerData::AdvanceCountdownClocks(-100.0);
    EXPECT_DOUBLE_EQ(CPlayerData::BattleEnergyTimePassed(), 20.0);
    EXPECT_DOUBLE_EQ(CPlayerData::CrateTimePassed(), 35.0);
    EXPECT_TRUE(Log::HasLineStartingWith("Countdown clocks not advanced"));
    Log::StopCapture();
}

TEST_F(PlayerDataTest, CreateDefaultDataSetsTheNewGameValues)
{
    // Moves the fields away from their defaults first, so the checks below cannot pass on values
    // that were already there.
    CPlayerData::m_PlayerName = "Ember";
    CPlayerData::m_HasFinishedTutorial = true;
    CPlayerData::m_TutorialIndex = 6;
    CPlayerData::m_PlayerRank = 12;
    CPlayerData::m_ActivatedCrateIndex = 2;
    CPlayerData::m_HasActivatedCrateTimer = true;
    CPlayerData::SetCrateTimePassed(40.0);
    CPlayerData::SetShowIntAdTimePassed(70.0);
    SetBalance({N::M, 3.0f});

    CPlayerData::CreateDefaultData();
    EXPECT_EQ(CPlayerData::PlayerName(), "PlayerName");
    EXPECT_FALSE(CPlayerData::m_HasFinishedTutorial);
    EXPECT_EQ(CPlayerData::m_TutorialIndex, 0);
    // No engine is running in this test, so the gems are written directly and not through a queued
    // event.
    EXPECT_EQ(CPlayerData::GemAmount(), 150);
    EXPECT_EQ(CPlayerData::m_PlayerRank, 1);
    EXPECT_DOUBLE_EQ(CPlayerData::CrateTimePassed(), 0.0);
    // A new game starts with time on the clock: at 300 s per energy, 999 s is worth 3 energies.
    EXPECT_DOUBLE_EQ(CPlayerData::BattleEnergyTimePassed(), 999.0);
    EXPECT_EQ(CPlayerData::m_ActivatedCrateIndex, 0);
    EXPECT_FALSE(CPlayerData::m_HasActivatedCrateTimer);
    EXPECT_DOUBLE_EQ(CPlayerData::FreeCrateTimePassed(), 999999.0);
    EXPECT_DOUBLE_EQ(CPlayerData::ShowIntAdTimePassed(), 0.0);
    // Coins are left for the tutorial's idle reset.
    ExpectBalance({N::M, 3.0f});
}

TEST_F(PlayerDataTest, ResetPlayerDataResetsTheIdleDataAndZeroesGemsOnTheBusPass)
{
    BootGame();
    CEventManager::Queue<CEventPlayer_SetGem>(500);
    m_Engine->RunFrame(kFrame);
    CPlayerData::m_UnlockedSubgroupIndex = 3;
    CPlayerData::m_PlayerRank = 9;
    CPlayerData::m_WinAmount = 4;
    // A value deep inside the nested lists shows that they are refilled, and the size check
    // further down that they are not left empty.
    CPlayerData::m_UpgradeList[2].m_AllElementUpgradeList[1].m_UpgradeList[0] = 5;
    SetBalance({N::B, 2.0f});

    CPlayerData::ResetPlayerData();
    EXPECT_DOUBLE_EQ(CPlayerData::BattleEnergyTimePassed(), 999.0);
    EXPECT_EQ(CPlayerData::m_UnlockedSubgroupIndex, 0);
    ExpectBalance({N::K, 10.0f});
    EXPECT_EQ(CPlayerData::m_UpgradeList[2].m_AllElementUpgradeList[1].m_UpgradeList[0], 0);
    EXPECT_EQ(CPlayerData::m_UpgradeList.size(), 10u);
    EXPECT_EQ(CPlayerData::m_PlayerRank, 1);
    EXPECT_EQ(CPlayerData::m_WinAmount, 0);
    // Unlike the other fields, gems are reset by a queued event, so the old 500 stays readable
    // until the next frame and goes to 0 only if the component is there to hear it.
    EXPECT_EQ(CPlayerData::GemAmount(), 500);
    m_Engine->RunFrame(kFrame);
    EXPECT_EQ(CPlayerData::GemAmount(), 0);
}

TEST_F(PlayerDataTest, ResetDataStartsANewGameForgetsServerAndCloudAndAsksForTheStartScene)
{
    BootGame();
    CPlayerData::m_HasFinishedTutorial = true;
    CPlayerData::ResetData();
    EXPECT_TRUE(GameInstance::m_IsRestartingGameDeleteAll);
    EXPECT_FALSE(CPlayerData::m_HasFinishedTutorial);
    // Here the gems come to 150 at once, with no frame in between.
    EXPECT_EQ(CPlayerData::GemAmount(), 150);
    // The order matters to this check: player data is cleared, then the timestamp is set, then the
    // statistics are written with forceSet on.
    const std::vector<std::string> expectedCalls = {"ResetAllPlayerData", "SetServerTimestamp",
                                                    "SetChampionshipEloStatistics:true"};
    EXPECT_EQ(m_Backend.m_Calls, expectedCalls);
    EXPECT_EQ(m_CloudSave.m_Clears, 1);
    // The settings action stores the reset request, not the player state.
    EXPECT_FALSE(Prefs::HasKey("ResetGame"));

    // The scene change is only requested through the bus, so ResetData returns to its caller
    // before anything reacts to it.
    EXPECT_TRUE(m_SceneChanges->m_Requests.empty());
    m_Engine->RunFrame(kFrame);
    EXPECT_EQ(m_SceneChanges->m_Requests, std::vector<ELevelName>{ELevelName::Start});
}

TEST_F(PlayerDataTest, ProgressActionsStoreAndReport)
{
    CPlayerData::AddPlayerRank();
    EXPECT_EQ(CPlayerData::m_PlayerRank, 2);

    CPlayerData::m_HighestMergeLevelReached = 5;
    // Levels 4 and 5 do not exceed the stored 5, so they are neither stored nor reported; an equal
    // level is no new record. Only 8 reaches the analytics list.
    CPlayerData::EvaluateHighestMergeLevelReached(4);
    CPlayerData::EvaluateHighestMergeLevelReached(5);
    EXPECT_EQ(CPlayerData::m_HighestMergeLevelReached, 5);
    CPlayerData::EvaluateHighestMergeLevelReached(8);
    EXPECT_EQ(CPlayerData::m_HighestMergeLevelReached, 8);

    Log::StartCapture();
    CPlayerData::OnChooseNewElement(2);
    // Indexes 4 and -1 are refused with a log line and leave both the sequence and the reports
    // untouched, while 0 is a valid element.
    CPlayerData::OnChooseNewElement(4);
    CPlayerData::OnChooseNewElement(-1);
    CPlayerData::OnChooseNewElement(0);
    EXPECT_EQ(CPlayerData::m_ElementChosenSequence, (std::vector<int>{2, 0}));
    EXPECT_EQ(Log::CountLines("Ignored choosing element 4: there is no such element"), 1u);
    EXPECT_EQ(Log::CountLines("Ignored choosing element -1: there is no such element"), 1u);
    Log::StopCapture();

    // One list for the whole test, so it also proves that the refused calls reported nothing in
    // between.
    const std::vector<std::string> expectedReports = {"rank 2", "merge 8", "element 2",
                                                      "element 0"};
    EXPECT_EQ(m_Analytics.m_Reports, expectedReports);

    CPlayerData::m_UnlockedDragonElement = {true, false, true, true};
    EXPECT_EQ(CPlayerData::GetUnlockedDragonElementCount(), 3);
}

TEST_F(PlayerDataTest, SettingsStoreTheNameAndTheRatedFlag)
{
    EXPECT_EQ(CPlayerData::PlayerName(), "");
    CPlayerData::SetPlayerName("Ember");
    EXPECT_EQ(CPlayerData::PlayerName(), "Ember");
    CPlayerData::SetPlayerName("");
    EXPECT_EQ(CPlayerData::PlayerName(), "PlayerName");

    CPlayerData::SetHasRatedGame();
    EXPECT_TRUE(CPlayerData::m_HasRatedGame);
    // Rating the game marks four separate keys as shown. Reading with a default of 0 makes a key
    // that was never written fail.
    for (const char* key :
         {"ShowRateScreen", "ShowRateScreen2", "ShowRateScreen3", "ShowRateScreen4"})
    {
        SCOPED_TRACE(key);
        EXPECT_EQ(Prefs::GetInt(key, 0), 1);
    }
}

TEST_F(PlayerDataTest, ResetStaticsRestoresTheProgramStartValues)
{
    BootGame();
    CPlayerData::CreateDefaultData();
    CPlayerData::m_EnablePushNotification = false;
    CPlayerData::m_PushNotificationOfflineGold = "offline";
    CPlayerData::m_LastLoginDate = DateTime::FromCivil(2026, 3, 1, 12, 0, 0);
    CPlayerData::m_PlayerRank = 5;
    SetBalance({N::K, 3.0f});
    // The component is destroyed before the reset, so it cannot touch the static state after it
    // has been restored.
    m_Engine.reset();

    CPlayerData::ResetStatics();
    EXPECT_EQ(CPlayerData::StoredInstance(), nullptr);
    // The name goes back to having no value, which is a different state from holding the default
    // name.
    EXPECT_FALSE(CPlayerData::m_PlayerName.has_value());
    EXPECT_EQ(CPlayerData::GemAmount(), 0);
    EXPECT_EQ(CPlayerData::m_PlayerRank, 1);
    EXPECT_TRUE(CPlayerData::m_EnablePushNotification);
    EXPECT_FALSE(CPlayerData::m_PushNotificationOfflineGold.has_value());
    EXPECT_TRUE(CPlayerData::m_LastLoginDate.IsZero());
    // The collections return to empty, not to their starting sizes, because the component fills
    // them when it starts. Indexing into them before that is out of range.
    EXPECT_TRUE(CPlayerData::m_SpawnIndex.empty());
    EXPECT_TRUE(CPlayerData::m_UpgradeList.empty());
    // Program start differs from a new game: the clocks are at 0 here, while CreateDefaultData had
    // set them to 999 and 999999.
    EXPECT_DOUBLE_EQ(CPlayerData::BattleEnergyTimePassed(), 0.0);
    EXPECT_DOUBLE_EQ(CPlayerData::FreeCrateTimePassed(), 0.0);
    ExpectBalance({N::None, 0.0f});
}

}  // namespace
}  // namespace wyrm
