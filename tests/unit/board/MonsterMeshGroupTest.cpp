/*
 * Checks how one board slot's dragon display reacts when it is given a kind and level, merged,
 * cleared, handed a pickup, glided or dragged. The tests build a BoardSlotScene, call a
 * MonsterMeshGroup directly, then read the result from its fields, from the slot's MonsterTapGroup
 * or from the calls recorded in board.m_Ports. SetMonsterIndexLevel is the usual entry, since one
 * call settles true level, income, variant, skills and stats together. Table-driven tests build a
 * fresh scene for each case, so nothing carries over from the case before. Glides and finger
 * following advance as the test runs frames.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "art/DragonPainter.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "unit/board/BoardSlotScene.h"

namespace wyrm
{
namespace
{
// Kinds are indices from 0 to 5 into per-kind lists such as the skill lists and the growth rows,
// so the values must match the order of those lists. Index 3 lies in the range too but has no
// constant here.
constexpr int kFire = 0;
constexpr int kEarth = 1;
constexpr int kWater = 2;
constexpr int kDark = 4;
constexpr int kLight = 5;
constexpr ESkill kNone = ESkill::None;
constexpr ESkill kClaw = ESkill::Claw;
constexpr ESkill kBite = ESkill::Bite;
constexpr ESkill kHorn = ESkill::HornAtk;
constexpr ESkill kFly = ESkill::Fly;
constexpr ESkill kFang = ESkill::FireFang;

using Skills = std::vector<ESkill>;

// Fire learns Claw and Bite at 1, FireFang at 3, Fly at 5 and HornAtk at 8; Water learns only
// FireFang and Fly; the other kinds learn nothing.
void TeachSkills(SkillListAsset& table)
{
    // Each row holds a skill, its name and its unlock level. The rows are not in level order
    // (HornAtk at 8 comes before Fly at 5); the order the tests expect for learned skills is that
    // of the per-kind lists below.
    table.m_SkillListTable = {{kClaw, "Claw", 1},
                              {kBite, "Bite", 1},
                              {kHorn, "HornAtk", 8},
                              {kFly, "Fly", 5},
                              {kFang, "FireFang", 3}};
    // One empty list for each of the six kinds, so that indexing by kind stays in range and a kind
    // that is not filled in below learns nothing.
    table.m_ElementSortedUnlockableSkillList.assign(6, {});
    // The order matters: a fresh dragon fills its four slots from the front of this list, so
    // HornAtk, in fifth place, is learned at level 8 but finds no free slot.
    table.m_ElementSortedUnlockableSkillList[kFire].m_SkillList = {kClaw, kBite, kFang, kFly,
                                                                   kHorn};
    table.m_ElementSortedUnlockableSkillList[kWater].m_SkillList = {kFang, kFly};
}

// The true level is 2 to the power of (level - 1), and the income is the base times that. Level 10
// gives 2^9 = 512; level 11 gives 1024, which passes 1000 and is written as 1.024 K.
TEST(MonsterMeshGroupTest, TrueLevelAndIncomeDoubleWithEveryLevel)
{
    struct Case
    {
        const char* name;
        float base;
        int kind;
        int level;
        int trueLevel;
        ENumberNotation notation;
        float income;
        std::string label;  // the slot's income text
    };
    // Level 30 is the top: 2^29 = 536870912, stored as 536.870912 M and labelled with one decimal
    // as 536.9M. An infinite base at level 12 still yields the true level 2^11 = 2048, but its
    // income drops to 0, so the two values do not always go together.
    const std::vector<Case> cases = {
        {"empty", 1.0f, -1, -1, 0, ENumberNotation::None, 0.0f, "0"},
        {"level 0 counts as level 1", 1.0f, kFire, 0, 1, ENumberNotation::None, 1.0f, "1"},
        {"level 1 earns the base", 18.0f, kEarth, 1, 1, ENumberNotation::None, 18.0f, "18"},
        {"level 10 stays below 1000", 1.0f, kFire, 10, 512, ENumberNotation::None, 512.0f, "512"},
        {"level 11 is 1024 times, in K", 1.0f, kFire, 11, 1024, ENumberNotation::K, 1.024f, "1.0K"},
        {"level 30", 1.0f, kLight, 30, 536870912, ENumberNotation::M, 536.870912f, "536.9M"},
        {"a level past 30 is an empty slot", 1.0f, kFire, 31, 0, ENumberNotation::None, 0.0f, "0"},
        {"a kind past Light is an empty slot", 1.0f, 6, 3, 0, ENumberNotation::None, 0.0f, "0"},
        {"a broken base earns nothing", std::numeric_limits<float>::infinity(), kFire, 12, 2048,
         ENumberNotation::None, 0.0f, "0"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        BoardSlotScene board(1, 9, c.base);
        MonsterMeshGroup& display = board.Display(0);
        display.SetIsActive(true);
        // The capture is opened after the scene is built and closed right after the check, so the
        // line looked for can only come from this one call.
        Log::StartCapture();
        display.SetMonsterIndexLevel(c.kind, c.level, true);
        // Only a kind or level above its range is logged. The plain empty slot, -1 and -1, is a
        // normal request and must stay silent even though it ends in the same empty state.
        const bool outOfRange = c.kind > 5 || c.level > 30;
        EXPECT_EQ(Log::HasLineStartingWith("Dragon display: kind "), outOfRange);
        Log::StopCapture();
        EXPECT_EQ(display.m_MonsterTrueLevel, c.trueLevel);
        EXPECT_EQ(display.m_ValuePerSecond.notation, c.notation);
        EXPECT_FLOAT_EQ(display.m_ValuePerSecond.value, c.income);
        EXPECT_EQ(board.Tap(0).m_ValuePerSecondText->DisplayText(), c.label);
        EXPECT_EQ(board.Tap(0).m_ValuePerSecondGrp->ActiveSelf(), c.income > 0.0f);
        // A true level of 0 marks an empty slot. The kind and level must then read -1 whatever was
        // asked for, so kind 6 or level 31 never remains stored in the display.
        if (c.trueLevel == 0)
        {
            EXPECT_TRUE(display.IsEmpty());
            EXPECT_EQ(display.m_MonsterIndex, -1);
            EXPECT_EQ(display.m_MonsterLevel, -1);
        }
    }
}

// The variant is (level - 1) modulo the number of variants, while the overlay tier is (level - 1)
// / 9 rounded down. Level 30 with nine variants gives 29 % 9 = 2 and 29 / 9 = 3.
TEST(MonsterMeshGroupTest, TheLevelPicksTheVariantAndTheLookFollows)
{
    struct Case
    {
        const char* name;
        int variants;
        int kind;
        int level;
        int variant;  // -1: the visuals are hidden
        int overlay;
    };
    // The overlay tier does not depend on the number of variants: with four of them, level 9 is
    // back at variant 8 % 4 = 0 but still in tier 8 / 9 = 0, and a single variant at level 17 is
    // in tier 16 / 9 = 1.
    const std::vector<Case> cases = {
        {"level 1", 9, kFire, 1, 0, 0},
        {"level 9 is the last variant", 9, kWater, 9, 8, 0},
        {"level 10 starts over with the next overlay", 9, kWater, 10, 0, 1},
        {"level 30", 9, kDark, 30, 2, 3},
        {"level 0 looks like level 1", 9, kFire, 0, 0, 0},
        {"four variants repeat sooner", 4, kEarth, 9, 0, 0},
        {"a single variant", 1, kLight, 17, 0, 1},
        {"empty", 9, -1, -1, -1, 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        BoardSlotScene board(1, c.variants);
        MonsterMeshGroup& display = board.Display(0);
        display.SetMonsterIndexLevel(c.kind, c.level, false);
        EXPECT_EQ(display.m_MeshGroup->ActiveSelf(), c.variant != -1);
        if (c.variant != -1)
        {
            // Exactly one variant may be active; a leftover from an earlier choice would draw two
            // dragons in the same slot.
            for (int v = 0; v < c.variants; ++v)
            {
                EXPECT_EQ(display.m_MeshList[v]->ActiveSelf(), v == c.variant) << "variant " << v;
            }
            // Looks are stored in the same order as the meshes, so the variant index finds the
            // look of the visible mesh. It keeps the level as given: for level 0 it holds 0,
            // although the dragon looks like level 1.
            const DragonLook& look = *display.m_DragonLookList[c.variant];
            EXPECT_EQ(look.Kind(), c.kind);
            EXPECT_EQ(look.Level(), c.level);
            EXPECT_EQ(DragonPainter::OverlayTier(look.Level()), c.overlay);
        }
    }
}

// Skills already in the four slots keep their places, and learned skills that are not carried yet
// fill the gaps in list order. The equipped list names carried skills without gaps; the unlocked
// list depends on kind and level alone.
TEST(MonsterMeshGroupTest, SkillsAreLearnedByLevelAndCarriedSkillsStay)
{
    struct Case
    {
        const char* name;
        Skills before;  // the display's skill slots before the kind and level are set
        int kind;
        int level;
        Skills slots;
        Skills equipped;
        Skills unlocked;
    };
    // Four slots holding None is the valid empty state. A list of any other length counts as
    // unset, which is what the case with a single HornAtk shows.
    const Skills none(4, kNone);
    // clang-format off
    const std::vector<Case> cases = {
        {"a fresh dragon carries the first four it learned", none, kFire, 8,
         {kClaw, kBite, kFang, kFly}, {kClaw, kBite, kFang, kFly},
         {kClaw, kBite, kFang, kFly, kHorn}},
        {"a young dragon leaves slots empty", none, kFire, 1,
         {kClaw, kBite, kNone, kNone}, {kClaw, kBite}, {kClaw, kBite}},
        {"carried skills stay and empty slots fill", {kHorn, kNone, kClaw, kNone}, kFire, 3,
         {kHorn, kBite, kClaw, kFang}, {kHorn, kClaw, kBite, kFang}, {kClaw, kBite, kFang}},
        {"below every unlock level", none, kWater, 2, none, {}, {}},
        {"a kind that learns nothing keeps what it carries", {kFang, kNone, kNone, kNone}, kDark, 6,
         {kFang, kNone, kNone, kNone}, {kFang}, {}},
        {"a short list starts over", {kHorn}, kFire, 1,
         {kClaw, kBite, kNone, kNone}, {kClaw, kBite}, {kClaw, kBite}},
        {"an empty display forgets its skills", {kClaw, kBite, kNone, kNone}, -1, -1,
         none, {}, {}},
    };
    // clang-format on
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        BoardSlotScene board(1);
        TeachSkills(board.SkillTable());
        MonsterMeshGroup& display = board.Display(0);
        // The field is written directly because SetSkillList would pad a short list to four slots,
        // and the case where a short list starts over would never arise. In the case with HornAtk
        // and Claw carried, Claw is not added twice: Bite takes slot 1 and FireFang slot 3. The
        // equipped order is then the old skills first, followed by the new ones.
        display.m_SkillList = c.before;
        display.SetMonsterIndexLevel(c.kind, c.level, true);
        EXPECT_EQ(display.m_SkillList, c.slots);
        EXPECT_EQ(display.m_EquippedSkillList, c.equipped);
        EXPECT_EQ(display.m_UnlockedSkillList, c.unlocked);
    }
}

// The stored list has four entries whatever length comes in: two skills are padded with None, and
// of six the last two are dropped. Repeated skills are kept as they are, and the old content is
// replaced, not merged.
TEST(MonsterMeshGroupTest, SavedSkillsAreCopiedIntoFourSlots)
{
    BoardSlotScene board(1);
    MonsterMeshGroup& display = board.Display(0);
    display.m_SkillList = {kClaw};
    display.SetSkillList({kBite, kFly});
    EXPECT_EQ(display.m_SkillList, (Skills{kBite, kFly, kNone, kNone}));
    display.SetSkillList({kHorn, kHorn, kHorn, kHorn, kFang, kFang});
    EXPECT_EQ(display.m_SkillList, (Skills{kHorn, kHorn, kHorn, kHorn}));
}

TEST(MonsterMeshGroupTest, MergesRiseOneLevelAndReportTheNewDragon)
{
    struct Case
    {
        const char* name;
        int kind;
        int level;
        int mergeIndex;  // 0: a merge of one kind
        int kindAfter;
        int levelAfter;
        bool reported;
    };
    // Merge index 1 turns the result into Dark and 2 into Light, whatever the kind before; 7
    // stands for an index with no such meaning and leaves the kind alone. At level 30 the level
    // stays put, yet the merge is still reported.
    const std::vector<Case> cases = {
        {"same kind", kFire, 5, 0, kFire, 6, true},
        {"Dark", kEarth, 5, 1, kDark, 6, true},
        {"Light", kWater, 5, 2, kLight, 6, true},
        {"another merge index keeps the kind", kWater, 5, 7, kWater, 6, true},
        {"29 becomes 30", kDark, 29, 0, kDark, 30, true},
        {"30 stays 30", kFire, 30, 0, kFire, 30, true},
        {"an empty display does not merge", -1, -1, 1, -1, -1, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The merge happens in slot 1 of sub group 0, so the expected place {0, 1} would expose
        // swapped or defaulted indices.
        BoardSlotScene board(2);
        MonsterMeshGroup& display = board.Display(1);
        display.SetMonsterIndexLevel(c.kind, c.level, true);
        display.SetRestPosition({1.0f, 2.0f, 0.0f}, true);
        // The display is moved away from its rest position, as a drag would leave it, so that the
        // check below proves the merge itself puts it back.
        display.GetTransform().SetWorldPosition({4.0f, 4.0f, 0.0f});
        if (c.mergeIndex == 0)
        {
            display.MergeMonster();
        }
        else
        {
            display.MergeMonsterDarkLight(c.mergeIndex);
        }
        EXPECT_EQ(display.m_MonsterIndex, c.kindAfter);
        EXPECT_EQ(display.m_MonsterLevel, c.levelAfter);
        using Places = std::vector<std::pair<int, int>>;
        // The recorded lists are compared whole, so a second report fails as well. This also means
        // that the SetMonsterIndexLevel call in the setup must not report an unlock.
        const Places unlocked = c.reported ? Places{{c.kindAfter, c.levelAfter}} : Places{};
        const Places merged = c.reported ? Places{{0, 1}} : Places{};
        EXPECT_EQ(board.m_Ports.m_Unlocked, unlocked);
        EXPECT_EQ(board.m_Ports.m_Merged, merged);
        if (c.reported)
        {
            EXPECT_EQ(display.GetTransform().WorldPosition(), (Vector3{1.0f, 2.0f, 0.0f}));
            EXPECT_EQ(display.m_MonsterTrueLevel, 1 << (c.levelAfter - 1));
        }
    }
}

TEST(MonsterMeshGroupTest, ClearingEmptiesTheSlotAndLeavesTheTeam)
{
    BoardSlotScene board(2);
    MonsterMeshGroup& display = board.Display(1);
    display.SetMonsterIndexLevel(kFire, 4, true);
    // With a battle slot set, a change of board position has to be passed on to the team; the
    // recorded pair is battle slot 2 and board slot 1.
    display.m_EquippedToBattleSlotIndex = 2;
    display.UpdateSubGroupAndSlotIndex(0, 1);
    EXPECT_EQ(board.m_Ports.m_TeamMoves, (std::vector<std::pair<int, int>>{{2, 1}}));

    // Clearing reports the removal with the display's own place, sub group 0 and slot 1, and gives
    // up the battle slot by setting it back to -1.
    display.ClearMonster();
    EXPECT_TRUE(display.IsEmpty());
    EXPECT_EQ(display.m_MonsterTrueLevel, 0);
    EXPECT_EQ(display.m_Stat, MonsterStat{});
    EXPECT_FALSE(display.m_MeshGroup->ActiveSelf());
    EXPECT_EQ(display.m_EquippedToBattleSlotIndex, -1);
    EXPECT_EQ(board.m_Ports.m_Removed, (std::vector<std::pair<int, int>>{{0, 1}}));
}

TEST(MonsterMeshGroupTest, StatsGrowWithTheKindsGrowthAndTheItems)
{
    BoardSlotScene board(1);
    MonsterStat fireGrowth;
    fireGrowth.m_Str = 3;
    fireGrowth.m_HP = 2;
    // There is just one growth row, for kind 0. Earth, kind 1, is past its end and must yield zero
    // stats rather than read beyond the list.
    board.m_Board->m_StatIncreasePerLevelData = {fireGrowth};
    board.m_Mode->m_ItemUpgradeMultiplierList.m_PowerUpgrade = 2.0f;
    MonsterMeshGroup& display = board.Display(0);

    // Growth is multiplied by the level itself, not by level - 1. Strength is 3 * 10 * 2 = 60 with
    // the power upgrade; HP is 2 * 10 = 20, as that upgrade does not touch it. Passing false
    // leaves the items out, and strength is 30.
    display.SetMonsterIndexLevel(kFire, 10, true);
    EXPECT_EQ(display.m_Stat.m_Str, 60);
    EXPECT_EQ(display.m_Stat.m_HP, 20);
    display.SetMonsterIndexLevel(kFire, 10, false);
    EXPECT_EQ(display.m_Stat.m_Str, 30);
    // A kind without a growth row grows nothing.
    display.SetMonsterIndexLevel(kEarth, 10, true);
    EXPECT_EQ(display.m_Stat, MonsterStat{});
}

TEST(MonsterMeshGroupTest, APickupOnlyLandsOnAnEmptyDisplay)
{
    BoardSlotScene board(1);
    MonsterMeshGroup& display = board.Display(0);
    GameObject& image = *board.Tap(0).m_PowerupImage;

    display.SetMonsterIndexLevel(kFire, 3, true);
    // The slot holds a dragon, so the request is dropped without a trace: neither the flag nor the
    // slot's image changes.
    display.SetAsPowerup(true);
    EXPECT_FALSE(display.m_IsPowerup);
    EXPECT_FALSE(image.ActiveSelf());

    display.ClearMonster();
    display.SetAsPowerup(true);
    EXPECT_TRUE(display.m_IsPowerup);
    // A display with a pickup counts as occupied although it holds no dragon, so IsEmpty cannot be
    // used to ask whether a dragon is there.
    EXPECT_FALSE(display.IsEmpty());
    EXPECT_TRUE(image.ActiveSelf());

    // A dragon arriving takes the pickup away.
    display.SetMonsterIndexLevel(kWater, 1, true);
    EXPECT_FALSE(display.m_IsPowerup);
    EXPECT_FALSE(image.ActiveSelf());
}

TEST(MonsterMeshGroupTest, RestPositionsRememberTheOneBefore)
{
    const Vector3 a{1.0f, 1.0f, 0.0f};
    const Vector3 b{2.0f, -1.0f, 0.0f};
    BoardSlotScene board(1);
    MonsterMeshGroup& display = board.Display(0);

    // Zero doubles as the mark for a last rest position that was never set, so the first call
    // writes the new point to both fields. From the second call on, the last position is the rest
    // position being replaced.
    display.SetRestPosition(a, false);
    EXPECT_EQ(display.m_LastRestPosition, a)
        << "a last rest position still at zero takes the new one";
    EXPECT_EQ(display.m_RestPosition, a);
    EXPECT_TRUE(display.m_IsLerpingPos);
    display.SetRestPosition(b, false);
    EXPECT_EQ(display.m_LastRestPosition, a);
    EXPECT_EQ(display.m_RestPosition, b);

    // With true the display jumps there at once and no glide starts. The position left behind, b,
    // does not become the last rest position.
    display.SetRestPosition(a, true);
    EXPECT_EQ(display.m_LastRestPosition, a);
    EXPECT_FALSE(display.m_IsLerpingPos);
    EXPECT_EQ(display.GetTransform().WorldPosition(), a);

    Log::StartCapture();
    // NaN fails every ordinary comparison, so no distance check against such a point could
    // succeed. The call is refused: the old rest position stays and a line is logged.
    display.SetRestPosition({std::nanf(""), 0.0f, 0.0f}, false);
    EXPECT_EQ(display.m_RestPosition, a);
    EXPECT_TRUE(Log::HasLine("Dragon display: ignoring a rest position that is not a number"));
    Log::StopCapture();
}

TEST(MonsterMeshGroupTest, AGlideSpeedsUpAndSnapsOntoItsRestPosition)
{
    struct Case
    {
        const char* name;
        Vector3 from;
        int maxFrames;
    };
    // The first start is 5 units from the rest position and has 60 frames to arrive. The second is
    // 0.05 away, inside the 0.1 reach, so its first frame must finish the glide. The frame limit
    // also keeps the loop from running forever if a glide never ends.
    const std::vector<Case> cases = {
        {"a long way", {-3.0f, 4.0f, 0.0f}, 60},
        {"already within reach", {0.05f, 0.0f, 0.0f}, 1},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        BoardSlotScene board(1);
        MonsterMeshGroup& display = board.Display(0);
        display.SetMonsterIndexLevel(kFire, 1, true);
        display.SetRestPosition(c.from, true);
        const Vector3 rest{0.0f, 0.0f, 0.0f};
        display.SetRestPosition(rest, false);
        int frames = 0;
        float lastSpeed = display.m_LerpSpeed;
        while (display.m_IsLerpingPos && frames < c.maxFrames)
        {
            board.Frames(1);
            ++frames;
            if (display.m_IsLerpingPos)
            {
                // A glide that is still running must be at least 0.1 away, because anything closer
                // snaps exactly onto the rest position. The speed has to rise on each of these
                // frames, and the check after the loop expects it back at its default for the next
                // glide.
                EXPECT_GE((display.GetTransform().WorldPosition() - rest).Length(), 0.1f);
                EXPECT_GT(display.m_LerpSpeed, lastSpeed);
                lastSpeed = display.m_LerpSpeed;
            }
        }
        EXPECT_FALSE(display.m_IsLerpingPos);
        EXPECT_EQ(display.GetTransform().WorldPosition(), rest);
        EXPECT_EQ(display.m_LerpSpeed, MonsterMeshGroup::kDefaultLerpSpeed);
    }
}

TEST(MonsterMeshGroupTest, ADraggedDragonLeavesItsAreaAndFollowsTheFinger)
{
    BoardSlotScene board(1);
    MonsterMeshGroup& display = board.Display(0);
    GameObject& area = *display.Object().Parent();
    // The offset makes local and world positions differ, so a detach or re-attach that kept the
    // local position would show up as a jump of 5 units.
    area.GetTransform().SetLocalPosition({5.0f, 0.0f, -10.0f});
    display.SetMonsterIndexLevel(kFire, 2, true);
    display.SetRestPosition({1.0f, 1.0f, -10.0f}, true);

    display.SetIsDragging(true);
    EXPECT_EQ(display.Object().Parent(), nullptr);
    EXPECT_EQ(display.GetTransform().WorldPosition(), (Vector3{1.0f, 1.0f, -10.0f}));
    // Hidden, its area does not take a dragged dragon out of sight.
    area.SetActive(false);
    EXPECT_TRUE(display.Object().ActiveInHierarchy());

    const Vector2 finger{300.0f, 700.0f};
    board.Finger().Press(finger);
    board.Frames(1);
    EXPECT_EQ(display.m_MousePos, (Vector3{300.0f, 700.0f, MonsterMeshGroup::kDragDepth}));
    // The finger's screen point is projected at the drag depth, but only x and y of the result are
    // used. The display keeps its own z of -10 while it follows the finger.
    const Vector3 expected = Camera::Main()->ScreenToWorld(finger, MonsterMeshGroup::kDragDepth);
    EXPECT_EQ(display.GetTransform().WorldPosition().x, expected.x);
    EXPECT_EQ(display.GetTransform().WorldPosition().y, expected.y);
    EXPECT_EQ(display.GetTransform().WorldPosition().z, -10.0f);

    area.SetActive(true);
    const Vector3 dropped = display.GetTransform().WorldPosition();
    display.SetIsDragging(false);
    EXPECT_EQ(display.Object().Parent(), &area);
    EXPECT_EQ(display.GetParent(), &area);
    // Re-attached where it was dropped (to rounding through the parent's transform).
    const Vector3 reattached = display.GetTransform().WorldPosition();
    EXPECT_NEAR(reattached.x, dropped.x, 1e-5f);
    EXPECT_NEAR(reattached.y, dropped.y, 1e-5f);
    EXPECT_NEAR(reattached.z, dropped.z, 1e-5f);
    // -1 means that no finger is being followed; it has to be restored so the next drag does not
    // hold on to an old finger.
    EXPECT_EQ(display.m_FingerID, -1);
}

}  // namespace
}  // namespace wyrm
