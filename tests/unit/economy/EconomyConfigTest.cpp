/*
 * Checks the idle-mode economy values that SceneConfig::Load returns in m_IdleMode, along with the
 * messages it adds to the errors vector. One test loads the source assets and pins the tuning
 * numbers, the shape of the rank table and the ranks that bring unlocks. The other damages one
 * field at a time in a temporary copy of the config folder, then expects an error line for that
 * field and a usable fallback in the returned values.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "economy/CGameMode.h"
#include "scene/SceneConfig.h"
#include "support/GameHarness.h"

namespace wyrm
{
namespace
{
std::filesystem::path EconomyFile(const std::filesystem::path& assets)
{
    return assets / SceneConfig::kEconomyFile;
}

TEST(EconomyConfig, TheShippedTuningKeepsTheGameDefaultsAndASmoothRankCurve)
{
    std::vector<std::string> errors;
    const SceneConfig::IdleModeValues mode =
        SceneConfig::Load(WYRM_SOURCE_ASSETS_DIR, false, errors).m_IdleMode;
    EXPECT_TRUE(errors.empty());
    EXPECT_TRUE(mode.m_UpgradeIsUniversal);
    EXPECT_EQ(mode.m_BaseSpawnTime, 10.0f);
    EXPECT_EQ(mode.m_UpgradeSpawnLevelPercent, 5);
    EXPECT_EQ(mode.m_UpgradeRateOfChange, 1.07f);
    EXPECT_EQ(mode.m_CoinValueEachLevel, 18.0f);
    EXPECT_EQ(mode.m_TimePerBattleEnergy, 300);
    EXPECT_EQ(mode.m_PowerupSpawnTimerMax, 30.0f);
    EXPECT_EQ(mode.m_AtkPowerScaling, 2.0f);

    // Every rank below the last asks the table; a few wins first, more later, never fewer.
    const std::vector<int>& wins = mode.m_RankUpWinAmountRequired;
    // An ASSERT, because front() and the index below need a table of full length.
    ASSERT_EQ(wins.size(), static_cast<std::size_t>(CGameMode::kMaxRank));
    EXPECT_EQ(wins.front(), 1);
    EXPECT_TRUE(std::is_sorted(wins.begin(), wins.end()));
    // Entry i belongs to rank i + 1, so with 50 ranks this is entry 48, rank 49, the last rank
    // that can still move up.
    EXPECT_GE(wins[CGameMode::kMaxRank - 2], 30);
    for (std::size_t rank = 1; rank < wins.size(); ++rank)
    {
        // Together with the sort check this bounds a step to 0, 1 or 2 wins; going from 3 wins to
        // 6 would fail.
        EXPECT_LE(wins[rank] - wins[rank - 1], 2) << "rank " << rank + 1;
    }

    // The rewards name the unlocks where the ranks bring them.
    const std::vector<ERankUpRewardType>& rewards = mode.m_RankUpRewardList;
    ASSERT_EQ(rewards.size(), static_cast<std::size_t>(CGameMode::kMaxRank - 1));
    // Rank 1 is where play starts and earns no reward, so the list begins at rank 2: rank 2 reads
    // entry 0 and rank 40 reads entry 38.
    const auto rewardOf = [&](int rank) { return rewards[rank - 2]; };
    for (const int rank : {2, 5, 11})
    {
        EXPECT_EQ(rewardOf(rank), ERankUpRewardType::UnlockNewElement) << rank;
    }
    for (const int rank : {6, 21, 40})
    {
        EXPECT_EQ(rewardOf(rank), ERankUpRewardType::UnlockNewArea) << rank;
    }
    // None is a name the loader accepts, so an error-free load alone does not rule it out.
    EXPECT_EQ(std::count(rewards.begin(), rewards.end(), ERankUpRewardType::None), 0);
}

TEST(EconomyConfig, EachFaultNamesTheFileAndTheFieldAndKeepsTheDefault)
{
    struct Case
    {
        std::string name;
        std::function<void(nlohmann::json&)> edit;
        std::string expected;
        std::function<bool(const SceneConfig::IdleModeValues&)> fallback;
    };
    // A bad number falls back to its default, while a bad table is dropped whole: a single 0 at
    // index 7 leaves an empty vector, not 49 good entries.
    const std::vector<Case> cases = {
        {"spawn time below the floor", [](nlohmann::json& j) { j["baseSpawnTime"] = 0.2; },
         "baseSpawnTime: expected a number in [0.5, 3600.0]",
         [](const auto& m) { return m.m_BaseSpawnTime == 10.0f; }},
        {"percent of 0", [](nlohmann::json& j) { j["upgradeSpawnLevelPercent"] = 0; },
         "upgradeSpawnLevelPercent: expected a whole number in [1, 100]",
         [](const auto& m) { return m.m_UpgradeSpawnLevelPercent == 5; }},
        {"a short rank table", [](nlohmann::json& j) { j["rankUpWinAmountRequired"].erase(3); },
         "rankUpWinAmountRequired: expected 50 entries",
         [](const auto& m) { return m.m_RankUpWinAmountRequired.empty(); }},
        {"a rank needing no wins", [](nlohmann::json& j) { j["rankUpWinAmountRequired"][7] = 0; },
         "rankUpWinAmountRequired[7]: expected a whole number in [1, 100000]",
         [](const auto& m) { return m.m_RankUpWinAmountRequired.empty(); }},
        {"an unknown reward", [](nlohmann::json& j) { j["rankUpRewardList"][4] = "Pony"; },
         "rankUpRewardList[4]: expected one of None, UnlockNewElement, UnlockNewArea, Gold, "
         "Gem, Treasure, RareTreasure",
         [](const auto& m) { return m.m_RankUpRewardList.empty(); }},
        {"a missing switch", [](nlohmann::json& j) { j.erase("isEnergyShared"); },
         "isEnergyShared: missing", [](const auto& m) { return !m.m_IsEnergyShared; }},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const std::filesystem::path assets = GameHarness::MakeTempFolder();
        // The plain copy takes the files directly inside config and does not descend into
        // subfolders. A new folder per case keeps one edit from reaching the next.
        std::filesystem::copy(std::filesystem::path(WYRM_SOURCE_ASSETS_DIR) / "config",
                              assets / "config");
        nlohmann::json document = nlohmann::json::parse(std::ifstream(EconomyFile(assets)));
        c.edit(document);
        // The temporary stream closes at the end of this statement, so the edited text is on disk
        // before Load reads it.
        std::ofstream(EconomyFile(assets), std::ios::trunc) << document.dump(4);

        std::vector<std::string> errors;
        const SceneConfig config = SceneConfig::Load(assets, false, errors);
        const std::string line = EconomyFile(assets).string() + ": " + c.expected;
        // The whole line must match exactly once, path included; other error lines would not fail
        // this check.
        EXPECT_EQ(std::count(errors.begin(), errors.end(), line), 1)
            << testing::PrintToString(errors);
        EXPECT_TRUE(c.fallback(config.m_IdleMode));
        std::filesystem::remove_all(assets);
    }
}

}  // namespace
}  // namespace wyrm
