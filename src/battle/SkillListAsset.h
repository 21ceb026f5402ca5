#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "data/ESkill.h"

namespace wyrm
{

// One row of the skill table: the skill it describes, its name on buttons and cards, and the
// dragon level from which a dragon has learned it. Battle values join the row as the battle
// is built.
struct SkillData
{
    ESkill m_SkillIndex = ESkill::None;
    std::string m_Name;
    int m_UnlockLevel = 1;
};

// The skills one dragon kind can learn, in the order it learns them.
struct UnlockableSkillList
{
    std::vector<ESkill> m_SkillList;
};

// The skill table, as authored in assets/config/skills.json: row i describes the skill with
// value i (row 0 is None), and one unlock list per dragon kind 0..5.
class SkillListAsset
{
public:
    static constexpr const char* kFile = "config/skills.json";

    std::vector<SkillData> m_SkillListTable;
    std::vector<UnlockableSkillList> m_ElementSortedUnlockableSkillList;

    // Reads the table; each fault adds "<file>: <field>: <problem>" to `errors`, and a faulty
    // row or list entry is left out, so the table never names a skill outside ESkill.
    static SkillListAsset Load(const std::filesystem::path& assetsFolder,
                               std::vector<std::string>& errors);

    // The row of a skill; nothing for a value outside the table.
    const SkillData* Find(ESkill skill) const;
    // The unlock list of a kind; empty for a kind outside 0..5.
    const std::vector<ESkill>& UnlockableSkills(int kind) const;
};

}  // namespace wyrm
