/*
 * Checks the loading of the upgrade rows from the JSON config, first with the shipped assets and
 * then with small faulty files written to a temporary folder. Load returns the table and adds its
 * complaints to a list of texts, so the tests look at both. Rows are known by their position:
 * spawn level, spawn rate, double spawn. Even a broken file must yield the full number of rows,
 * with fallbacks in place of the bad ones.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "economy/UpgradeRowTable.h"
#include "support/GameHarness.h"

namespace wyrm
{
namespace
{
// Looks for a part of a line, so a case can name the field and the reason without repeating the
// rest of the message.
bool HasError(const std::vector<std::string>& errors, const std::string& part)
{
    return std::any_of(errors.begin(), errors.end(),
                       [&](const std::string& line)
                       { return line.find(part) != std::string::npos; });
}

// Uses the notation's number as a power of 1000, so 1.5 with K gives 1.5 x 1000^1 = 1500. This
// holds only while the enumerators count up by one from None = 0, each step standing for a factor
// of 1000.
float Coins(const BigNumberValue& amount)
{
    return amount.value * std::pow(1000.0f, static_cast<float>(amount.notation));
}

TEST(UpgradeRowTableTest, ShippedRowsFitANewGameAndShowTheRealEffects)
{
    std::vector<std::string> errors;
    const UpgradeRowTable table = UpgradeRowTable::Load(WYRM_SOURCE_ASSETS_DIR, errors);
    ASSERT_TRUE(errors.empty()) << errors.front();
    // An ASSERT, because the code below indexes rows 0 to 2 and must not run on a shorter list.
    ASSERT_EQ(table.m_Rows.size(), UpgradeRowTable::kRowCount);

    // A new game starts with 10 K coins: five purchases of any one row (the dearest way to make
    // five) must fit.
    constexpr float kNewGameCoins = 10000.0f;
    // Each purchase raises the price of its own row, so five in the same row cost base x (1 + r +
    // r^2 + r^3 + r^4). At r = 1.07 that is about 5.75 x base, so a base price above roughly 1738
    // would fail here.
    for (const UpgradeRowTable::Row& row : table.m_Rows)
    {
        SCOPED_TRACE(row.m_UpgradeName);
        float five = 0.0f;
        for (int bought = 0; bought < 5; ++bought)
        {
            five += Coins(row.m_BasePrice) *
                    std::pow(1.07f + row.m_UpgradeRateOfChangeAdd, static_cast<float>(bought));
        }
        EXPECT_LE(five, kNewGameCoins);
    }

    const UpgradeRowTable::Row& spawnLevel = table.m_Rows[0];
    EXPECT_TRUE(spawnLevel.m_IsSpawnLevel);
    // The row replaces XXX with a level number when it is shown, so a shipped text without the
    // mark could not tell the player the level.
    EXPECT_NE(spawnLevel.m_UpgradeName.find("XXX"), std::string::npos);
    EXPECT_NE(spawnLevel.m_UpgradeDescription.find("XXX"), std::string::npos);
    EXPECT_EQ(spawnLevel.m_StatSuffix, "%");

    // What the rows show must be what the upgrades do: -0.1 s and +0.2 % per level.
    const UpgradeRowTable::Row& spawnRate = table.m_Rows[1];
    EXPECT_FALSE(spawnRate.m_IsSpawnLevel);
    EXPECT_TRUE(spawnRate.m_IsMinus);
    EXPECT_FLOAT_EQ(spawnRate.m_StartingStat, 10.0f);
    EXPECT_FLOAT_EQ(spawnRate.m_StatChangePerLevel, 0.1f);
    const UpgradeRowTable::Row& doubleSpawn = table.m_Rows[2];
    EXPECT_FALSE(doubleSpawn.m_IsMinus);
    EXPECT_FLOAT_EQ(doubleSpawn.m_StartingStat, 0.0f);
    EXPECT_FLOAT_EQ(doubleSpawn.m_StatChangePerLevel, 0.2f);
    EXPECT_EQ(doubleSpawn.m_StatSuffix, "%");
}

TEST(UpgradeRowTableTest, FaultyRowsAreReportedAndKeepTheirFallback)
{
    const std::string good =
        R"({"upgrade": "SpawnLevel", "name": "Spawn Level XXX", "description": "Level XXX",
            "basePrice": 1500, "startingStat": 0, "statChangePerLevel": 5, "isMinus": false,
            "statSuffix": "%", "rateOfChangeAdd": 0})";
    struct Case
    {
        const char* name;
        std::string rows;
        const char* error;
        bool firstRowKept;
    };
    // The second case shows that a row is accepted only in its own place: a SpawnRate entry at
    // index 0 is reported, not moved to index 1. The first case shows that missing rows do not
    // cost the sound one.
    const std::vector<Case> cases = {
        {"a sound row is kept, the missing ones reported", "[" + good + "]",
         "rows: expected 3 rows", true},
        {"a row in the wrong place", R"([{"upgrade": "SpawnRate"}])",
         "rows[0].upgrade: expected SpawnLevel", false},
        {"a price of nothing",
         "[" + std::string(R"({"upgrade": "SpawnLevel", "name": "A",
            "description": "B", "basePrice": 0, "startingStat": 0, "statChangePerLevel": 5,
            "isMinus": false, "statSuffix": "%", "rateOfChangeAdd": 0})") +
             "]",
         "rows[0].basePrice: expected a number", false},
        {"not a list", R"({"a": 1})", "rows: expected a list", false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const std::filesystem::path assets = GameHarness::MakeTempFolder();
        std::filesystem::create_directories(assets / "config");
        // The temporary stream is closed at the end of this statement, so the text is on disk
        // before Load reads it.
        std::ofstream(assets / UpgradeRowTable::kFile) << R"({"rows": )" + c.rows + "}";
        std::vector<std::string> errors;
        const UpgradeRowTable table = UpgradeRowTable::Load(assets, errors);
        // Removed before the checks, so a failing ASSERT cannot leave the folder behind.
        std::filesystem::remove_all(assets);
        EXPECT_TRUE(HasError(errors, c.error));
        ASSERT_EQ(table.m_Rows.size(), UpgradeRowTable::kRowCount);
        EXPECT_TRUE(table.m_Rows[0].m_IsSpawnLevel);
        // A fallback row carries its upgrade key as its name, which tells it apart from a row read
        // from the file.
        EXPECT_EQ(table.m_Rows[0].m_UpgradeName, c.firstRowKept ? "Spawn Level XXX" : "SpawnLevel");
        if (c.firstRowKept)
        {
            // The file says 1500, and loading brings it into the notation used for display, 1.5 K.
            EXPECT_EQ(table.m_Rows[0].m_BasePrice.notation, ENumberNotation::K);
            EXPECT_FLOAT_EQ(table.m_Rows[0].m_BasePrice.value, 1.5f);
        }
        EXPECT_EQ(table.m_Rows[2].m_UpgradeName, "DoubleSpawn");
    }
}

}  // namespace
}  // namespace wyrm
