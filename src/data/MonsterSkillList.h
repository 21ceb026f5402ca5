#pragma once

#include <vector>

#include "data/BoardLimits.h"
#include "data/ESkill.h"

namespace wyrm
{

// A dragon's skill slots; None marks an empty slot. Starts as four empty slots.
class MonsterSkillList
{
public:
    // A list of three slots or fewer is first replaced by four empty slots; then the leading
    // entries of skillList (at most four) are copied in and later slots keep what they held.
    // A value outside the skill table is stored as None so no slot can point past the table.
    void SetSkillList(const std::vector<ESkill>& skillList);

    bool operator==(const MonsterSkillList&) const = default;

    std::vector<ESkill> m_Skill = std::vector<ESkill>(BoardLimits::kSkillSlotCount, ESkill::None);
};

}  // namespace wyrm
