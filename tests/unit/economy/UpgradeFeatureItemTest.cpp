/*
 * Checks how one upgrade row turns a stored level into the price, labels and buy state it shows.
 * UpgradeRowScene wipes the class-wide state, builds an engine with a game mode and a hand-wired
 * row, then fills the row's fields for one of three row kinds and calls Init. Each test then
 * drives the row through EvaluateUI with a level and reads back the labels, the price and the
 * captured log. The table-driven tests that evaluate a row build a new scene for each case,
 * because the log capture and the class-wide state are shared by the whole process.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "economy/CGameMode.h"
#include "economy/UpgradeFeatureItem.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Text.h"
#include "scene/GameBoot.h"

namespace wyrm
{
namespace
{
constexpr float kRate = 1.07f;

// The price the rules give for n bought levels: base x r^n (r as the game holds it, a float).
float ExpectedPrice(float base, int bought)
{
    // The power is taken in double, but from the float rate, so the rounding already in 1.07f
    // grows with the level here just as it does for a rate held as a float.
    return base * static_cast<float>(std::pow(static_cast<double>(kRate), bought));
}

// One upgrade row with its labels and buy button, and the idle mode it reads P and r from.
class UpgradeRowScene
{
    // Members are built in the order they are declared, so this one resets the class-wide state
    // before m_Engine below is constructed. Moving it below m_Engine would reset the state under a
    // living engine.
    struct FreshStatics
    {
        FreshStatics() { GameBoot::ResetAllStatics(); }
    } m_Fresh;

public:
    UpgradeRowScene()
    {
        // Several tests ask whether a line was or was not logged. The spawn-level cases expect
        // "Extra cost here" at level 19 and its absence at level 20, so each new scene has to
        // start with an empty capture.
        Log::StartCapture();
        Scene& scene = m_Engine.GetScene();
        m_Mode = &scene.CreateObject("GameMode").AddComponent<CGameMode>();
        m_Mode->SetEnabled(false);
        GameObject& row = scene.CreateObject("Row");
        m_Row = &row.AddComponent<UpgradeFeatureItem>();
        // No screen builder runs here, so each label pointer of the row is wired by hand, and this
        // must be done before Init and EvaluateUI use them.
        m_Row->m_UpgradeName = &LabelOn(row, "Name");
        m_Row->m_UpgradeDescription = &LabelOn(row, "Description");
        m_Row->m_PreChangeStat = &LabelOn(row, "Pre");
        m_Row->m_PostChangeStat = &LabelOn(row, "Post");
        m_Row->m_PriceText = &LabelOn(row, "Price");
        m_Row->m_LevelText = &LabelOn(row, "Level");
        GameObject& buy = scene.CreateObject("Buy", &row);
        buy.AddComponent<Panel>();
        m_Row->m_BuyButton = &buy.AddComponent<Button>();
    }

    // The spawn-level row as the game authors it.
    UpgradeFeatureItem& SpawnLevelRow(float basePrice)
    {
        // XXX in both terms marks where the row puts a level number: the current spawn level in
        // the title and the next one in the description. All fields are set before Init, which
        // gets no screen because these tests never press the buy button.
        m_Row->m_IsSpawnLevel = true;
        m_Row->m_BasePrice = {ENumberNotation::None, basePrice};
        m_Row->m_UpgradeName->SetTerm("Spawn Level XXX");
        m_Row->m_UpgradeDescription->SetTerm("Hatch at level XXX");
        m_Row->Init(nullptr, 0);
        return *m_Row;
    }

    // The spawn-rate row: 10 s less 0.1 s per level, stopping at `maxLevel`.
    UpgradeFeatureItem& SpawnRateRow(int maxLevel)
    {
        // Level n shows 10 - 0.1 x n seconds: level 94 gives 0.6s and level 95 gives 0.5s.
        // m_IsMinus makes the change count downwards although m_StatChangePerLevel is positive.
        m_Row->m_BasePrice = {ENumberNotation::None, 100.0f};
        m_Row->m_StartingStat = 10.0f;
        m_Row->m_StatChangePerLevel = 0.1f;
        m_Row->m_IsMinus = true;
        m_Row->m_StatSuffix = "s";
        m_Row->m_MaxLevel = maxLevel;
        m_Row->Init(nullptr, 1);
        return *m_Row;
    }

    // Sets nothing but the base price, so the price follows base x r^n without a spawn-level
    // surcharge, and no maximum level is set by the test.
    UpgradeFeatureItem& PlainRow(float basePrice)
    {
        m_Row->m_BasePrice = {ENumberNotation::None, basePrice};
        m_Row->Init(nullptr, 2);
        return *m_Row;
    }

    static std::string Shown(const Text* label) { return label->DisplayText(); }

    // The two pointers below refer to components in this engine's scene, so they are valid only as
    // long as this object lives.
    Engine m_Engine;
    CGameMode* m_Mode = nullptr;
    UpgradeFeatureItem* m_Row = nullptr;

private:
    Text& LabelOn(GameObject& row, const std::string& name)
    {
        return m_Engine.GetScene().CreateObject(name, &row).AddComponent<Text>();
    }
};

// With a base of 100, level 34 costs about 997.8 and shows as 998, while level 35 costs about
// 1067.7, moves to the K notation as 1.068 and shows as 1.1K. The pair of cases pins both the
// switch of notation and the change from whole numbers to one decimal.
TEST(UpgradeFeatureItemTest, PricesGrowBySevenPercentAndPassOneThousandAfterLevel34)
{
    struct Case
    {
        const char* name;
        int level;
        ENumberNotation notation;
        float value;
        const char* text;
    };
    const std::vector<Case> cases = {
        {"first level costs the base", 0, ENumberNotation::None, 100.0f, "100"},
        {"second", 1, ENumberNotation::None, ExpectedPrice(100.0f, 1), "107"},
        {"third", 2, ENumberNotation::None, ExpectedPrice(100.0f, 2), "114"},
        {"just under 1 K", 34, ENumberNotation::None, ExpectedPrice(100.0f, 34), "998"},
        {"just over 1 K", 35, ENumberNotation::K, ExpectedPrice(100.0f, 35) / 1000.0f, "1.1K"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        UpgradeRowScene scene;
        UpgradeFeatureItem& row = scene.PlainRow(100.0f);
        row.EvaluateUI(c.level);
        EXPECT_EQ(row.GetPrice().notation, c.notation);
        // The tolerance is relative, one part in 100,000, so it stays equally strict for a value
        // of 998 and for one of 1.07 after the change of notation.
        EXPECT_NEAR(row.GetPrice().value, c.value, c.value * 1e-5f);
        EXPECT_EQ(UpgradeRowScene::Shown(row.m_PriceText), c.text);
        EXPECT_EQ(UpgradeRowScene::Shown(row.m_LevelText), "LV " + std::to_string(c.level));
        EXPECT_TRUE(row.CanBuy());
    }
}

// At 5 percent a spawn level spans 20 bought levels, so level 39 lies in spawn level 2 at its 20th
// and last step. Its factor is 3 for the step up times 1 + (2 - 1) x 2.5 = 3.5, which makes 10.5.
// On that last step the two stat labels switch from percentages to the old and new spawn level.
TEST(UpgradeFeatureItemTest, SpawnLevelRowAtFivePercentNamesItsLevelAndPricesTheStepUp)
{
    struct Case
    {
        const char* name;
        int level;
        const char* title;
        const char* description;
        const char* before;
        const char* after;
        // Price factor on top of base x r^level: x3 for the step up, x(1 + (S - 1) x 2.5).
        float factor;
        bool extraCost;
    };
    const std::vector<Case> cases = {
        {"new game", 0, "Spawn Level 1", "Hatch at level 2", "0.0%", "5.0%", 1.0f, false},
        {"one before the step", 18, "Spawn Level 1", "Hatch at level 2", "90.0%", "95.0%", 1.0f,
         false},
        {"the step up", 19, "Spawn Level 1", "Hatch at level 2", "LV 1", "LV 2", 3.0f, true},
        {"spawn level 2 starts over", 20, "Spawn Level 2", "Hatch at level 3", "0.0%", "5.0%", 3.5f,
         false},
        {"the second step up", 39, "Spawn Level 2", "Hatch at level 3", "LV 2", "LV 3", 10.5f,
         true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        UpgradeRowScene scene;
        UpgradeFeatureItem& row = scene.SpawnLevelRow(100.0f);
        row.EvaluateUI(c.level);
        EXPECT_EQ(UpgradeRowScene::Shown(row.m_UpgradeName), c.title);
        EXPECT_EQ(UpgradeRowScene::Shown(row.m_UpgradeDescription), c.description);
        EXPECT_EQ(UpgradeRowScene::Shown(row.m_PreChangeStat), c.before);
        EXPECT_EQ(UpgradeRowScene::Shown(row.m_PostChangeStat), c.after);
        BigNumberValue expected{ENumberNotation::None, ExpectedPrice(100.0f, c.level) * c.factor};
        // Scaling by 1 leaves the amount alone but brings it into the notation the row uses. At
        // level 19 the plain amount is about 1085, which becomes 1.085 K, and only then can
        // notation and value be compared separately.
        BigNumberValue::Scale(expected, 1.0f);
        EXPECT_EQ(row.GetPrice().notation, expected.notation);
        EXPECT_NEAR(row.GetPrice().value, expected.value, expected.value * 1e-5f);
        EXPECT_EQ(Log::HasLine("Extra cost here"), c.extraCost);
        EXPECT_TRUE(Log::HasLineStartingWith("monsterSpawnLevel "));
    }
}

// The count is 100 / percent rounded to the nearest whole number, with halves going to the even
// neighbour. Rounding halves up would give 13 for 8 % and 3 for 40 %, which would shift each later
// spawn level. A percent outside 1 to 100 gives 0, meaning that there are no steps, and this also
// covers the division by zero.
TEST(UpgradeFeatureItemTest, ScreenCountsLevelsPerSpawnLevelByRoundingHalvesToEven)
{
    struct Case
    {
        const char* name;
        int percent;
        int levels;
    };
    const std::vector<Case> cases = {
        {"5 %", 5, 20},
        {"6 % rounds 16.7 up", 6, 17},
        {"8 % halves 12.5 to 12", 8, 12},
        {"40 % halves 2.5 to 2", 40, 2},
        {"100 %", 100, 1},
        {"0 % is no step", 0, 0},
        {"above 100 % is no step", 101, 0},
        {"negative", -5, 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(UpgradeFeatureItem::LevelsPerSpawnLevel(c.percent), c.levels);
    }
}

TEST(UpgradeFeatureItemTest, SpawnLevelRowWithoutAValidPercentStaysAtSpawnLevelOne)
{
    UpgradeRowScene scene;
    // Set before the row is evaluated. With the usual 5 percent, level 19 would be the step up at
    // three times the price; with 0 the price must stay at the plain 361.65 or so, which is still
    // below 1 K and can be compared directly.
    scene.m_Mode->m_UpgradeSpawnLevelPercent = 0;
    UpgradeFeatureItem& row = scene.SpawnLevelRow(100.0f);
    row.EvaluateUI(19);
    EXPECT_FALSE(Log::HasLine("Extra cost here"));
    EXPECT_NEAR(row.GetPrice().value, ExpectedPrice(100.0f, 19), 0.01f);
    EXPECT_TRUE(row.CanBuy());
}

// The maximum level caps the level used for the stat. Without the cap, level 400 would show 10 -
// 40 = -30 seconds instead of 0.5s.
TEST(UpgradeFeatureItemTest, SpawnRateRowStopsAtTheSpawnTimeFloor)
{
    struct Case
    {
        const char* name;
        int level;
        const char* before;
        const char* after;
        const char* price;
        bool canBuy;
    };
    const std::vector<Case> cases = {
        {"new game", 0, "10.0s", "9.9s", "100", true},
        {"the last purchase", 94, "0.6s", "0.5s", nullptr, true},
        {"at the floor", 95, "0.5s", "MAX", "MAX", false},
        {"a save beyond the floor", 400, "0.5s", "MAX", "MAX", false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        UpgradeRowScene scene;
        UpgradeFeatureItem& row = scene.SpawnRateRow(95);
        row.EvaluateUI(c.level);
        EXPECT_EQ(UpgradeRowScene::Shown(row.m_PreChangeStat), c.before);
        EXPECT_EQ(UpgradeRowScene::Shown(row.m_PostChangeStat), c.after);
        // A null price means the case makes no claim about the price text; level 94 is there for
        // its stats and for still being on sale.
        if (c.price != nullptr)
        {
            EXPECT_EQ(UpgradeRowScene::Shown(row.m_PriceText), c.price);
        }
        EXPECT_EQ(row.CanBuy(), c.canBuy);
        EXPECT_EQ(row.IsAtMaxLevel(), !c.canBuy);
        EXPECT_EQ(row.m_BuyButton->Interactable(), c.canBuy);
    }
}

// A price that can no longer be held must end as a refusal: the row shows MAX, disables the button
// and logs the level. The largest int also checks that looking one level ahead does not overflow.
TEST(UpgradeFeatureItemTest, PriceBeyondTheLargestCoinAmountIsRefusedNotLoopedOn)
{
    struct Case
    {
        const char* name;
        int level;
    };
    // 1.07^n leaves the float range near n = 1310; int's end must not wrap to a cheap level.
    const std::vector<Case> cases = {
        {"float range passed", 1400}, {"far beyond", 1000000}, {"the int range's end", INT32_MAX}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        UpgradeRowScene scene;
        UpgradeFeatureItem& row = scene.PlainRow(100.0f);
        row.EvaluateUI(c.level);
        EXPECT_TRUE(row.IsPriceRefused());
        EXPECT_FALSE(row.CanBuy());
        EXPECT_FALSE(row.m_BuyButton->Interactable());
        EXPECT_EQ(UpgradeRowScene::Shown(row.m_PriceText), "MAX");
        EXPECT_TRUE(Log::HasLineStartingWith("Upgrade price refused: level "));
    }
    UpgradeRowScene scene;
    UpgradeFeatureItem& row = scene.PlainRow(100.0f);
    // 100 x 1.07^1200 is about 1.8e37, below the float limit of about 3.4e38, so the refusal must
    // not start this early.
    row.EvaluateUI(1200);  // still a number: priced and sold
    EXPECT_FALSE(row.IsPriceRefused());
    EXPECT_TRUE(row.CanBuy());
}

// A negative level is treated as 0. Used as it is, -7 would give a price of about 62 instead of
// the base of 100 and a negative percentage.
TEST(UpgradeFeatureItemTest, NegativeStoredLevelReadsAsNone)
{
    UpgradeRowScene scene;
    UpgradeFeatureItem& row = scene.SpawnLevelRow(100.0f);
    row.EvaluateUI(-7);
    EXPECT_EQ(UpgradeRowScene::Shown(row.m_UpgradeName), "Spawn Level 1");
    EXPECT_EQ(UpgradeRowScene::Shown(row.m_PreChangeStat), "0.0%");
    EXPECT_FLOAT_EQ(row.GetPrice().value, 100.0f);
}

}  // namespace
}  // namespace wyrm
