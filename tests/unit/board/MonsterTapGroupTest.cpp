/*
 * Checks what a board slot shows around its dragon (merge hints, level badge, income label and
 * pickup image) and how a finger on the slot reaches the board. The display tests call a
 * MonsterTapGroup directly and compare which of its objects are active, often after switching on
 * leftovers that the call has to clear. The last test instead scripts a finger and runs frames,
 * then reads the static drag state of MonsterManager and the dragon screens recorded in
 * board.m_Ports. There the order counts: a drag first, then a tap on the same slot.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/CPlayerData.h"
#include "platform/Application.h"
#include "platform/GameObject.h"
#include "unit/board/BoardSlotScene.h"

namespace wyrm
{
namespace
{
// The three hint objects are read and compared as one value, so a case fails if any of them
// differs, including one that should have been switched off.
struct Hints
{
    bool normal;
    bool dark;
    bool light;
    bool operator==(const Hints&) const = default;
};

Hints Shown(const MonsterTapGroup& tap)
{
    return {tap.m_CanMergeIndicator->ActiveSelf(), tap.m_CanMergeIndicatorDark->ActiveSelf(),
            tap.m_CanMergeIndicatorLight->ActiveSelf()};
}

TEST(MonsterTapGroupTest, MergeHintsNeverShowTwoAtOnce)
{
    // Both markers lie well away from the merge indices used in the table (-1, 0, 1 and 2), so one
    // int can select the method as well as its argument.
    constexpr int kNormal = -10;  // ShowCanMergeIndicator(true)
    constexpr int kHide = -20;    // ShowCanMergeIndicator(false)
    struct Case
    {
        const char* name;
        Hints before;
        int action;  // a merge index for ShowCanMergeDarkLightIndicator, or kNormal / kHide
        Hints after;
    };
    // Some starting states show two or three hints at once, which a call must resolve. Index 1 or
    // 2 leaves only its own hint; -1 and 0 switch off Dark and Light but leave the normal hint as
    // it was, on or off.
    const std::vector<Case> cases = {
        {"normal", {false, false, false}, kNormal, {true, false, false}},
        {"hiding the normal hint hides all", {true, true, true}, kHide, {false, false, false}},
        {"Dark replaces the normal hint", {true, false, false}, 1, {false, true, false}},
        {"Light replaces Dark and normal", {true, true, false}, 2, {false, false, true}},
        {"no Dark or Light keeps the normal hint", {true, true, true}, -1, {true, false, false}},
        {"no Dark or Light on a bare slot", {false, false, true}, 0, {false, false, false}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        BoardSlotScene board(1);
        MonsterTapGroup& tap = board.Tap(0);
        tap.m_CanMergeIndicator->SetActive(c.before.normal);
        tap.m_CanMergeIndicatorDark->SetActive(c.before.dark);
        tap.m_CanMergeIndicatorLight->SetActive(c.before.light);
        if (c.action == kNormal || c.action == kHide)
        {
            tap.ShowCanMergeIndicator(c.action == kNormal);
        }
        else
        {
            tap.ShowCanMergeDarkLightIndicator(c.action);
        }
        EXPECT_EQ(Shown(tap), c.after);
    }
}

TEST(MonsterTapGroupTest, TheBadgeShowsTheLevelOnTheKindsBackground)
{
    struct Case
    {
        const char* name;
        int kind;
        int level;
        bool badge;
        int background;  // -1: none
        std::string text;
        bool pickup;  // the pickup image, shown before
    };
    // Any kind outside 0 to 5 still gets its badge and level text, but no background. What hides
    // the badge is the pair -1 and -1; the pickup image stays only in that case, since a dragon
    // takes its place.
    const std::vector<Case> cases = {
        {"Fire 7", 0, 7, true, 0, "7", false},
        {"Light 30", 5, 30, true, 5, "30", false},
        {"empty keeps the pickup", -1, -1, false, -1, "", true},
        {"a kind past Light has no background", 9, 3, true, -1, "3", false},
        {"a kind below -1 has none either", -7, 3, true, -1, "3", false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        BoardSlotScene board(1);
        MonsterTapGroup& tap = board.Tap(0);
        tap.SetAsPowerup(true);
        // Background 2 is left on beforehand, as if another dragon had been here, so that a call
        // which only switches on the new background fails.
        tap.m_MonsterLevelBGGroupList[2]->SetActive(true);
        tap.SetMonsterIndexLevel(c.kind, c.level);
        EXPECT_EQ(tap.m_MonsterLevelImageGrp->ActiveSelf(), c.badge);
        EXPECT_EQ(tap.m_LevelText->DisplayText(), c.text);
        EXPECT_EQ(tap.m_PowerupImage->ActiveSelf(), c.pickup);
        if (c.badge)
        {
            for (int kind = 0; kind < 6; ++kind)
            {
                EXPECT_EQ(tap.m_MonsterLevelBGGroupList[kind]->ActiveSelf(), kind == c.background)
                    << "kind " << kind;
            }
        }
    }
}

TEST(MonsterTapGroupTest, TheIncomeLabelShowsOnlyAnIncome)
{
    struct Case
    {
        const char* name;
        BigNumberValue value;
        std::string text;
        bool shown;
    };
    // The label is shown only for a value above zero, but the text is written either way: -4
    // becomes the text "-4" in a hidden group. Plain coins have no decimals, while K has one, so
    // 1.25 rounds to 1.3K.
    const std::vector<Case> cases = {
        {"nothing", {ENumberNotation::None, 0.0f}, "0", false},
        {"coins", {ENumberNotation::None, 18.0f}, "18", true},
        {"one decimal above None", {ENumberNotation::K, 1.25f}, "1.3K", true},
        {"a debt is no income", {ENumberNotation::None, -4.0f}, "-4", false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        BoardSlotScene board(1);
        MonsterTapGroup& tap = board.Tap(0);
        tap.SetValuePerSecond(c.value);
        EXPECT_EQ(tap.m_ValuePerSecondText->DisplayText(), c.text);
        EXPECT_EQ(tap.m_ValuePerSecondGrp->ActiveSelf(), c.shown);
        // An empty slot takes the income away.
        tap.SetMonsterIndexLevel(-1, -1);
        EXPECT_EQ(tap.m_ValuePerSecond.value, 0.0f);
        EXPECT_FALSE(tap.m_ValuePerSecondGrp->ActiveSelf());
    }
}

TEST(MonsterTapGroupTest, IncomeLabelsStartOneStepApartAndSlotsFollowTheirLocators)
{
    BoardSlotScene board(3);
    GameObject& locator =
        board.Tap(2).Object().GetScene().CreateObject("Locator", &board.Tap(2).Object());
    locator.GetTransform().SetWorldPosition({1.0f, -2.0f, -10.0f});
    board.Tap(2).m_Locator = &locator;
    board.Frames(1);
    for (int slot = 0; slot < 3; ++slot)
    {
        // The delay grows by 0.05 with the slot index, so slot 0 starts at once and slot 2 after
        // 0.10.
        EXPECT_FLOAT_EQ(board.Tap(slot).m_DelayPlayAnim_ValuePerSecond->m_DelayTime,
                        0.05f * static_cast<float>(slot));
    }
    // The locator lives in the world and the slot on the screen, so the camera has to convert the
    // locator's position before the two can be compared.
    const Vector2 expected = Camera::Main()->WorldToScreen(locator.GetTransform().WorldPosition());
    const Vector2 centre =
        board.Tap(2).Object().GetComponent<RectTransform>()->ScreenRect().Center();
    EXPECT_FLOAT_EQ(centre.x, expected.x);
    EXPECT_FLOAT_EQ(centre.y, expected.y);
    // Without a locator a slot stays where the scene put it.
    EXPECT_EQ(board.Tap(0).Object().GetComponent<RectTransform>()->ScreenRect().Center(),
              BoardSlotScene::SlotPoint(0));
}

// Through the real event system: a drag hears one release (at its end, not also at its start),
// so it never turns into a tap; a tap after it opens the dragon screen.
TEST(MonsterTapGroupTest, AFingerOnASlotReachesTheBoardOncePerEvent)
{
    Application::SetPlatform(EPlatform::Desktop);
    BoardSlotScene board(2);
    CPlayerData::m_HasFinishedTutorial = true;
    board.Display(0).SetMonsterIndexLevel(0, 3, true);
    const Vector2 slot0 = BoardSlotScene::SlotPoint(0);
    const Vector2 slot1 = BoardSlotScene::SlotPoint(1);

    // The last argument spaces the events over frames: press, a small move within the slot, then a
    // move onto slot 1. A drag needs these separate steps to begin and then to hover.
    board.Finger().Press(slot0, 0, 0);
    board.Finger().Move({slot0.x + 30.0f, slot0.y}, 0, 1);
    board.Finger().Move(slot1, 0, 2);
    board.Frames(4);
    EXPECT_TRUE(MonsterManager::m_IsDragging);
    EXPECT_EQ(MonsterManager::m_CurrentDragIndex, 0);
    EXPECT_EQ(MonsterManager::m_CurrentHoverIndex, 1);
    // At a height of 900 the finger is over neither slot. The hover index falls back to the
    // dragged slot, 0, so that a release here does not act on slot 1.
    board.Finger().Move({slot1.x, 900.0f}, 0, 0);
    board.Frames(1);
    EXPECT_EQ(MonsterManager::m_CurrentHoverIndex, 0) << "leaving a slot aims at the own slot";
    board.Finger().Release(0, 0);
    board.Frames(2);
    EXPECT_FALSE(MonsterManager::m_IsDragging);
    // The drag began on slot 0, where a tap opens the dragon screen, so an empty list proves that
    // its release was not taken for a tap. The real tap below must then add exactly one entry.
    EXPECT_TRUE(board.m_Ports.m_DragonScreens.empty());

    board.Finger().Tap(slot0);
    board.Frames(3);
    EXPECT_EQ(board.m_Ports.m_DragonScreens, (std::vector<std::pair<int, int>>{{0, 0}}));
}

}  // namespace
}  // namespace wyrm
