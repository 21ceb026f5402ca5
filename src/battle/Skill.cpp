#include "battle/Skill.h"

namespace wyrm
{

void Skill::Awake()
{
    // The scene holds one Skill; should a second one appear, the first keeps answering, as the
    // singleton lookup does.
    if (s_Table == nullptr)
    {
        s_Table = &m_SkillSO;
    }
}

void Skill::OnDestroy()
{
    if (s_Table == &m_SkillSO)
    {
        s_Table = nullptr;
    }
}

void Skill::ResetStatics()
{
    CSingleton<Skill>::ResetStatics();
    s_Table = nullptr;
}

}  // namespace wyrm
