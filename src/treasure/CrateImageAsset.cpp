/*
 * Turns the item entries of the config file into four parallel lists, one slot per kind, and works
 * out upgrade bonuses from them. Load starts from the constructor's fallback values and lets
 * ReadItem replace one kind at a time. Whether a kind is replaced is decided by the shared error
 * list: if it grew while the entry was read, the fallback stays. Lookups first turn the kind into
 * an index through ItemIndex, so None and stray values never reach the lists.
 */
#include "treasure/CrateImageAsset.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <optional>

#include "scene/ConfigFile.h"

namespace wyrm
{
namespace
{
constexpr const char* kItemsField = "items";

constexpr std::array<const char*, kItemTypeCount> kItemTypeNames = {
    "None",       "HealthStone", "PowerStone", "MagicStone", "SpiritStone", "ArmorStone",
    "SpeedStone", "FireOrb",     "EarthOrb",   "WaterOrb",   "AirOrb",      "LightOrb",
    "DarkOrb",    "GoldenCharm", "LuckyCharm", "GrowthCharm"};
// A name's position is its enum value, so a name left out in the middle would move the last one
// and stop the build here.
static_assert(kItemTypeNames[static_cast<int>(EItemType::GrowthCharm)] ==
              std::string_view("GrowthCharm"));

// The list index of a kind; nothing for None and values outside EItemType.
std::optional<std::size_t> ItemIndex(EItemType itemType)
{
    const int value = static_cast<int>(itemType);
    if (itemType == EItemType::None || !IsValidItemType(value))
    {
        return std::nullopt;
    }
    return static_cast<std::size_t>(value);
}

// One kind's entry; a faulty entry leaves the whole kind at its fallback, so a kind never mixes
// authored and made-up values.
void ReadItem(ConfigFile& file, CrateImageAsset& asset, std::size_t kind,
              std::vector<std::string>& errors)
{
    const std::size_t faultsBefore = errors.size();
    const std::string entry = std::string(kItemsField) + "." + kItemTypeNames[kind];
    const std::optional<std::string> name = file.ReadString(entry + ".name");
    const std::optional<std::string> description = file.ReadString(entry + ".description");
    const std::optional<std::string> suffix = file.ReadString(entry + ".suffix");
    const int percent =
        file.ReadInt(entry + ".percentPerLevel", 0, 0, CrateImageAsset::kMaxPercentPerLevel);
    if (name && name->empty())
    {
        file.Report(entry + ".name", "is empty; screens would show no name");
    }
    if (errors.size() != faultsBefore)
    {
        return;
    }
    // The dereferences need every failed ReadString to have added an error, and `file` to report
    // into the same `errors` vector that is counted above.
    asset.m_ItemNameList[kind] = *name;
    asset.m_ItemDescriptionList[kind] = *description;
    asset.m_ItemUpgradeSuffix[kind] = *suffix;
    asset.m_ItemUpgradePercentAmount[kind] = percent;
}
}  // namespace

CrateImageAsset::CrateImageAsset()
    : m_ItemNameList(kItemTypeCount),
      m_ItemDescriptionList(kItemTypeCount),
      m_ItemUpgradeSuffix(kItemTypeCount, "%"),
      m_ItemUpgradePercentAmount(kItemTypeCount, 0)
{
    for (std::size_t kind = 1; kind < kItemTypeNames.size(); ++kind)
    {
        m_ItemNameList[kind] = kItemTypeNames[kind];
    }
    // The fill above gave None a "%" like the other kinds, so it is emptied afterwards.
    m_ItemUpgradeSuffix[0].clear();
}

const char* CrateImageAsset::ItemTypeName(EItemType itemType)
{
    const std::optional<std::size_t> index = ItemIndex(itemType);
    return index ? kItemTypeNames[*index] : kItemTypeNames[0];
}

int CrateImageAsset::PercentPerLevel(EItemType itemType) const
{
    const std::optional<std::size_t> index = ItemIndex(itemType);
    // The lists are public and may have been made shorter from outside, so the size is checked as
    // well.
    if (!index || *index >= m_ItemUpgradePercentAmount.size())
    {
        return 0;
    }
    return std::max(0, m_ItemUpgradePercentAmount[*index]);
}

float CrateImageAsset::GetUpgradeAmountFloat(EItemType itemType, int level) const
{
    if (level < 1)
    {
        return 0.0f;
    }
    const float fraction = static_cast<float>(PercentPerLevel(itemType)) * 0.01f;
    return fraction * static_cast<float>(level);
}

int CrateImageAsset::GetUpgradeAmountPercent(EItemType itemType, int level) const
{
    if (level < 1)
    {
        return 0;
    }
    // The product is taken in 64 bits: 3,000,000 levels at 1000 % make 3,000,000,000, which does
    // not fit a 32-bit int and is cut to 2,147,483,647.
    const std::int64_t percent =
        static_cast<std::int64_t>(level) * static_cast<std::int64_t>(PercentPerLevel(itemType));
    return static_cast<int>(std::min<std::int64_t>(percent, std::numeric_limits<int>::max()));
}

CrateImageAsset CrateImageAsset::Load(const std::filesystem::path& assetsFolder,
                                      std::vector<std::string>& errors)
{
    CrateImageAsset asset;
    auto file = ConfigFile::Open(assetsFolder / kFile, errors);
    if (!file)
    {
        return asset;
    }
    // One message stands for the whole table; going on would look up the fields of each kind in
    // turn.
    if (!file->Has(kItemsField))
    {
        file->Report(kItemsField, "missing; no item gives a bonus");
        return asset;
    }
    for (std::size_t kind = 1; kind < kItemTypeNames.size(); ++kind)
    {
        ReadItem(*file, asset, kind, errors);
    }
    return asset;
}

}  // namespace wyrm
