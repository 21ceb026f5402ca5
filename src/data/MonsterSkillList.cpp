/*
 * Overwrites the leading skill slots in place: two entries given to four filled slots change slots
 * 0 and 1 and leave 2 and 3.
 */
#include "data/MonsterSkillList.h"

#include <algorithm>

namespace wyrm
{

void MonsterSkillList::SetSkillList(const std::vector<ESkill>& skillList)
{
    constexpr std::size_t kSlots = BoardLimits::kSkillSlotCount;
    // A longer list keeps its extra slots.
    if (m_Skill.size() < kSlots)
    {
        m_Skill.assign(kSlots, ESkill::None);
    }
    const std::size_t count = std::min(kSlots, skillList.size());
    for (std::size_t i = 0; i < count; ++i)
    {
        const ESkill skill = skillList[i];
        m_Skill[i] = IsValidSkill(static_cast<int>(skill)) ? skill : ESkill::None;
    }
}

}  // namespace wyrm
