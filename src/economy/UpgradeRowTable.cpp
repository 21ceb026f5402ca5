/*
 * Builds the upgrade rows from a config file, with built-in rows to fall back on. Load starts from
 * a full fallback table and replaces rows one by one with what ReadRow returns, so callers get a
 * full set whatever the file holds. Faults travel through the shared errors list: reading adds to
 * it, and ReadRow compares its length before and after to judge a row.
 */
#include "economy/UpgradeRowTable.h"

#include <algorithm>
#include <optional>

#include "scene/ConfigFile.h"

namespace wyrm
{
namespace
{
constexpr const char* kRowsField = "rows";
// Far above any first price worth authoring; a larger one is a slip.
constexpr float kMaxBasePrice = 1.0e9f;
constexpr float kMaxStat = 1.0e6f;
// Keeps the price growth (the common 1.07 plus this) above 1 and sane.
constexpr float kMinRateAdd = -0.05f;
constexpr float kMaxRateAdd = 1.0f;

// The index must be below kRowCount, as it picks from kRowNames. The spawn-level flag follows from
// the place alone; ReadRow does not read it from the file.
UpgradeRowTable::Row FallbackRow(std::size_t index)
{
    UpgradeRowTable::Row row;
    row.m_UpgradeName = UpgradeRowTable::kRowNames[index];
    row.m_IsSpawnLevel = index == 0;
    return row;
}

// Row `index`; the fallback row when any field is faulty, so a row never mixes authored and
// made-up values.
UpgradeRowTable::Row ReadRow(ConfigFile& file, std::size_t index, std::vector<std::string>& errors)
{
    const std::size_t faultsBefore = errors.size();
    const std::string field = std::string(kRowsField) + "[" + std::to_string(index) + "]";
    const std::string expected = UpgradeRowTable::kRowNames[index];
    const std::optional<std::string> kind = file.ReadString(field + ".upgrade");
    if (kind && *kind != expected)
    {
        file.Report(field + ".upgrade", "expected " + expected + ", the upgrade of row " +
                                            std::to_string(index) + ", found " + *kind);
    }
    UpgradeRowTable::Row row = FallbackRow(index);
    const std::optional<std::string> name = file.ReadString(field + ".name");
    const std::optional<std::string> description = file.ReadString(field + ".description");
    const std::optional<std::string> suffix = file.ReadString(field + ".statSuffix");
    const float basePrice = file.ReadFloat(field + ".basePrice", 0.0f, 1.0f, kMaxBasePrice);
    row.m_StartingStat = file.ReadFloat(field + ".startingStat", 0.0f, 0.0f, kMaxStat);
    row.m_StatChangePerLevel = file.ReadFloat(field + ".statChangePerLevel", 0.0f, 0.0f, kMaxStat);
    row.m_IsMinus = file.ReadBool(field + ".isMinus", false);
    // On the common 1.07 these limits give a growth between 1.02 and 2.07.
    row.m_UpgradeRateOfChangeAdd =
        file.ReadFloat(field + ".rateOfChangeAdd", 0.0f, kMinRateAdd, kMaxRateAdd);
    // Reading goes on after a fault, so one load can report several faults of a row. Returning
    // here is also what the three dereferences below depend on: a text that could not be read must
    // have added an error.
    if (errors.size() != faultsBefore)
    {
        return FallbackRow(index);
    }
    row.m_UpgradeName = *name;
    row.m_UpgradeDescription = *description;
    row.m_StatSuffix = *suffix;
    // Authored in plain coins; normalised so 1500 reads 1.5 K like every other amount.
    row.m_BasePrice = {ENumberNotation::None, basePrice};
    BigNumberValue::Scale(row.m_BasePrice, 1.0f);
    return row;
}
}  // namespace

UpgradeRowTable UpgradeRowTable::Fallback()
{
    UpgradeRowTable table;
    for (std::size_t i = 0; i < kRowCount; ++i)
    {
        table.m_Rows.push_back(FallbackRow(i));
    }
    return table;
}

UpgradeRowTable UpgradeRowTable::Load(const std::filesystem::path& assetsFolder,
                                      std::vector<std::string>& errors)
{
    UpgradeRowTable table = Fallback();
    auto file = ConfigFile::Open(assetsFolder / kFile, errors);
    if (!file)
    {
        return table;
    }
    const std::optional<std::size_t> count = file->ReadListSize(kRowsField);
    if (!count)
    {
        return table;
    }
    if (*count != kRowCount)
    {
        file->Report(kRowsField, "expected " + std::to_string(kRowCount) +
                                     " rows, SpawnLevel, SpawnRate and DoubleSpawn; found " +
                                     std::to_string(*count));
    }
    // Rows beyond kRowCount are ignored and rows the file lacks keep their fallback; with two rows
    // in the file, DoubleSpawn stays at its defaults.
    for (std::size_t i = 0; i < std::min(*count, kRowCount); ++i)
    {
        table.m_Rows[i] = ReadRow(*file, i, errors);
    }
    return table;
}

}  // namespace wyrm
