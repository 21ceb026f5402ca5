#pragma once

#include "battle/SkillListAsset.h"
#include "core/CSingleton.h"

namespace wyrm
{

// Holds the skill table for everything that asks about skills (dragon displays, skill buttons,
// battles). Table() answers the scene's table without creating a manager, so a display shown
// before the managers exist (or in a test without them) just learns no skills.
class Skill : public CSingleton<Skill>
{
public:
    SkillListAsset m_SkillSO;

    void Awake() override;
    void OnDestroy() override;

    // The table of the running scene, or nothing.
    static const SkillListAsset* Table() { return s_Table; }
    static void ResetStatics();

private:
    static inline const SkillListAsset* s_Table = nullptr;
};

}  // namespace wyrm
