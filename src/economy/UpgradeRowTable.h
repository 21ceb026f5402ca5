#pragma once

#include <cstddef>
#include <filesystem>
#include <iterator>
#include <string>
#include <vector>

#include "data/BigNumberValue.h"

namespace wyrm
{

// The rows of the upgrade screen as authored in assets/config/upgrades.json, in upgrade-kind
// order (spawn level, spawn rate, double spawn): what a row is called, how it describes its
// effect before and after the next level, and what its first level costs. Texts are terms of
// the localisation table; "XXX" in them is replaced by the row's figure.
struct UpgradeRowTable
{
    static constexpr const char* kFile = "config/upgrades.json";
    // The code names that mark each row's place, so a moved row cannot take another's values.
    static constexpr const char* kRowNames[] = {"SpawnLevel", "SpawnRate", "DoubleSpawn"};
    static constexpr std::size_t kRowCount = std::size(kRowNames);

    struct Row
    {
        std::string m_UpgradeName;
        std::string m_UpgradeDescription;
        BigNumberValue m_BasePrice{ENumberNotation::None, 100.0f};
        float m_StartingStat = 0.0f;
        float m_StatChangePerLevel = 0.5f;
        bool m_IsMinus = false;
        std::string m_StatSuffix = "%";
        bool m_IsSpawnLevel = false;
        float m_UpgradeRateOfChangeAdd = 0.0f;
    };

    // Always kRowCount rows; a faulty row keeps these defaults and its code name as its name.
    std::vector<Row> m_Rows;

    // Reads the table; each fault adds "<file>: <field>: <problem>" to `errors`.
    static UpgradeRowTable Load(const std::filesystem::path& assetsFolder,
                                std::vector<std::string>& errors);
    // The rows a missing file leaves: every row at its defaults, named by its code name.
    static UpgradeRowTable Fallback();
};

}  // namespace wyrm
