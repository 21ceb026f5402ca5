#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "data/EItemType.h"

namespace wyrm
{

// The item table shared by the crate screen, the item screens and the idle mode's item bonuses,
// as authored in assets/config/items.json: per item kind its display name, its description
// (with "XXX" where the bonus goes), the unit written after the bonus and the bonus each item
// level gives, in percent. Every list is indexed by EItemType and holds one entry per kind,
// None included (None has no name and no bonus).
//
// A kind whose entry is missing or faulty keeps a 0 bonus, so a broken file never hands out an
// unintended bonus; its name falls back to the kind's code name so screens still show a word.
class CrateImageAsset
{
public:
    static constexpr const char* kFile = "config/items.json";
    // A bonus per level beyond this is an authoring slip, not a design.
    static constexpr int kMaxPercentPerLevel = 1000;

    CrateImageAsset();

    std::vector<std::string> m_ItemNameList;
    std::vector<std::string> m_ItemDescriptionList;
    std::vector<std::string> m_ItemUpgradeSuffix;
    std::vector<int> m_ItemUpgradePercentAmount;

    // The bonus of `level` item levels as a fraction: percent per level x 0.01 x level (0.3
    // for a level-3 stone at 10 %). None, a kind outside the table and levels below 1 give 0.
    float GetUpgradeAmountFloat(EItemType itemType, int level) const;
    // The same bonus in whole percent: level x percent per level, capped at the int range.
    int GetUpgradeAmountPercent(EItemType itemType, int level) const;

    // The kind's code name ("HealthStone"); "None" for a value outside EItemType.
    static const char* ItemTypeName(EItemType itemType);

    // Reads the table; each fault adds "<file>: <field>: <problem>" to `errors` and leaves that
    // kind at its fallback.
    static CrateImageAsset Load(const std::filesystem::path& assetsFolder,
                                std::vector<std::string>& errors);

private:
    int PercentPerLevel(EItemType itemType) const;
};

}  // namespace wyrm
