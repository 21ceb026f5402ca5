/*
 * Runs the upgrade screen as a whole: opening and closing, switching between elements, and selling
 * levels. The fixture sets up the player's data, the event bus, a disabled game mode and an event
 * probe before it builds the screen from the shipped rows. A press on a row goes through the
 * screen to the player data, which holds the coins and one level list per element, and is reported
 * as an event. The tests therefore compare three places: the labels, the stored levels and coins,
 * and the events that reached the probe. Most of the state is class-wide, so it is reset before
 * each test's engine exists.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/CEventManager.h"
#include "core/events/PlayerEvents.h"
#include "data/CPlayerData.h"
#include "economy/CGameMode.h"
#include "economy/UpgradeFeatureItem.h"
#include "economy/UpgradeScreen.h"
#include "platform/Application.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/ui/Text.h"
#include "scene/GameBoot.h"
#include "scene/UpgradeScreenBuilder.h"
#include "support/EventProbe.h"

namespace wyrm
{
namespace
{
constexpr double kFrame = 1.0 / 60.0;

// The upgrade screen as the game builds it, over a player who owns Fire and holds 10 K coins,
// with the bus, an idle mode that only holds its values, and a probe of the purchase events.
class UpgradeScreenTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Log::StartCapture();
        Application::SetPlaying(true);  // the bus only carries events while the game plays
        // Must come before the lines that write to the player's lists by index; filled afterwards,
        // it could undo them.
        CPlayerData::FillCreationCollections();
        CPlayerData::m_UnlockedDragonElement[0] = true;
        // The amount is held as 10 with the K notation, which is why later checks compare the coin
        // value with 10 or multiply it by 1000.
        CPlayerData::AddCoin({ENumberNotation::None, 10000.0f});
        Scene& scene = m_Engine.GetScene();
        scene.CreateObject("EventManager").AddComponent<CEventManager>();
        m_Mode = &scene.CreateObject("GameMode").AddComponent<CGameMode>();
        m_Mode->SetEnabled(false);
        m_Bought =
            &scene.CreateObject("Probe").AddComponent<EventProbe<CEventPlayer_OnBuyUpgrade>>();
        m_Menu = &scene.CreateObject("UpgradeButton");
        SceneConfig config;
        std::vector<std::string> errors;
        // The shipped rows are used on purpose, so the price texts expected in the tests follow
        // from the config and change with it.
        config.m_UpgradeRows = UpgradeRowTable::Load(WYRM_SOURCE_ASSETS_DIR, errors);
        m_Screen = &UpgradeScreenBuilder::Build(scene, config);
        // A bare object takes the part of the main menu button; the screen enlarges it while open,
        // and the tests read its scale.
        m_Screen->m_MainMenuButtonLinking = m_Menu;
        // The first frame runs the Start hooks, so the tests meet a screen that is ready to use.
        m_Engine.RunFrame(kFrame);
    }

    UpgradeFeatureItem& Row(int index) { return *m_Screen->m_UpgradeFeatureItemList[index]; }
    // Reads the level from the player's data and not from the row, so a test sees what was really
    // stored, whatever the label says.
    static int Level(int element, int row)
    {
        return CPlayerData::m_UpgradeList[0].m_AllElementUpgradeList[element].m_UpgradeList[row];
    }
    // The path must lead to an object with a Text component, since neither lookup is checked for
    // null.
    std::string Shown(const std::string& path)
    {
        return m_Engine.GetScene().Find(path)->GetComponent<Text>()->DisplayText();
    }

    // Fresh class-wide state before the engine exists.
    struct FreshStatics
    {
        FreshStatics() { GameBoot::ResetAllStatics(); }
    } m_Fresh;
    Engine m_Engine;
    CGameMode* m_Mode = nullptr;
    UpgradeScreen* m_Screen = nullptr;
    EventProbe<CEventPlayer_OnBuyUpgrade>* m_Bought = nullptr;
    GameObject* m_Menu = nullptr;
};

// Opening takes the element from the mode's spawn index, so the index is set first. Elements are
// numbered Fire 0, Earth 1, Water 2, Air 3, and the tab, highlight and lock lists share that
// numbering. A second call to OpenScreen closes the screen and puts the menu button back to its
// normal size.
TEST_F(UpgradeScreenTest, OpeningShowsTheCurrentAreasElementAndTogglesClosed)
{
    m_Mode->m_SpawnIndex[0] = 2;  // the shown area spawns Water
    CPlayerData::m_UnlockedDragonElement[2] = true;
    m_Screen->OpenScreen();
    EXPECT_TRUE(m_Screen->m_IsScreenOpen);
    EXPECT_TRUE(m_Screen->m_ScreenGroup->ActiveSelf());
    EXPECT_EQ(m_Screen->m_CurrentSpawnIndex, 2);
    EXPECT_FLOAT_EQ(m_Menu->GetTransform().LocalScale().x, 1.3f);
    EXPECT_TRUE(m_Screen->m_ElementTabHighlightList[2]->ActiveSelf());
    EXPECT_FALSE(m_Screen->m_ElementTabHighlightList[0]->ActiveSelf());
    // Fire and Water are owned, Earth and Air show their locks.
    const std::vector<bool> locked = {false, true, false, true};
    for (std::size_t i = 0; i < locked.size(); ++i)
    {
        EXPECT_EQ(m_Screen->m_LockedImageList[i]->ActiveSelf(), locked[i]) << i;
    }
    EXPECT_EQ(Shown("UpgradeScreen/Panel/Card/Row0/Name"), "Spawn Level 1");

    m_Screen->OpenScreen();
    EXPECT_FALSE(m_Screen->m_IsScreenOpen);
    EXPECT_FALSE(m_Screen->m_ScreenGroup->ActiveSelf());
    EXPECT_FLOAT_EQ(m_Menu->GetTransform().LocalScale().x, 1.0f);
}

TEST_F(UpgradeScreenTest, BuyingTakesThePriceRaisesTheLevelAndTellsTheGame)
{
    struct Case
    {
        const char* name;
        int row;
        const char* priceBefore;
        const char* levelAfter;
    };
    const std::vector<Case> cases = {
        {"spawn level", 0, "1.0K", "LV 1"},
        {"spawn rate", 1, "1.2K", "LV 1"},
        {"double spawn", 2, "800", "LV 1"},
    };
    m_Screen->OpenScreen();
    float coins = 10000.0f;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const std::string row = "UpgradeScreen/Panel/Card/Row" + std::to_string(c.row);
        EXPECT_EQ(Shown(row + "/BuyButton/Label"), c.priceBefore);
        // Read before the press, because the purchase moves the row to the next level and with it
        // to a higher price.
        const BigNumberValue price = Row(c.row).GetPrice();
        // Keeps the expected balance in plain coins. Only None and K are handled, which is enough
        // for these three starting prices.
        coins -= price.value * (price.notation == ENumberNotation::K ? 1000.0f : 1.0f);
        Row(c.row).OnPressBuyUpgrade();
        EXPECT_EQ(Level(0, c.row), 1);
        // The balance never falls below 1000 in this test, so it stays in K and the factor is
        // right; half a coin of tolerance absorbs the float rounding.
        EXPECT_NEAR(CPlayerData::CurrentCoin().value * 1000.0f, coins, 0.5f);
        EXPECT_EQ(Shown(row + "/Level"), c.levelAfter);
    }
    EXPECT_EQ(Log::CountLines("OnBuyUpgrade enough coin"), 3u);
    // The frame gives the bus its turn before the arrivals are counted.
    m_Engine.RunFrame(kFrame);
    ASSERT_EQ(m_Bought->Count(), 3u);
    EXPECT_EQ(m_Bought->m_Arrivals[2].m_Event.m_UpgradeIndex, 2);
}

TEST_F(UpgradeScreenTest, WithoutEnoughCoinsNothingIsSoldButTheTapIsReported)
{
    // Value and notation are set together; with the K left over from SetUp, the 500 would mean
    // 500,000 coins.
    CPlayerData::m_CurrentCoinNotation = ENumberNotation::None;
    CPlayerData::m_CurrentCoinValue = 500.0f;
    m_Screen->OpenScreen();
    Row(0).OnPressBuyUpgrade();
    EXPECT_EQ(Level(0, 0), 0);
    EXPECT_FLOAT_EQ(CPlayerData::CurrentCoin().value, 500.0f);
    EXPECT_TRUE(Log::HasLine("OnBuyUpgrade not enough coin"));
    m_Engine.RunFrame(kFrame);
    // The event reports the tap and not a sale, so listeners cannot take its arrival as proof that
    // a level was bought.
    EXPECT_EQ(m_Bought->Count(), 1u);
}

// Tabs that are not owned and indexes outside the list leave the selection alone. Ownership is
// looked up at the press, so Air can be chosen as soon as it is unlocked, without opening the
// screen again. The purchase then raises Air's level while Fire's stays at 0, and going back to
// Fire refreshes the labels.
TEST_F(UpgradeScreenTest, LockedTabsChangeNothingAndEachElementKeepsItsOwnLevels)
{
    m_Screen->OpenScreen();
    m_Screen->OnPressSwapElement(3);  // Air is not owned
    EXPECT_EQ(m_Screen->m_CurrentSpawnIndex, 0);
    EXPECT_TRUE(m_Screen->m_ElementTabHighlightList[0]->ActiveSelf());
    m_Screen->OnPressSwapElement(-1);
    m_Screen->OnPressSwapElement(7);
    EXPECT_EQ(m_Screen->m_CurrentSpawnIndex, 0);

    CPlayerData::m_UnlockedDragonElement[3] = true;
    m_Screen->OnPressSwapElement(3);
    EXPECT_EQ(m_Screen->m_CurrentSpawnIndex, 3);
    Row(2).OnPressBuyUpgrade();
    EXPECT_EQ(Level(3, 2), 1);
    EXPECT_EQ(Level(0, 2), 0);
    m_Screen->OnPressSwapElement(0);
    EXPECT_EQ(Shown("UpgradeScreen/Panel/Card/Row2/Level"), "LV 0");
}

TEST_F(UpgradeScreenTest, SpawnRateRowAtTheFloorCannotBeBought)
{
    const int maxLevel = m_Mode->MaxSpawnRateLevel();
    ASSERT_GT(maxLevel, 0);
    // Stored before opening, because opening is what makes the rows read their levels.
    CPlayerData::m_UpgradeList[0].m_AllElementUpgradeList[0].m_UpgradeList[1] = maxLevel;
    m_Screen->OpenScreen();
    EXPECT_TRUE(Row(1).IsAtMaxLevel());
    EXPECT_EQ(Shown("UpgradeScreen/Panel/Card/Row1/PostChangeStat"), "MAX");
    EXPECT_EQ(Shown("UpgradeScreen/Panel/Card/Row1/BuyButton/Label"), "MAX");
    // Even a direct sale is refused: no coins taken, no level beyond the floor.
    m_Screen->OnBuyUpgrade(true, {ENumberNotation::None, 100.0f}, 1);
    EXPECT_EQ(Level(0, 1), maxLevel);
    EXPECT_FLOAT_EQ(CPlayerData::CurrentCoin().value, 10.0f);
    EXPECT_TRUE(Log::HasLineStartingWith("OnBuyUpgrade refused"));
    m_Engine.RunFrame(kFrame);
    EXPECT_EQ(m_Bought->Count(), 0u);
}

// Index 0 is a real row whose stored entry is gone, and 12 is no row at all. In both cases the
// entry must be looked up before any coins are taken, or the player would pay for a level that
// cannot be stored.
TEST_F(UpgradeScreenTest, AMissingUpgradeEntryIsRefusedWithoutTakingCoins)
{
    m_Screen->OpenScreen();
    CPlayerData::m_UpgradeList[0].m_AllElementUpgradeList[0].m_UpgradeList.clear();
    m_Screen->OnBuyUpgrade(true, {ENumberNotation::None, 100.0f}, 0);
    m_Screen->OnBuyUpgrade(true, {ENumberNotation::None, 100.0f}, 12);
    EXPECT_FLOAT_EQ(CPlayerData::CurrentCoin().value, 10.0f);
    EXPECT_EQ(Log::CountLines("OnBuyUpgrade enough coin"), 0u);
}

}  // namespace
}  // namespace wyrm
