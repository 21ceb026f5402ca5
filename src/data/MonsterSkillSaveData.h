#pragma once

#include <vector>

#include "data/MonsterSkillList.h"

namespace wyrm
{

// The skill slots of every dragon of one area, one entry per board slot.
struct MonsterSkillSaveData
{
    std::vector<MonsterSkillList> m_MonsterList;

    bool operator==(const MonsterSkillSaveData&) const = default;
};

}  // namespace wyrm
