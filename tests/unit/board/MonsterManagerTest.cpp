/*
 * Checks the board's rules through MonsterManager's static calls: merging, moving and swapping,
 * spawning, the pickup, switching areas, offline earnings and the income label. The tests set
 * slots up directly with the fixture's Place, then send pointer events or call the manager, and
 * compare slots as short text. In that text "0:5" is kind 0 at level 5, "-" is an empty slot and
 * "P" is the pickup. Much of the state is static, so tests put back flags they change, and several
 * finish by checking that the board is consistent.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/MonsterManager.h"
#include "board/MonsterMeshGroup.h"
#include "data/BoardLimits.h"
#include "data/CPlayerData.h"
#include "economy/CGameMode.h"
#include "platform/GameObject.h"
#include "platform/ui/Text.h"
#include "support/BoardFixture.h"

namespace wyrm
{
namespace
{
// These numbers index the kind rows and columns of the table below and appear as the first number
// in the slot texts, so "4:6" is a level 6 Dark dragon.
constexpr int kFire = 0;
constexpr int kEarth = 1;
constexpr int kWater = 2;
constexpr int kAir = 3;
constexpr int kDark = 4;
constexpr int kLight = 5;

// The merge that two different kinds of one level make: 1 Dark, 2 Light, -1 none.
constexpr int kPairResult[6][6] = {
    {-1, 1, 1, 2, -1, -1}, {1, -1, 1, 2, -1, -1},    {1, 1, -1, 2, -1, -1},
    {2, 2, 2, -1, -1, -1}, {-1, -1, -1, -1, -1, -1}, {-1, -1, -1, -1, -1, -1},
};

using MonsterManagerTest = BoardFixture;

// Drags the dragon of `from` in the shown area and releases it over `to` (-1: over no slot).
void DragAndDrop(int from, int to)
{
    // The release is given the dragged slot; the target comes from the last enter or exit, so the
    // hover has to be set before the release.
    MonsterManager::OnPointerDrag(from);
    if (to != -1)
    {
        MonsterManager::OnPointerEnter(to);
    }
    else
    {
        MonsterManager::OnPointerExit(from);
    }
    MonsterManager::OnPointerRelease(from);
}

// Same-kind merges and Dark or Light merges are answered by two separate calls, and a pair
// satisfies at most one of them. Fire on Air at level 5 gives false from CanMerge and 2 from
// CanMergeDarkLight; Fire on Fire gives true and -1.
TEST_F(MonsterManagerTest, MergeRulesOverEveryKindPairAndLevel)
{
    struct Levels
    {
        const char* name;
        int dragged;
        int target;
    };
    const std::vector<Levels> levels = {
        {"equal 5", 5, 5}, {"unequal 5/4", 5, 4}, {"equal 29", 29, 29}, {"equal 30", 30, 30}};
    for (const Levels& pair : levels)
    {
        for (int dragged = 0; dragged < BoardLimits::kKindCount; ++dragged)
        {
            for (int target = 0; target < BoardLimits::kKindCount; ++target)
            {
                SCOPED_TRACE(std::string(pair.name) + " kinds " + std::to_string(dragged) + "/" +
                             std::to_string(target));
                Place(0, 0, dragged, pair.dragged);
                Place(0, 1, target, pair.target);
                // A merge adds one level and 30 is the highest, so two level 30 dragons do not
                // merge even when their kinds match.
                const bool mergeable = pair.dragged == pair.target && pair.dragged != 30;
                EXPECT_EQ(MonsterManager::CanMerge(0, 0, 0, 1), mergeable && dragged == target);
                EXPECT_EQ(MonsterManager::CanMergeDarkLight(0, 0, 0, 1),
                          mergeable ? kPairResult[dragged][target] : -1);
            }
        }
    }
    Place(0, 0, kFire, 5);
    // Placing kind -1 at level -1 empties the slot.
    Place(0, 1, -1, -1);
    EXPECT_FALSE(MonsterManager::CanMerge(0, 0, 0, 1)) << "empty target";
    EXPECT_EQ(MonsterManager::CanMergeDarkLight(0, 0, 0, 1), -1);
    EXPECT_FALSE(MonsterManager::CanMerge(0, 0, 0, 0)) << "same slot";
    EXPECT_FALSE(MonsterManager::CanMerge(0, 0, 0, -1)) << "no target";
    Place(1, 0, kFire, 5);
    // A slot is identified by area and index together, so equal indexes in different areas are two
    // different dragons.
    EXPECT_TRUE(MonsterManager::CanMerge(1, 0, 0, 0)) << "the same slot of another area";
}

TEST_F(MonsterManagerTest, DropOutcomes)
{
    struct Case
    {
        const char* name;
        int draggedKind, draggedLevel, targetKind, targetLevel;
        int toSlot;  // 0 is the dragged dragon's own slot
        bool canMove;
        std::string expectDragged, expectTarget;
    };
    // A merge empties the dragged slot and leaves the result in the target slot one level higher:
    // Fire 5 on Earth 5 gives "-" and "4:6". Pairs that cannot merge trade places. Switching moves
    // off blocks the swap but not the merge.
    const std::vector<Case> cases = {
        {"own slot", kFire, 5, kEarth, 5, 0, true, "0:5", "1:5"},
        {"empty slot", kFire, 5, -1, -1, 1, true, "-", "0:5"},
        {"swap unequal levels", kFire, 5, kFire, 4, 1, true, "0:4", "0:5"},
        {"swap Dark on Fire", kDark, 6, kFire, 6, 1, true, "0:6", "4:6"},
        {"refused with moves off", kFire, 5, kFire, 4, 1, false, "0:5", "0:4"},
        {"merge", kFire, 5, kFire, 5, 1, true, "-", "0:6"},
        {"merge with moves off", kFire, 5, kFire, 5, 1, false, "-", "0:6"},
        {"Fire on Earth makes Dark", kFire, 5, kEarth, 5, 1, true, "-", "4:6"},
        {"Water on Air makes Light", kWater, 5, kAir, 5, 1, true, "-", "5:6"},
        {"Dark on Dark", kDark, 6, kDark, 6, 1, true, "-", "4:7"},
        {"29 pair makes 30", kLight, 29, kLight, 29, 1, true, "-", "5:30"},
        {"30 pair swaps", kAir, 30, kAir, 30, 1, true, "3:30", "3:30"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Place(0, 0, c.draggedKind, c.draggedLevel);
        Place(0, 1, c.targetKind, c.targetLevel);
        MonsterManager::m_CanDragToOtherSlot = c.canMove;
        DragAndDrop(0, c.toSlot);
        EXPECT_EQ(Describe(0, 0), c.expectDragged);
        EXPECT_EQ(Describe(0, 1), c.expectTarget);
        // Whatever the outcome, the drag must end with both indexes at -1; a leftover index would
        // let a later release act on an old drag.
        EXPECT_EQ(MonsterManager::m_CurrentDragIndex, -1);
        EXPECT_EQ(MonsterManager::m_CurrentHoverIndex, -1);
        EXPECT_FALSE(MonsterManager::m_IsDragging);
        ExpectBoardConsistent();
    }
    // The flag is static and the last case need not leave it as later tests expect it, so it is
    // set back here.
    MonsterManager::m_CanDragToOtherSlot = true;
}

TEST_F(MonsterManagerTest, ADropOnThePickupGoesBackAndALaterTapActsOnNothing)
{
    Place(0, 0, kFire, 5);
    // Slot 12 is one where a pickup can really appear, since the first ten slots are kept free of
    // it.
    MonsterMeshGroup& pickup = At(0, 12);
    pickup.SetAsPowerup(true);
    DragAndDrop(0, 12);
    EXPECT_EQ(Describe(0, 0), "0:5");
    EXPECT_EQ(Describe(0, 12), "P");
    EXPECT_EQ(MonsterManager::m_CurrentDragIndex, -1);
    EXPECT_EQ(MonsterManager::m_CurrentHoverIndex, -1);

    // Before the tutorial is finished a release is a drop; with the indexes cleared it moves
    // nothing.
    CPlayerData::m_HasFinishedTutorial = false;
    MonsterManager::OnPointerRelease(5);
    EXPECT_EQ(Describe(0, 0), "0:5");
    CPlayerData::m_HasFinishedTutorial = true;
}

TEST_F(MonsterManagerTest, MergeAcrossAreasAndADragThatSwitchesAreaMidway)
{
    Place(0, 3, kWater, 7);
    Place(1, 3, kWater, 7);
    Place(1, 4, kEarth, 2);
    MonsterManager::OnPointerDrag(3);
    // The shown area changes while the dragon is held, so the drag has to remember the area it
    // began in. The release must empty slot 3 of area 0 and not slot 3 of the area now on screen.
    Show(1);
    // Lifted over no slot: the target is the dragged dragon's own slot index in area 1.
    MonsterManager::OnPointerExit(3);
    MonsterManager::OnPointerRelease(3);
    EXPECT_EQ(Describe(0, 3), "-");
    EXPECT_EQ(Describe(1, 3), "2:8");
    ExpectBoardConsistent();

    // A move across areas: area 1's dragon goes into area 0's empty slot 3.
    MonsterManager::OnPointerDrag(4);
    // Slot 3 of area 0 was emptied by the merge above, so this drop is a plain move and the Earth
    // dragon arrives as "1:2".
    Show(0);
    MonsterManager::OnPointerEnter(3);
    MonsterManager::OnPointerRelease(4);
    EXPECT_EQ(Describe(0, 3), "1:2");
    EXPECT_EQ(Describe(1, 4), "-");
    EXPECT_FALSE(At(1, 4).m_IsActive) << "the display now in the hidden area";
    EXPECT_TRUE(At(0, 3).m_IsActive);
    ExpectBoardConsistent();
}

TEST_F(MonsterManagerTest, SpawnsTakeTheLowestFreeSlotUntilTheAreaIsFull)
{
    Place(0, 0, kAir, 1);
    Place(0, 2, kAir, 1);
    ASSERT_TRUE(MonsterManager::AddMonster(0, kFire, 1, false));
    EXPECT_EQ(Describe(0, 1), "0:1");
    // Slots 0 to 2 are taken by now, so these spawns fill 3 to 19 and the area is full.
    for (int slot = 3; slot < BoardLimits::kSlotsPerArea; ++slot)
    {
        ASSERT_TRUE(MonsterManager::AddMonster(0, kFire, 1, false));
    }
    EXPECT_FALSE(MonsterManager::AddMonster(0, kFire, 1, false)) << "full";
    EXPECT_FALSE(MonsterManager::AddMonster(5, kFire, 1, false)) << "no such area";
    // Area 1 still has room, so these refusals come from the bad kind or level and not from a full
    // area.
    EXPECT_FALSE(MonsterManager::AddMonster(1, -1, 1, false)) << "no kind";
    EXPECT_FALSE(MonsterManager::AddMonster(1, kFire, -1, false)) << "no level";
    EXPECT_FALSE(MonsterManager::AddMonster(1, 9, 1, false)) << "kind out of range";
    ExpectBoardConsistent();
}

TEST_F(MonsterManagerTest, SpawnLevelChanceAndDoubleSpawn)
{
    CGameMode& mode = *CGameMode::Instance();
    // A reference into the player's data, so a write counts from the next spawn on. Entry 0 drives
    // the chance of a higher level and entry 2 the chance of a double spawn.
    auto& fireRow = CPlayerData::m_UpgradeList[0].m_AllElementUpgradeList[kFire].m_UpgradeList;

    // Nothing bought: never a level up.
    for (int i = 0; i < 20; ++i)
    {
        MonsterManager::AddMonster(0, kFire, 3, false);
    }
    for (int slot = 0; slot < 20; ++slot)
    {
        EXPECT_EQ(At(0, slot).m_MonsterLevel, 3);
    }
    MonsterManager::RemoveAllMonsters();

    // With P = 50 one level bought is a 50 % chance; level 30 never goes past 30.
    mode.m_UpgradeSpawnLevelPercent = 50;
    fireRow[0] = 1;
    int raised = 0;
    // At 50 % a missing cap would almost surely show: the chance that 20 spawns in a row are not
    // raised is 1 in 2^20, about one in a million.
    for (int i = 0; i < 20; ++i)
    {
        MonsterManager::AddMonster(0, kFire, 30, false);
        raised += At(0, i).m_MonsterLevel == 30 ? 0 : 1;
    }
    EXPECT_EQ(raised, 0);
    MonsterManager::RemoveAllMonsters();
    mode.m_UpgradeSpawnLevelPercent = 5;
    fireRow[0] = 0;

    // A certain double spawn brings exactly one more dragon, with its own roll, never a chain.
    fireRow[2] = 500;
    ASSERT_TRUE(MonsterManager::AddMonster(0, kFire, 1, true));
    EXPECT_EQ(Describe(0, 0), "0:1");
    EXPECT_EQ(Describe(0, 1), "0:1");
    EXPECT_EQ(Describe(0, 2), "-");
    // It needs a second free slot.
    for (int slot = 2; slot < 19; ++slot)
    {
        Place(0, slot, kAir, 1);
    }
    ASSERT_TRUE(MonsterManager::AddMonster(0, kFire, 1, true));
    EXPECT_EQ(Describe(0, 19), "0:1");
    fireRow[2] = 0;
    ExpectBoardConsistent();
}

TEST_F(MonsterManagerTest, ThePickupStaysOutOfTheFirstTenSlotsAndWaitsForRoom)
{
    for (int slot = 0; slot < BoardLimits::kSlotsPerArea; ++slot)
    {
        Place(0, slot, kFire, 1);
    }
    EXPECT_FALSE(MonsterManager::SpawnPowerup());
    EXPECT_FALSE(MonsterManager::m_IsWaitingToSpawnPowerup) << "the timer retries";

    // The same refusal in a full area now leaves a waiting mark, because the flag says a pickup is
    // due. Later spawns then try to place it.
    CGameMode::m_IsPowerupSpawned = true;
    EXPECT_FALSE(MonsterManager::SpawnPowerup());
    EXPECT_TRUE(MonsterManager::m_IsWaitingToSpawnPowerup);
    // Room only below slot 10: the pickup still waits; then room at 15 takes it.
    Place(0, 4, -1, -1);
    // The dragon takes slot 4, the lowest free one, so the area is full again and the pickup has
    // found no slot it may use.
    MonsterManager::AddMonster(0, kEarth, 1, false);
    EXPECT_TRUE(MonsterManager::m_IsWaitingToSpawnPowerup);
    Place(0, 15, -1, -1);
    Place(0, 16, -1, -1);
    ASSERT_TRUE(MonsterManager::AddMonster(0, kEarth, 1, false));
    EXPECT_FALSE(MonsterManager::m_IsWaitingToSpawnPowerup);
    // The pickup may land in either free slot, so the checks below follow it to where it went.
    const bool pickupAt15 = Describe(0, 15) == "P";
    EXPECT_TRUE(pickupAt15 || Describe(0, 16) == "P");
    EXPECT_EQ(Describe(0, pickupAt15 ? 16 : 15), "1:1") << "the dragon takes the other slot";
    EXPECT_FALSE(MonsterManager::SpawnPowerup()) << "one pickup at a time";

    // A press takes it and opens the powerup screen; it follows the player to another area.
    MonsterManager::OnPointerPress(pickupAt15 ? 15 : 16);
    EXPECT_EQ(m_Screens.m_PowerupScreens, 1);
    EXPECT_EQ(Describe(0, pickupAt15 ? 15 : 16), "-");
    CGameMode::m_IsPowerupSpawned = false;
}

TEST_F(MonsterManagerTest, ThePickupFollowsToTheNewlyShownArea)
{
    CGameMode::m_IsPowerupSpawned = false;
    ASSERT_TRUE(MonsterManager::SpawnPowerup());
    const int slot = MonsterManager::m_PowerupCurrentSlotIndex;
    EXPECT_GE(slot, MonsterManager::kFirstPowerupSlot);
    Show(2);
    EXPECT_EQ(Describe(0, slot), "-");
    // The slot is read again below because the pickup need not keep its old index in the new area.
    EXPECT_EQ(MonsterManager::m_PowerupSubgroupIndex, 2);
    EXPECT_EQ(Describe(2, MonsterManager::m_PowerupCurrentSlotIndex), "P");
    CGameMode::m_IsPowerupSpawned = false;
}

TEST_F(MonsterManagerTest, AreaCyclingFollowsTheAreasInPlay)
{
    EXPECT_FALSE(MonsterManager::EvaluateSwapMonsterGroup(-1)) << "one area in play";
    // This is the highest open index, so areas 0, 1 and 2 are in play. The argument -1 asks for
    // the next one, which wraps from 2 back to 0.
    CPlayerData::m_UnlockedSubgroupIndex = 2;
    std::vector<int> shown;
    for (int i = 0; i < 4; ++i)
    {
        EXPECT_TRUE(MonsterManager::EvaluateSwapMonsterGroup(-1));
        shown.push_back(MonsterManager::m_CurrentSubGroupIndex);
    }
    EXPECT_EQ(shown, (std::vector<int>{1, 2, 0, 1}));
    EXPECT_EQ(CPlayerData::m_CurrentSubGroupIndex, 1);
    EXPECT_FALSE(MonsterManager::EvaluateSwapMonsterGroup(1)) << "already shown";
    EXPECT_FALSE(MonsterManager::EvaluateSwapMonsterGroup(7)) << "no such area";
}

TEST_F(MonsterManagerTest, OfflineTimeTable)
{
    struct Case
    {
        const char* name;
        int seconds;
        int boughtHours;
        float spawnTime;
        int prefilled;  // dragons already in area 0
        int expectSpawned;
        std::string expectOffer;  // "" for no offer
    };
    // Level-1 Fire dragons earn 18/s each; the offer's value part is rounded down.
    const std::vector<Case> cases = {
        {"negative counts 0", -50, 0, 10.0f, 0, 0, ""},
        {"100 s spawn 10 at 10 s", 100, 0, 10.0f, 0, 10, "18.0K"},
        {"10 h counts 6 h, at most 20", 36000, 0, 5.0f, 0, 20, "7.0M"},
        {"bought hours raise the cap", 36000, 4, 5.0f, 0, 20, "12.0M"},
        {"spawn time 0 counts 20", 60, 0, 0.0f, 0, 20, "21.0K"},
        {"a full area loses its spawns", 600, 0, 10.0f, 20, 0, "216.0K"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        MonsterManager::RemoveAllMonsters();
        for (int slot = 0; slot < c.prefilled; ++slot)
        {
            Place(0, slot, kFire, 1);
        }
        CPlayerData::m_PermaOfflineMaxHour = c.boughtHours;
        CGameMode::Instance()->m_SpawnTime[0] = c.spawnTime;
        m_Screens.m_OfflineOffers.clear();
        MonsterManager& board = *MonsterManager::m_Instance;
        // Offline time is applied once per start, so the mark is cleared to let the next case run.
        board.m_HasEvaluatedTimePassed = false;
        board.EvaluateTimePassed(c.seconds);
        int dragons = 0;
        for (int slot = 0; slot < BoardLimits::kSlotsPerArea; ++slot)
        {
            dragons += At(0, slot).m_MonsterIndex == -1 ? 0 : 1;
        }
        EXPECT_EQ(dragons - c.prefilled, c.expectSpawned);
        if (c.expectOffer.empty())
        {
            EXPECT_TRUE(m_Screens.m_OfflineOffers.empty());
        }
        else
        {
            // Stops the test here if there is no offer, because the next check reads the first
            // element.
            ASSERT_EQ(m_Screens.m_OfflineOffers.size(), 1u);
            EXPECT_EQ(
                BigNumberValue::GetCoinValueString(m_Screens.m_OfflineOffers[0], true, "", ""),
                c.expectOffer);
        }
        EXPECT_TRUE(board.m_HasEvaluatedTimePassed);
        // The collected income has been handed to the offer, so nothing may remain that could be
        // paid again.
        EXPECT_EQ(MonsterManager::m_OfflineGeneratedIncome.value, 0.0f);
    }
    CPlayerData::m_PermaOfflineMaxHour = 0;
}

TEST_F(MonsterManagerTest, OfflineIncomeIsRoundedDownAndAppliedOncePerStart)
{
    struct Case
    {
        const char* name;
        float perSecond;
        int seconds;
        std::string expect;
    };
    const std::vector<Case> cases = {{"1999 coins offer 1 K", 1999.0f, 1, "1.0K"},
                                     {"999.5 coins offer 999", 999.5f, 1, "999"}};
    MonsterManager& board = *MonsterManager::m_Instance;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        MonsterManager::RemoveAllMonsters();
        CGameMode::Instance()->m_CoinValuePerSecond =
            BigNumberValue{ENumberNotation::None, c.perSecond};
        // With so long a spawn time one second brings no dragon, so the income rate set by hand
        // above is the one that counts.
        CGameMode::Instance()->m_SpawnTime[0] = 1e9f;
        m_Screens.m_OfflineOffers.clear();
        board.m_HasEvaluatedTimePassed = false;
        board.EvaluateTimePassed(c.seconds);
        ASSERT_EQ(m_Screens.m_OfflineOffers.size(), 1u);
        EXPECT_EQ(BigNumberValue::GetCoinValueString(m_Screens.m_OfflineOffers[0], true, "", ""),
                  c.expect);
    }
    // The mark is set by now, so even 1000 more seconds must add no second offer.
    board.EvaluateTimePassed(1000);
    EXPECT_EQ(m_Screens.m_OfflineOffers.size(), 1u) << "applied once";
}

TEST_F(MonsterManagerTest, BeforeTheTutorialNoTapOpensTheDragonScreenAndNoOfflineTimeApplies)
{
    Place(0, 0, kFire, 1);
    // A release with no drag before it counts as a tap, which opens the dragon screen once the
    // tutorial is finished.
    MonsterManager::OnPointerRelease(0);
    EXPECT_EQ(m_Screens.m_DragonScreens.size(), 1u) << "a tap after the tutorial";

    CPlayerData::m_HasFinishedTutorial = false;
    MonsterManager::OnPointerRelease(0);
    EXPECT_EQ(m_Screens.m_DragonScreens.size(), 1u);
    MonsterManager& board = *MonsterManager::m_Instance;
    board.m_HasEvaluatedTimePassed = false;
    board.EvaluateTimePassed(3600);
    // The refused call must not use up the one evaluation per start, so the mark stays unset.
    EXPECT_FALSE(board.m_HasEvaluatedTimePassed);
    EXPECT_TRUE(m_Screens.m_OfflineOffers.empty());
    CPlayerData::m_HasFinishedTutorial = true;
}

TEST_F(MonsterManagerTest, TheCoinsPerSecondSumCoversEveryAreaAndItsLabelIsCurrent)
{
    const Text& label = *m_Game.Find("IdleScreen/TopBar/CoinsPerSecond")->GetComponent<Text>();
    Place(0, 0, kFire, 1);
    // Area 3 is not the one shown, yet its dragon has to count in the sum.
    Place(3, 19, kDark, 10);
    EXPECT_EQ(label.DisplayText(), "+9.2K/s") << "a hidden area earns too";
    MonsterManager::RemoveMonster(3, 19);
    // No frame is run between the removal and this check, so the label has to be right as soon as
    // the board changes. What remains is the one Fire dragon at 18 per second.
    EXPECT_EQ(label.DisplayText(), "+18/s");
    ExpectBoardConsistent();
}

}  // namespace
}  // namespace wyrm
