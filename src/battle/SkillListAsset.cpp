/*
 * Turns the skill file into a checked table and one unlock list per dragon kind, then answers
 * lookups on them. Load reads the rows first, because each list entry is accepted only if Find
 * gives a row for its skill. Faults are reported through the ConfigFile and reading goes on, so
 * one run can gather several. Rows are added in rising skill order even when some are dropped, and
 * Find's binary search depends on that order.
 */
#include "battle/SkillListAsset.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>

#include "data/BoardLimits.h"
#include "scene/ConfigFile.h"

namespace wyrm
{
namespace
{
// Row i of the table must carry the name of skill i, so a row moved or left out in the file
// cannot quietly give one skill another's values.
constexpr std::array<std::string_view, kSkillCount> kSkillNames = {"None",
                                                                   "Claw",
                                                                   "Bite",
                                                                   "HornAtk",
                                                                   "Fly",
                                                                   "TailSwipe",
                                                                   "FireFang",
                                                                   "FireWing",
                                                                   "BlazingCrush",
                                                                   "SpitFire",
                                                                   "Fireball",
                                                                   "PyroBlast",
                                                                   "FireWall",
                                                                   "CannonballStrike",
                                                                   "MegaFlame",
                                                                   "DoubleFlame",
                                                                   "WaterJet",
                                                                   "GesyerBlast",
                                                                   "IcicleBlast",
                                                                   "HealBubble",
                                                                   "HealingRay",
                                                                   "CleansingMist",
                                                                   "RejuvenatingRay",
                                                                   "DrainingBlast",
                                                                   "MeteorRain",
                                                                   "Snowball",
                                                                   "Wall",
                                                                   "SuperWall",
                                                                   "GigaWall",
                                                                   "AtkUp",
                                                                   "DefUp",
                                                                   "RockBlast",
                                                                   "FuryStrike",
                                                                   "Earthquake",
                                                                   "Guard",
                                                                   "Grow",
                                                                   "PowerTrip",
                                                                   "AirBlast",
                                                                   "SonicBoom",
                                                                   "SandBlast",
                                                                   "SlimeBlast",
                                                                   "PoisonMist",
                                                                   "VenomBlast",
                                                                   "DeadlyWound",
                                                                   "Hurricane",
                                                                   "CriticalCut",
                                                                   "Osmosis",
                                                                   "DarkBlast",
                                                                   "BlackHole",
                                                                   "ShadowClaw",
                                                                   "DarkRain",
                                                                   "BlindingLight",
                                                                   "LightBarrier",
                                                                   "HealingLight",
                                                                   "HeavenStrike",
                                                                   "LightPillar"};
// An initialiser with too few names still compiles and leaves empty names at the end, which the
// check on the last name catches. The Osmosis check catches a shift against the enum before that
// point. Two names swapped elsewhere would pass both, so keep this list in step with ESkill by
// hand.
static_assert(kSkillNames[static_cast<int>(ESkill::Osmosis)] == "Osmosis");
static_assert(kSkillNames.back() == "LightPillar");

constexpr const char* kRowsField = "skills";
constexpr const char* kListsField = "unlockLists";

// Builds the path of a list element for reading and reporting, such as "skills[3]" for field
// "skills" and index 3.
std::string At(std::string_view field, std::size_t index)
{
    return std::string(field) + "[" + std::to_string(index) + "]";
}

// The position of a name in kSkillNames is the skill's value, so "Bite" at position 2 gives the
// skill with value 2. The match is exact, including upper and lower case.
std::optional<ESkill> SkillNamed(std::string_view name)
{
    const auto* found = std::find(kSkillNames.begin(), kSkillNames.end(), name);
    if (found == kSkillNames.end())
    {
        return std::nullopt;
    }
    return static_cast<ESkill>(found - kSkillNames.begin());
}

// The sound rows, in skill order. A row is sound when it names its own skill and unlocks at a
// dragon level.
std::vector<SkillData> ReadRows(ConfigFile& file)
{
    std::vector<SkillData> rows;
    const std::optional<std::size_t> count = file.ReadListSize(kRowsField);
    if (!count)
    {
        return rows;
    }
    // A wrong count is reported but does not stop the reading: the loop below takes the rows that
    // have both an entry in the file and a name to compare with. Extra rows are ignored.
    if (*count != kSkillNames.size())
    {
        file.Report(kRowsField, "expected " + std::to_string(kSkillNames.size()) +
                                    " rows, None to LightPillar; found " + std::to_string(*count));
    }
    for (std::size_t i = 0; i < std::min(*count, kSkillNames.size()); ++i)
    {
        const std::string row = At(kRowsField, i);
        const std::optional<std::string> name = file.ReadString(row + ".name");
        // The 0 lies outside the range 1 to kMaxLevel, so the `level > 0` test below can tell a
        // usable level from none and drop the row.
        const int level = file.ReadInt(row + ".unlockLevel", 0, 1, BoardLimits::kMaxLevel);
        if (name && *name != kSkillNames[i])
        {
            file.Report(row + ".name", "expected " + std::string(kSkillNames[i]) +
                                           ", the skill of row " + std::to_string(i) + ", found " +
                                           *name + "; the row is left out");
        }
        else if (name && level > 0)
        {
            // The skill comes from the position, which the name check has just confirmed. Since i
            // only rises, the rows stay sorted by skill without a sort, even with gaps.
            rows.push_back({static_cast<ESkill>(i), *name, level});
        }
    }
    return rows;
}

// The skill an unlock-list entry names, when it may stand in the list.
std::optional<ESkill> ReadListEntry(ConfigFile& file, const SkillListAsset& table,
                                    const std::vector<ESkill>& before, const std::string& field)
{
    const std::optional<std::string> name = file.ReadString(field);
    if (!name)
    {
        return std::nullopt;
    }
    const std::optional<ESkill> skill = SkillNamed(*name);
    // The checks run in this order because the later ones use *skill, which needs a known name.
    // None has a row of its own, so the row check alone would let it through. The first problem
    // found is the one reported.
    const char* problem = nullptr;
    if (!skill)
    {
        problem = "names no skill";
    }
    else if (*skill == ESkill::None)
    {
        problem = "marks an empty skill slot and cannot be learned";
    }
    else if (table.Find(*skill) == nullptr)
    {
        problem = "has no sound row in skills";
    }
    else if (std::find(before.begin(), before.end(), *skill) != before.end())
    {
        problem = "is in the list already";
    }
    if (problem != nullptr)
    {
        file.Report(field, *name + " " + problem + "; the entry is left out");
        return std::nullopt;
    }
    return skill;
}

// One kind's unlock list. Faulty entries are left out; a list out of unlock order, or one from
// which a new level-1 dragon learns nothing, is reported but kept.
std::vector<ESkill> ReadUnlockList(ConfigFile& file, const SkillListAsset& table,
                                   const std::string& field)
{
    std::vector<ESkill> skills;
    const std::optional<std::size_t> count = file.ReadListSize(field);
    if (!count)
    {
        return skills;
    }
    // The index counts entries in the file, including those left out, so a reported field points
    // at the place to correct.
    for (std::size_t i = 0; i < *count; ++i)
    {
        const std::string entry = At(field, i);
        const std::optional<ESkill> skill = ReadListEntry(file, table, skills, entry);
        if (!skill)
        {
            continue;
        }
        // ReadListEntry returns only skills that have a row, so this Find cannot give null; the
        // same holds for the skills already in the list.
        const SkillData& row = *table.Find(*skill);
        // Compares with the last accepted skill only. Levels 1, 5, 3, 4 report the 3, which comes
        // after 5, but not the 4, since 3 is then the last one. Equal levels are in order.
        if (!skills.empty() && row.m_UnlockLevel < table.Find(skills.back())->m_UnlockLevel)
        {
            file.Report(entry, row.m_Name + " unlocks at level " +
                                   std::to_string(row.m_UnlockLevel) + ", before " +
                                   table.Find(skills.back())->m_Name +
                                   " ahead of it; list the skills in the order they unlock");
        }
        skills.push_back(*skill);
    }
    // Reached for a list that was empty in the file as well as for one whose entries were all left
    // out.
    if (skills.empty())
    {
        file.Report(field, "no skill to learn; a dragon of this kind could not fight");
    }
    else if (const SkillData& first = *table.Find(skills.front()); first.m_UnlockLevel > 1)
    {
        file.Report(field, "the first skill, " + first.m_Name + ", unlocks at level " +
                               std::to_string(first.m_UnlockLevel) +
                               "; a new dragon would carry no skill");
    }
    return skills;
}
}  // namespace

// Returns an asset even when the file cannot be opened; its table is then empty and each kind has
// an empty list. Callers learn of faults from `errors`, not from the result.
SkillListAsset SkillListAsset::Load(const std::filesystem::path& assetsFolder,
                                    std::vector<std::string>& errors)
{
    SkillListAsset asset;
    asset.m_ElementSortedUnlockableSkillList.resize(BoardLimits::kKindCount);
    std::optional<ConfigFile> file = ConfigFile::Open(assetsFolder / kFile, errors);
    if (!file)
    {
        return asset;
    }
    // Must come before the unlock lists: they look their skills up in this table, and with no rows
    // every entry would be refused.
    asset.m_SkillListTable = ReadRows(*file);
    const auto entries = file->ReadKindEntries(kListsField);
    for (int kind = 0; kind < BoardLimits::kKindCount; ++kind)
    {
        // entries[kind] is the place of that kind's entry in the file, so the entries need not
        // follow kind order. If kind 2 stands at place 4, its field is "unlockLists[4].skills". A
        // negative place leaves the kind's list empty.
        if (entries[kind] >= 0)
        {
            asset.m_ElementSortedUnlockableSkillList[kind].m_SkillList =
                ReadUnlockList(*file, asset, At(kListsField, entries[kind]) + ".skills");
        }
    }
    return asset;
}

// The pointer leads into m_SkillListTable and holds only while that vector is unchanged.
const SkillData* SkillListAsset::Find(ESkill skill) const
{
    // Rows stand at their skill's value unless the file left some out; then they are still in
    // skill order.
    const auto value = static_cast<std::size_t>(skill);
    // Comparing the row's own skill matters after a gap. With row 3 left out, position 4 holds
    // skill 5, so a search for skill 4 fails here and the binary search finds it at position 3.
    if (value < m_SkillListTable.size() && m_SkillListTable[value].m_SkillIndex == skill)
    {
        return &m_SkillListTable[value];
    }
    const auto found =
        std::lower_bound(m_SkillListTable.begin(), m_SkillListTable.end(), skill,
                         [](const SkillData& row, ESkill key) { return row.m_SkillIndex < key; });
    // For a skill without a row, lower_bound stops at the next higher skill or at the end, so the
    // match is checked again.
    return found != m_SkillListTable.end() && found->m_SkillIndex == skill ? &*found : nullptr;
}

const std::vector<ESkill>& SkillListAsset::UnlockableSkills(int kind) const
{
    // A static empty list gives the returned reference something that outlives the call. An asset
    // that was never loaded has no lists, so every kind ends here.
    static const std::vector<ESkill> kNone;
    if (kind < 0 || kind >= static_cast<int>(m_ElementSortedUnlockableSkillList.size()))
    {
        return kNone;
    }
    return m_ElementSortedUnlockableSkillList[kind].m_SkillList;
}

}  // namespace wyrm
