/*
 * Checks how the item table is read from JSON and turned into a bonus per upgrade level. Two tests
 * read the assets of the source tree; the other two write their own JSON into a temporary folder
 * through LoadText. Load puts problems into m_Errors as text and still returns an asset, so the
 * tests look at both the messages and the values that faulty entries fall back to.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <limits>
#include <string>
#include <vector>

#include "support/GameHarness.h"
#include "treasure/CrateImageAsset.h"

namespace wyrm
{
namespace
{
bool HasError(const std::vector<std::string>& errors, const std::string& part)
{
    return std::any_of(errors.begin(), errors.end(),
                       [&](const std::string& line)
                       { return line.find(part) != std::string::npos; });
}

class CrateImageAssetTest : public ::testing::Test
{
protected:
    // m_Assets stays empty in the tests that load the source assets, so the source folder is never
    // deleted here.
    void TearDown() override
    {
        if (!m_Assets.empty())
        {
            std::filesystem::remove_all(m_Assets);
        }
    }

    // Each call overwrites m_Assets, so a test that calls this more than once must delete the
    // earlier folders itself.
    CrateImageAsset LoadText(const std::string& text)
    {
        m_Assets = GameHarness::MakeTempFolder();
        // An ofstream creates the file but not its parent folder. The unnamed stream below closes
        // at the end of its statement, so the text is written out before Load runs.
        std::filesystem::create_directories(m_Assets / "config");
        std::ofstream(m_Assets / CrateImageAsset::kFile) << text;
        return CrateImageAsset::Load(m_Assets, m_Errors);
    }

    std::filesystem::path m_Assets;
    std::vector<std::string> m_Errors;
};

TEST_F(CrateImageAssetTest, ShippedTableGivesEachKindItsBonusPerLevel)
{
    struct Case
    {
        EItemType kind;
        int percent;
    };
    const std::vector<Case> cases = {
        {EItemType::HealthStone, 10}, {EItemType::PowerStone, 10}, {EItemType::MagicStone, 10},
        {EItemType::SpiritStone, 10}, {EItemType::ArmorStone, 10}, {EItemType::SpeedStone, 10},
        {EItemType::FireOrb, 10},     {EItemType::EarthOrb, 10},   {EItemType::WaterOrb, 10},
        {EItemType::AirOrb, 10},      {EItemType::LightOrb, 10},   {EItemType::DarkOrb, 10},
        {EItemType::GoldenCharm, 10}, {EItemType::LuckyCharm, 1},  {EItemType::GrowthCharm, 5},
    };
    // None has no row, hence the minus one; a new kind fails here until it gets a row above.
    ASSERT_EQ(cases.size(), static_cast<std::size_t>(kItemTypeCount - 1));
    const CrateImageAsset asset = CrateImageAsset::Load(WYRM_SOURCE_ASSETS_DIR, m_Errors);
    // The message is evaluated only on failure, so front() is not called on an empty list.
    EXPECT_TRUE(m_Errors.empty()) << m_Errors.front();
    for (const Case& c : cases)
    {
        SCOPED_TRACE(CrateImageAsset::ItemTypeName(c.kind));
        const auto index = static_cast<std::size_t>(c.kind);
        EXPECT_EQ(asset.m_ItemUpgradePercentAmount[index], c.percent);
        EXPECT_EQ(asset.m_ItemUpgradeSuffix[index], "%");
        EXPECT_FALSE(asset.m_ItemNameList[index].empty());
        EXPECT_NE(asset.m_ItemDescriptionList[index].find("XXX"), std::string::npos);
        for (const int level : {0, 1, 3, 12})
        {
            SCOPED_TRACE(level);
            // For GrowthCharm at level 3 this gives 0.05 * 3 = 0.15, while the percent call gives
            // 5 * 3 = 15.
            const float fraction = static_cast<float>(c.percent) * 0.01f;
            EXPECT_FLOAT_EQ(asset.GetUpgradeAmountFloat(c.kind, level),
                            fraction * static_cast<float>(level));
            EXPECT_EQ(asset.GetUpgradeAmountPercent(c.kind, level), c.percent * level);
        }
    }
}

TEST_F(CrateImageAssetTest, NoItemAndBadArgumentsGiveNoBonus)
{
    const CrateImageAsset asset = CrateImageAsset::Load(WYRM_SOURCE_ASSETS_DIR, m_Errors);
    struct Case
    {
        const char* name;
        EItemType kind;
        int level;
        int percent;
    };
    // The bad kinds lie on both sides of the table's index range. In the last row 10 percent times
    // INT32_MAX does not fit an int, so the result has to stop at the int maximum instead of
    // wrapping.
    const std::vector<Case> cases = {
        {"no item", EItemType::None, 5, 0},
        {"a kind outside the table", static_cast<EItemType>(99), 5, 0},
        {"a negative kind", static_cast<EItemType>(-1), 5, 0},
        {"a negative level", EItemType::HealthStone, -4, 0},
        {"a level past the int range's percent", EItemType::HealthStone, INT32_MAX,
         std::numeric_limits<int>::max()},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(asset.GetUpgradeAmountPercent(c.kind, c.level), c.percent);
        if (c.percent == 0)
        {
            EXPECT_EQ(asset.GetUpgradeAmountFloat(c.kind, c.level), 0.0f);
        }
    }
    EXPECT_STREQ(CrateImageAsset::ItemTypeName(static_cast<EItemType>(99)), "None");
}

TEST_F(CrateImageAssetTest, FaultyEntriesAreReportedAndGiveNoBonus)
{
    const CrateImageAsset asset = LoadText(R"({"items": {
        "HealthStone": {"name": "Health Stone", "description": "HP +XXX", "suffix": "%",
                        "percentPerLevel": 10},
        "PowerStone": {"name": "Power Stone", "description": "Str +XXX", "suffix": "%",
                       "percentPerLevel": 5000},
        "MagicStone": {"name": "", "description": "Magic +XXX", "suffix": "%",
                       "percentPerLevel": 10},
        "SpiritStone": {"name": "Spirit Stone", "suffix": "%", "percentPerLevel": 10}
    }})");
    // Index 1 is HealthStone, the one complete entry, which must load in spite of its faulty
    // neighbours.
    EXPECT_EQ(asset.m_ItemUpgradePercentAmount[1], 10);
    EXPECT_EQ(asset.m_ItemNameList[1], "Health Stone");
    for (const EItemType kind : {EItemType::PowerStone, EItemType::MagicStone,
                                 EItemType::SpiritStone, EItemType::GrowthCharm})
    {
        SCOPED_TRACE(CrateImageAsset::ItemTypeName(kind));
        // One bad field costs an entry both its bonus and its name: PowerStone has a name in the
        // JSON, yet the type name is expected, just as for GrowthCharm, which is absent.
        EXPECT_EQ(asset.GetUpgradeAmountPercent(kind, 3), 0);
        EXPECT_EQ(asset.m_ItemNameList[static_cast<std::size_t>(kind)],
                  CrateImageAsset::ItemTypeName(kind));
    }
    EXPECT_TRUE(HasError(m_Errors, "items.PowerStone.percentPerLevel: expected a whole number"));
    EXPECT_TRUE(HasError(m_Errors, "items.MagicStone.name: is empty"));
    EXPECT_TRUE(HasError(m_Errors, "items.SpiritStone.description: missing"));
    EXPECT_TRUE(HasError(m_Errors, "items.GrowthCharm.name: missing"));
}

TEST_F(CrateImageAssetTest, MissingOrBrokenFileIsReportedOnce)
{
    struct Case
    {
        const char* name;
        const char* text;
        const char* error;
    };
    const std::vector<Case> cases = {
        {"not JSON", "{", "not a JSON object"},
        {"no item list", R"({"crates": {}})", "items: missing"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Lines from the case before would spoil the count below.
        m_Errors.clear();
        const CrateImageAsset asset = LoadText(c.text);
        // A missing item list must give one line, not a further one for each kind.
        EXPECT_EQ(m_Errors.size(), 1u);
        EXPECT_TRUE(HasError(m_Errors, c.error));
        EXPECT_EQ(asset.GetUpgradeAmountPercent(EItemType::GoldenCharm, 4), 0);
        // TearDown only knows the last folder; for one already deleted, remove_all does nothing.
        std::filesystem::remove_all(m_Assets);
    }
}

}  // namespace
}  // namespace wyrm
