/*
 * Drives the plain data records with tables of named cases: stat growth, upgrade levels, skill
 * slots, item factors, slot addresses, enum ranges and save records. Most tests build a record
 * with a small helper, call one method and compare the whole result, with SCOPED_TRACE naming the
 * row that failed. The weight lies on the edges: rounding ties, integer overflow, NaN, indices
 * outside a list and lists that are too short. Nothing is shared between tests except constants,
 * so they can run in any order.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "data/ArtifactUpgradeMultiplier.h"
#include "data/BoardLimits.h"
#include "data/EItemType.h"
#include "data/ESkill.h"
#include "data/MonsterSaveData.h"
#include "data/MonsterSkillList.h"
#include "data/MonsterSkillSaveData.h"
#include "data/MonsterStat.h"
#include "data/SubGroupAndSlotIndex.h"
#include "data/SubgroupDataList.h"
#include "data/UpgradeDataList.h"

namespace wyrm
{
namespace
{

// The two ends of int feed the rows where a plain multiplication or negation would overflow, which
// is undefined behaviour for signed integers in C++.
constexpr int kIntMax = std::numeric_limits<int>::max();
constexpr int kIntMin = std::numeric_limits<int>::min();
// NaN compares false with everything, so a clamp built on comparisons alone can let it through,
// and converting it to int is undefined. The rows using it expect 0.
const float kNaN = std::numeric_limits<float>::quiet_NaN();

MonsterStat Stat(int hp, int str, int magic, int def, int mind, int speed)
{
    return {
        .m_HP = hp, .m_Str = str, .m_Magic = magic, .m_Def = def, .m_Mind = mind, .m_Speed = speed};
}

// Sets the six stat factors in the same order as Stat takes its numbers. The element, earning and
// spawn factors are not named here and so keep their member defaults.
ArtifactUpgradeMultiplier Items(float hp, float power, float magic, float def, float spirit,
                                float speed)
{
    return {.m_HPUpgrade = hp,
            .m_PowerUpgrade = power,
            .m_MagicUpgrade = magic,
            .m_DefUpgrade = def,
            .m_SpiritUpgrade = spirit,
            .m_SpeedUpgrade = speed};
}

// The other five factors stay at 1.0, so a row built with this can change strength alone.
ArtifactUpgradeMultiplier Power(float power)
{
    return Items(1.0f, power, 1.0f, 1.0f, 1.0f, 1.0f);
}

// Six different growth values, so a mix-up between stats shows. At level 3 they give 30, 12, 6, 9,
// 3 and 15, the base for most rows below.
const MonsterStat kGrowth = Stat(10, 4, 2, 3, 1, 5);

// Each stat is level times growth, and with items switched on all but health are then multiplied
// by their own factor. Ties go to the even neighbour: strength 12 * 1.125 = 13.5 becomes 14, while
// 12 * 1.375 = 16.5 becomes 16, where rounding half up would give 17. Negative ties follow the
// same rule: -4.5 becomes -4 and -7.5 becomes -8.
TEST(MonsterStatTest, EvaluateStatGrowsWithLevelAndRoundsItemFactorsHalfToEven)
{
    struct Case
    {
        std::string name;
        int level;
        MonsterStat growth;
        bool useItemUpgrade;
        ArtifactUpgradeMultiplier items;
        MonsterStat expected;
    };
    // The first row passes a factor of 2.0 with items switched off, and strength must stay 12
    // instead of 24. In the row where every factor differs, magic 4.5 becomes 4, defence 13.5
    // becomes 14, and both mind and speed go from 7.5 to 8. In the saturation row, 30 * 100000000
    // is 3000000000, above the int maximum, so magic stops at that maximum.
    const std::vector<Case> cases = {
        {"level 3 without items", 3, kGrowth, false, Power(2.0f), Stat(30, 12, 6, 9, 3, 15)},
        {"level 0 gives zeros", 0, kGrowth, true, Power(1.25f), Stat(0, 0, 0, 0, 0, 0)},
        {"power 1.25 gives 15", 3, kGrowth, true, Power(1.25f), Stat(30, 15, 6, 9, 3, 15)},
        {"power 1.125 (13.5) goes down to even 14", 3, kGrowth, true, Power(1.125f),
         Stat(30, 14, 6, 9, 3, 15)},
        {"power 1.375 (16.5) goes down to even 16", 3, kGrowth, true, Power(1.375f),
         Stat(30, 16, 6, 9, 3, 15)},
        {"each factor scales its own stat, health untouched", 3, kGrowth, true,
         Items(2.0f, 1.0f, 0.75f, 1.5f, 2.5f, 0.5f), Stat(30, 12, 4, 14, 8, 8)},
        {"negative half goes to even", 1, Stat(0, -3, -5, 0, 0, 0), true,
         Items(1.0f, 1.5f, 1.5f, 1.0f, 1.0f, 1.0f), Stat(0, -4, -8, 0, 0, 0)},
        {"level product saturates instead of overflowing", 30,
         Stat(kIntMax, kIntMin, 100000000, 0, 0, 0), false, Power(1.0f),
         Stat(kIntMax, kIntMin, kIntMax, 0, 0, 0)},
        {"negated minimum saturates to maximum", -1, Stat(kIntMin, 0, 0, 0, 0, 0), false,
         Power(1.0f), Stat(kIntMax, 0, 0, 0, 0, 0)},
        {"huge item factor saturates", 3, kGrowth, true,
         Items(1.0f, 1e30f, -1e30f, 1.0f, 1.0f, 1.0f), Stat(30, kIntMax, kIntMin, 9, 3, 15)},
        {"non-number item factor gives 0", 3, kGrowth, true, Power(kNaN), Stat(30, 0, 6, 9, 3, 15)},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Starts from sevens so that a stat EvaluateStat forgets to write, or adds to instead of
        // replacing, fails the comparison. The level 0 row, which expects zeros, depends on this
        // most.
        MonsterStat stat = Stat(7, 7, 7, 7, 7, 7);
        stat.EvaluateStat(c.level, c.growth, c.useItemUpgrade, c.items);
        EXPECT_EQ(stat, c.expected);
    }
}

// With a factor of 1.0 the rows agree with hp * 1.5 + 50: 30 gives 95, 31 gives 96.5 and is
// floored to 96, and 632 gives 998. With a factor of 1.5 the 120 fits 45 + 50 * 1.5, so the item
// acts on the fixed part and not on the whole sum. The limits apply at both ends: 700 would give
// 1100 and stops at 999, and -100 would give -100 and becomes 0.
TEST(MonsterStatTest, GetHPAmountIsFlooredAndKeptWithinZeroTo999)
{
    struct Case
    {
        std::string name;
        int hp;
        float hpUpgrade;
        int expected;
    };
    const std::vector<Case> cases = {
        {"hp 30 without items", 30, 1.0f, 95},
        {"hp 31 floors 96.5", 31, 1.0f, 96},
        {"hp 632 stays below the cap", 632, 1.0f, 998},
        {"hp 633 floors 999.5 to 999", 633, 1.0f, 999},
        {"hp 700 (1100) is capped at 999, not 1000", 700, 1.0f, 999},
        {"health item factor 1.5", 30, 1.5f, 120},
        {"negative amount becomes 0", -100, 1.0f, 0},
        {"largest hp is capped", kIntMax, 1.0f, 999},
        {"smallest hp becomes 0", kIntMin, 1.0f, 0},
        {"non-number item factor becomes 0", 30, kNaN, 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        MonsterStat stat;
        stat.m_HP = c.hp;
        // Only the health factor varies; the other five are neutral.
        EXPECT_EQ(stat.GetHPAmount(Items(c.hpUpgrade, 1, 1, 1, 1, 1)), c.expected);
    }
}

// Six distinct values tie each index to one field, so swapping two cases in the lookup fails here.
// The first index past the end is kStatCount itself, and it answers 0 just as negative indices do.
TEST(MonsterStatTest, GetByStatIndexFollowsFieldOrderAndAnswersZeroOutside)
{
    const MonsterStat stat = Stat(11, 22, 33, 44, 55, 66);
    const std::vector<int> expected = {11, 22, 33, 44, 55, 66};
    for (int i = 0; i < MonsterStat::kStatCount; ++i)
    {
        EXPECT_EQ(stat.GetByStatIndex(i), expected[i]) << "index " << i;
    }
    EXPECT_EQ(stat.GetByStatIndex(-1), 0);
    EXPECT_EQ(stat.GetByStatIndex(MonsterStat::kStatCount), 0);
    EXPECT_EQ(stat.GetByStatIndex(kIntMin), 0);
    EXPECT_EQ(MonsterStat::MaxStatAmount(), 200);
}

// Begins with six non-zero values, so a stat that is not cleared remains visible.
TEST(MonsterStatTest, SetDefaultStatClearsAllSix)
{
    MonsterStat stat = Stat(1, 2, 3, 4, 5, 6);
    stat.SetDefaultStat();
    EXPECT_EQ(stat, Stat(0, 0, 0, 0, 0, 0));
}

// Replaces the whole level list of one element, so the caller also chooses its length, including
// empty or shorter than the usual ten. The element must be a valid index, 0 to 9 in a new group,
// because operator[] does not check it. Other elements keep their zeros.
SubgroupDataList WithLevels(int element, std::vector<int> levels)
{
    SubgroupDataList group;
    group.m_AllElementUpgradeList[element].m_UpgradeList = std::move(levels);
    return group;
}

// The rows follow a step of 100 / percent in whole numbers: 25 gives 4, 30 gives 3, 100 gives 1.
// The spawn level is level / step + 1 and the chance is the remainder times the percentage. Level
// 9 at 25 percent gives 9 / 4 + 1 = 3 with a chance of 1 * 25 = 25. A percentage of 0 or less, or
// above 100, has no usable step and answers level 1 with chance 0.
TEST(SubgroupDataListTest, SpawnLevelAndChanceStepWithThePercentage)
{
    struct Case
    {
        std::string name;
        int boughtLevel;
        int percent;
        int spawnLevel;
        float chance;
    };
    const std::vector<Case> cases = {
        {"P 25, level 0", 0, 25, 1, 0.0f},
        {"P 25, level 3", 3, 25, 1, 75.0f},
        {"P 25, level 4 starts the next spawn level", 4, 25, 2, 0.0f},
        {"P 25, level 9", 9, 25, 3, 25.0f},
        {"P 30 steps every 3 levels", 4, 30, 2, 30.0f},
        {"P 100 raises the level every purchase", 5, 100, 6, 0.0f},
        {"P 100 with the largest level does not overflow", kIntMax, 100, kIntMax, 0.0f},
        {"P 0 would divide by zero", 9, 0, 1, 0.0f},
        {"negative P", 9, -5, 1, 0.0f},
        {"P above 100 makes the step 0", 9, 101, 1, 0.0f},
        {"negative stored level counts as 0", -7, 25, 1, 0.0f},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const SubgroupDataList group = WithLevels(2, {c.boughtLevel, 0, 0});
        EXPECT_EQ(group.GetSpawnLevel(2, c.percent), c.spawnLevel);
        EXPECT_EQ(group.GetSpawnChance(2, c.percent), c.chance);
    }
}

// The levels 4, 7 and 5 sit at positions 0, 1 and 2, so reading a neighbour's position gives a
// wrong number. Level 7 must yield exactly 0.7f, since EXPECT_EQ compares floats without
// tolerance, and level 5 already yields a full 1.0f.
TEST(SubgroupDataListTest, SpawnRateAndDoubleSpawnReadTheirOwnPositions)
{
    const SubgroupDataList group = WithLevels(1, {4, 7, 5, 0, 0, 0, 0, 0, 0, 0});
    EXPECT_EQ(group.GetSpawnChanceLevel(1), 4);
    EXPECT_EQ(group.GetSpawnRateLevel(1), 7);
    EXPECT_EQ(group.GetSpawnRateReduction(1), 0.7f);
    EXPECT_EQ(group.GetDoubleSpawnChanceLevel(1), 5);
    EXPECT_EQ(group.GetDoubleSpawnChance(1), 1.0f);
    EXPECT_EQ(group.GetSpawnRateLevel(0), 0) << "other elements keep their own levels";
}

TEST(SubgroupDataListTest, MissingEntriesReadAsLevelZero)
{
    struct Case
    {
        std::string name;
        SubgroupDataList group;
        int elementIndex;
    };
    SubgroupDataList emptyGroup;
    emptyGroup.m_AllElementUpgradeList.clear();
    // Element 0 holds 8 everywhere, so an index that was clamped to a valid element instead of
    // being refused would return 8 and fail.
    const SubgroupDataList full = WithLevels(0, {8, 8, 8});
    const std::vector<Case> cases = {
        {"negative element", full, -1},
        {"element past the end", full, BoardLimits::kUpgradeElementCount},
        {"largest element", full, kIntMax},
        {"no elements at all", emptyGroup, 0},
        {"empty inner list", WithLevels(0, {}), 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.group.GetSpawnChanceLevel(c.elementIndex), 0);
        // A missing level reads as 0, and level 0 means spawn level 1, so the fallback here is 1
        // and not 0.
        EXPECT_EQ(c.group.GetSpawnLevel(c.elementIndex, 25), 1);
        EXPECT_EQ(c.group.GetSpawnChance(c.elementIndex, 25), 0.0f);
        EXPECT_EQ(c.group.GetSpawnRateReduction(c.elementIndex), 0.0f);
        EXPECT_EQ(c.group.GetDoubleSpawnChance(c.elementIndex), 0.0f);
    }

    // Only position 0 exists. It still counts, 8 / 4 + 1 = 3, while the two positions beyond the
    // list read as 0.
    const SubgroupDataList shortList = WithLevels(0, {8});
    EXPECT_EQ(shortList.GetSpawnLevel(0, 25), 3) << "the entries that exist still count";
    EXPECT_EQ(shortList.GetSpawnRateLevel(0), 0);
    EXPECT_EQ(shortList.GetDoubleSpawnChanceLevel(0), 0);
}

// WithLevels and the tests above index into a new group directly, which relies on all ten elements
// being present from construction.
TEST(UpgradeRecordTest, NewRecordsHoldTenZeroLevelsPerElement)
{
    const SubgroupDataList group;
    ASSERT_EQ(group.m_AllElementUpgradeList.size(), 10u);
    for (const UpgradeDataList& upgrades : group.m_AllElementUpgradeList)
    {
        EXPECT_EQ(upgrades.m_UpgradeList, std::vector<int>(10, 0));
    }
}

using Skills = std::vector<ESkill>;

// Fewer than four slots are first replaced by four empty ones, then at most four given skills are
// copied from the front. That is why three old slots plus three given skills end with None in the
// fourth, while four old slots keep whatever the given list does not reach. Values outside the
// enum, here 56 and -1, are stored as None.
TEST(MonsterSkillListTest, SetSkillListFillsFourSlots)
{
    struct Case
    {
        std::string name;
        Skills before;
        Skills given;
        Skills after;
    };
    const Skills four = {ESkill::Claw, ESkill::Bite, ESkill::Fly, ESkill::Wall};
    const Skills old = {ESkill::Guard, ESkill::Grow, ESkill::AtkUp, ESkill::DefUp};
    const std::vector<Case> cases = {
        {"empty list becomes four slots", {}, four, four},
        {"three slots are replaced before copying",
         {ESkill::Guard, ESkill::Grow, ESkill::AtkUp},
         four,
         four},
        {"short list of three gets the fourth slot empty",
         {ESkill::Guard, ESkill::Grow, ESkill::AtkUp},
         {ESkill::Claw, ESkill::Bite, ESkill::Fly},
         {ESkill::Claw, ESkill::Bite, ESkill::Fly, ESkill::None}},
        {"fewer given keeps the later slots",
         old,
         {ESkill::Claw},
         {ESkill::Claw, ESkill::Grow, ESkill::AtkUp, ESkill::DefUp}},
        {"nothing given changes nothing", old, {}, old},
        {"only the first four are taken",
         old,
         {ESkill::Claw, ESkill::Bite, ESkill::Fly, ESkill::Wall, ESkill::LightPillar},
         four},
        {"a fifth slot is left alone",
         {ESkill::Guard, ESkill::Grow, ESkill::AtkUp, ESkill::DefUp, ESkill::Osmosis},
         four,
         {ESkill::Claw, ESkill::Bite, ESkill::Fly, ESkill::Wall, ESkill::Osmosis}},
        {"unknown skills become empty slots",
         old,
         {static_cast<ESkill>(56), static_cast<ESkill>(-1), ESkill::LightPillar, ESkill::None},
         {ESkill::None, ESkill::None, ESkill::LightPillar, ESkill::None}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        MonsterSkillList list;
        // Assigned directly, past SetSkillList, so that a case can begin with zero, three or five
        // slots.
        list.m_Skill = c.before;
        list.SetSkillList(c.given);
        EXPECT_EQ(list.m_Skill, c.after);
    }
}

// With four slots present, the skills must be written into the existing vector. The address of its
// buffer is kept before the call and compared after it; replacing the vector with a new one would
// change it.
TEST(MonsterSkillListTest, SetSkillListOnFourSlotsOverwritesInPlace)
{
    MonsterSkillList list;
    ASSERT_EQ(list.m_Skill, Skills(4, ESkill::None)) << "a new dragon has four empty slots";
    const ESkill* storage = list.m_Skill.data();
    list.SetSkillList({ESkill::Fireball, ESkill::Snowball, ESkill::Hurricane, ESkill::DarkRain});
    EXPECT_EQ(list.m_Skill.data(), storage);
    EXPECT_EQ(list.m_Skill,
              Skills({ESkill::Fireball, ESkill::Snowball, ESkill::Hurricane, ESkill::DarkRain}));
}

TEST(ArtifactUpgradeMultiplierTest, DefaultIsNoItems)
{
    using Field = float ArtifactUpgradeMultiplier::*;
    // Pointers to members let one loop check and change every multiplying factor. A new factor of
    // this kind has to be added to the list to be covered.
    const std::vector<Field> factors = {
        &ArtifactUpgradeMultiplier::m_HPUpgrade,
        &ArtifactUpgradeMultiplier::m_PowerUpgrade,
        &ArtifactUpgradeMultiplier::m_MagicUpgrade,
        &ArtifactUpgradeMultiplier::m_DefUpgrade,
        &ArtifactUpgradeMultiplier::m_SpiritUpgrade,
        &ArtifactUpgradeMultiplier::m_SpeedUpgrade,
        &ArtifactUpgradeMultiplier::m_FireUpgrade,
        &ArtifactUpgradeMultiplier::m_EarthUpgrade,
        &ArtifactUpgradeMultiplier::m_WaterUpgrade,
        &ArtifactUpgradeMultiplier::m_AirUpgrade,
        &ArtifactUpgradeMultiplier::m_LightUpgrade,
        &ArtifactUpgradeMultiplier::m_DarkUpgrade,
        &ArtifactUpgradeMultiplier::m_EarningUpgrade,
        &ArtifactUpgradeMultiplier::m_SpawnRateUpgrade,
    };
    ArtifactUpgradeMultiplier items;
    for (Field f : factors)
    {
        EXPECT_EQ(items.*f, 1.0f);
        // Moves each factor off its default after checking it, so that the reset below has
        // something to undo.
        items.*f = 3.5f;
    }
    // Unlike the factors, the double spawn value starts at 0, so it is kept out of the loop.
    EXPECT_EQ(items.m_DoubleSpawnUpgrade, 0.0f);
    items.m_DoubleSpawnUpgrade = 12.0f;

    items.ResetToDefaultValue();
    EXPECT_EQ(items, ArtifactUpgradeMultiplier{});
}

// An address needs both parts. A group without a slot, or a slot without a group, counts as unset,
// while 0 is a valid value for either part.
TEST(SubGroupAndSlotIndexTest, OnlyAFullAddressIsSet)
{
    EXPECT_EQ(SubGroupAndSlotIndex{}, SubGroupAndSlotIndex(-1, -1));
    EXPECT_FALSE(SubGroupAndSlotIndex{}.IsSet());
    EXPECT_TRUE(SubGroupAndSlotIndex(0, 0).IsSet());
    EXPECT_TRUE(SubGroupAndSlotIndex(4, 19).IsSet());
    EXPECT_FALSE(SubGroupAndSlotIndex(2, -1).IsSet());
    EXPECT_FALSE(SubGroupAndSlotIndex(-1, 3).IsSet());
}

// The counts and one value in the middle of each enum are pinned. Inserting an entry before
// DrainingBlast or LightOrb would shift its number and fail here even if the count were updated.
// Valid numbers run from 0 to count - 1.
TEST(RecordEnumTest, ValidRangesMatchTheTables)
{
    EXPECT_EQ(kSkillCount, 56);
    EXPECT_EQ(static_cast<int>(ESkill::DrainingBlast), 23);
    EXPECT_TRUE(IsValidSkill(0));
    EXPECT_TRUE(IsValidSkill(55));
    EXPECT_FALSE(IsValidSkill(-1));
    EXPECT_FALSE(IsValidSkill(56));

    EXPECT_EQ(kItemTypeCount, 16);
    EXPECT_EQ(static_cast<int>(EItemType::LightOrb), 11);
    EXPECT_TRUE(IsValidItemType(0));
    EXPECT_TRUE(IsValidItemType(15));
    EXPECT_FALSE(IsValidItemType(-1));
    EXPECT_FALSE(IsValidItemType(16));
}

// Copies must be deep: changing a level or a skill in the copy leaves the source as it was, so a
// record can be handed on without tying it to the live board.
TEST(SaveRecordTest, BoardRecordsCompareByValue)
{
    MonsterSaveData area;
    area.m_MonsterIndexList = {0, -1};
    area.m_MonsterLevelList = {3, -1};
    MonsterSaveData copy = area;
    EXPECT_EQ(copy, area);
    copy.m_MonsterLevelList[0] = 4;
    EXPECT_NE(copy, area) << "a copy is independent of the record it came from";

    MonsterSkillSaveData skills;
    skills.m_MonsterList.resize(BoardLimits::kSlotsPerArea);
    MonsterSkillSaveData skillsCopy = skills;
    skillsCopy.m_MonsterList[0].SetSkillList({ESkill::Claw});
    EXPECT_EQ(skills.m_MonsterList[0].m_Skill[0], ESkill::None);
}

}  // namespace
}  // namespace wyrm
